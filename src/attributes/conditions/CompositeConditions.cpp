#include "attributes/conditions/CompositeConditions.h"

#include "engine/core/Error.h"
#include "engine/inject/Container.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

REGISTER_SAVED_TYPES("Conditions", CompositeCondition, AndCondition, OrCondition, NotCondition);

void CompositeCondition::Describe(TypeBuilder<CompositeCondition>& type)
{
    type.Saved("_conditions", &CompositeCondition::_conditions).Shorthand("_conditions");
}

void CompositeCondition::Construct(Container& container)
{
    for (const Ref<Condition> child : _conditions)
        container.Inject(child);
}

void CompositeCondition::Initialize()
{
    Condition::Initialize();
    for (const Ref<Condition> child : _conditions) {
        // A card's prerequisite is initialised anew for every battle.
        child->OnSatisfied.UnsubscribeAll(this);
        child->OnChanged.UnsubscribeAll(this);
        child->OnSatisfied.Subscribe(this, &CompositeCondition::CheckSatisfying);
        child->OnChanged.Subscribe(this, &CompositeCondition::HandleChildChanged);
        child->Initialize();
    }
    CheckSatisfying();
}

void CompositeCondition::SetActive(bool isActive)
{
    Condition::SetActive(isActive);
    for (const Ref<Condition> child : _conditions)
        child->SetActive(isActive);
}

std::shared_ptr<Condition> CompositeCondition::CopyInstance() const
{
    const auto copy = Cast<CompositeCondition>(GetType().Create());
    CopyFlagsTo(*copy);
    for (const Ref<Condition> child : _conditions)
        copy->_conditions.push_back(child->CopyInstance());
    return copy;
}

void CompositeCondition::Satisfy()
{
    Condition::Satisfy();
    if (_isRepeatable)
        return;
    for (const Ref<Condition> child : _conditions) {
        child->OnSatisfied.UnsubscribeAll(this);
        child->OnChanged.UnsubscribeAll(this);
    }
}

bool AndCondition::IsSatisfying() const
{
    return _initialized && std::ranges::all_of(_conditions, &Condition::IsSatisfying);
}

bool OrCondition::IsSatisfying() const
{
    return _initialized && std::ranges::any_of(_conditions, &Condition::IsSatisfying);
}

void NotCondition::Describe(TypeBuilder<NotCondition>& type)
{
    type.Saved("_condition", &NotCondition::_condition);
}

NotCondition::NotCondition(std::shared_ptr<Condition> condition) : _condition(std::move(condition))
{
    _isRepeatable = true;
}

void NotCondition::Construct(Container& container)
{
    container.Inject(_condition);
    _constructed = true;
}

bool NotCondition::IsSatisfying() const
{
    return _isChildReady && !_condition->IsSatisfying();
}

void NotCondition::Initialize()
{
    Condition::Initialize();
    if (!_constructed)
        throw Error("The condition was not constructed! {}", GetCondition()->GetType().FullName());
    GetCondition()->OnChanged.UnsubscribeAll(this);
    _condition->OnChanged.Subscribe(this, &NotCondition::HandleChildChanged);
    _condition->Initialize();
    _isChildReady = true;
    CheckSatisfying();
}

std::shared_ptr<Condition> NotCondition::CopyInstance() const
{
    const auto copy = CopyFlags<NotCondition>();
    copy->_condition = GetCondition()->CopyInstance();
    return copy;
}

void NotCondition::Satisfy()
{
    Condition::Satisfy();
    if (!_isRepeatable)
        _condition->OnChanged.UnsubscribeAll(this);
}

void NotCondition::HandleChildChanged()
{
    CheckSatisfying();
    OnChanged.Raise();
}

} // namespace game
