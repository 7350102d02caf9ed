#pragma once

#include "attributes/bag/IAttributable.h"
#include "attributes/operations/OperationInfo.h"

namespace game {

/// Keeps one attribute of a unit equal to its base value under the operations in force:
/// `factors × group factors × (base + increments)`. For a stat, content gives just the class name.
class AttributeController : public virtual Object {
public:
    static void Describe(TypeBuilder<AttributeController>& type);

    AttributeController() = default;
    AttributeController(Tag tag, std::shared_ptr<IAttribute> attribute);

    Tag GetTag() const { return _tag; }
    Ref<IAttribute> Attribute() const { return _attribute; }
    bool Controls(const TaggedAttribute& place) const;
    bool Equals(const AttributeController& other) const { return Controls({other._tag, other._attribute}); }

    /// Takes the attribute's present value as the base, now or when the bag gets the attribute.
    virtual void Initialize(Ref<IAttributable> attributable);

    void AddOperationInfo(const std::shared_ptr<OperationInfo>& info);
    void RemoveOperation(std::string_view id);
    void RemoveOperation(const OperationInfo& info);
    /// Forgets the operations, and leaves the attribute as it is.
    void Clear() { _operationInfos.clear(); }
    /// Whether an operation in force is one that expires; those that do not have nothing to count down.
    bool HasTimedOperations() const;

    void Update(float deltaTime);
    void CalculateAttribute();

private:
    using Operations = std::vector<std::shared_ptr<OperationInfo>>;

    void HandleAttributeAdded(Tag tag, IAttribute& attribute);
    void Store(const std::shared_ptr<OperationInfo>& info);
    void RemoveOperationsIf(const auto& predicate);
    PooledVector<const OperationInfo*> SelectOperations() const;
    float ComputeValue() const;

    Tag _tag = CharacteristicsTag();
    std::shared_ptr<IAttribute> _attribute; // an example of the class until bound, then the bag's own
    bool _isInitialized = false;
    float _baseValue = 0.0f;
    Operations _operationInfos;
    Ref<IAttributable> _attributable;
};

} // namespace game
