/*
 * Maps the records of a graph editor to the field names they have in content, with no logic beyond
 * that.
 */
#include "attributes/formulas/NodeEditorData.h"

#include "attributes/formulas/AttributeFormulaObject.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

// Only the config is an `Asset` to register here; the other records are plain structs without a
// base class.
REGISTER_TYPES(NodeInspectorViewConfig);

void SerializedNodeData::Describe(TypeBuilder<SerializedNodeData>& type)
{
    type.Field("Position", &SerializedNodeData::Position);
}

void SerializedTabData::Describe(TypeBuilder<SerializedTabData>& type)
{
    type.Field("Path", &SerializedTabData::Path)
        .Field("Position", &SerializedTabData::Position)
        .Field("EditorNodes", &SerializedTabData::EditorNodes)
        .Field("PropertyNodes", &SerializedTabData::PropertyNodes);
}

// Owner and formula are held by shared pointers, so a loaded record keeps both alive.
void FormulaMetaInfo::Describe(TypeBuilder<FormulaMetaInfo>& type)
{
    type.Field("AttributableOwner", &FormulaMetaInfo::AttributableOwner)
        .Field("Id", &FormulaMetaInfo::Id)
        .Field("Formula", &FormulaMetaInfo::Formula);
}

// `_nodeColors` is keyed by node type, so its entries depend on the types that content names.
void NodeInspectorViewConfig::Describe(TypeBuilder<NodeInspectorViewConfig>& type)
{
    type.Field("ConfigsPath", &NodeInspectorViewConfig::ConfigsPath)
        .Field("SettingsPath", &NodeInspectorViewConfig::SettingsPath)
        .Field("_nodeColors", &NodeInspectorViewConfig::_nodeColors);
}

} // namespace game
