#pragma once

#include "attributes/bag/IAttributable.h"
#include "engine/scene/Component.h"

namespace game {

class AttributeController;
class OperationInfo;
class OperationSetData;
class OperationsManager;

/// Applies operations to a unit and counts their durations down. One on an attribute that it does not control is
/// dropped.
class OperationsController : public Component {
public:
    static void Describe(TypeBuilder<OperationsController>& type);
    void Construct(OperationsManager& operationsManager);

    /// Takes the attributes' present values as their bases.
    void Initialize();

    void ApplyOperationsSet(const OperationSetData& set, Ref<IAttributable> attributesOrigin = nullptr);
    void ApplyOperationsSet(std::string_view setId);
    void AddOperationInfo(const std::shared_ptr<OperationInfo>& info);
    void RemoveOperationInfo(std::string_view infoId);
    void RemoveOperationsSet(std::string_view setId) { RemoveOperationInfo(setId); }
    /// Forgets every operation, as being disabled does; the attributes keep their values.
    void Clear();
    bool IsImmuneToOperationsSet(std::string_view setId) const;

private:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override { Clear(); }

    Ref<OperationsManager> _operationsManager;
    Ref<IAttributable> _attributable;
    bool _isInitializeOnEnable = false;
    std::vector<std::string> _immuneOperationsSets;
    std::vector<std::shared_ptr<AttributeController>> _attributeControllers;
};

} // namespace game
