#pragma once

#include "attributes/bag/AttributableAsset.h"
#include "engine/math/Color.h"
#include "engine/math/Geometry.h"

// What a graph editor keeps in content beside the formulas. The game loads these records and reads none of them.

namespace game {

class AttributeFormulaObject;

/// Where a node stands on the editor's canvas.
struct SerializedNodeData {
    static void Describe(TypeBuilder<SerializedNodeData>& type);

    Rect Position;
};

/// One open graph.
struct SerializedTabData {
    static void Describe(TypeBuilder<SerializedTabData>& type);

    explicit SerializedTabData(std::string path = {}) : Path(std::move(path)) {}

    std::string Path;
    Vector2 Position;
    std::vector<SerializedNodeData> EditorNodes;
    std::vector<SerializedNodeData> PropertyNodes;
};

/// Which data a formula was drawn for.
struct FormulaMetaInfo {
    static void Describe(TypeBuilder<FormulaMetaInfo>& type);

    std::shared_ptr<AttributableAsset> AttributableOwner;
    int Id = 0;
    std::shared_ptr<AttributeFormulaObject> Formula;
};

/// The editor's settings.
class NodeInspectorViewConfig : public Asset {
public:
    static void Describe(TypeBuilder<NodeInspectorViewConfig>& type);

    const OrderedMap<const Type*, Color>& NodeColors() const { return _nodeColors; }
    void UpdateConfigs() {}

    std::string ConfigsPath = "Assets/Contents/Base/Configs";
    std::string SettingsPath = "Assets/Experimental/Settings/NodeInspectorView Config";

private:
    OrderedMap<const Type*, Color> _nodeColors;
};

/// An editor's canvas.
class ICanvasRuntime : public virtual Object {};

/// An element of the canvas that remembers its place.
class ISerializableVisualElement : public virtual Object {
public:
    virtual SerializedNodeData GetSerializedNodeData() const = 0;
    virtual void LoadFromSerializedData(const SerializedNodeData& data) = 0;
    virtual void UpdateData() = 0;
};

} // namespace game
