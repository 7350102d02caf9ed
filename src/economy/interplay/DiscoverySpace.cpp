/*
 * Turns two conditions into the available and active flags, their animator values and their
 * events. Awake initialises the conditions, then OnEnable reads each one and watches those that do
 * not hold yet; a satisfied condition comes back through its handler to the matching setter. Both
 * setters share SetState, and OnDisable drops the subscriptions that OnEnable made.
 */
#include "economy/interplay/DiscoverySpace.h"

#include "attributes/conditions/Condition.h"
#include "economy/items/ItemsReceiver.h"
#include "engine/inject/Container.h"
#include "motion/animation/AnimationsController.h"

namespace game {

REGISTER_TYPES(DiscoverySpace);

void DiscoverySpace::Describe(TypeBuilder<DiscoverySpace>& type)
{
    type.Field("_collectionPoint", &DiscoverySpace::_collectionPoint)
        .Field("_itemsReceiver", &DiscoverySpace::_itemsReceiver)
        .Field("_animationsController", &DiscoverySpace::_animationsController)
        .Field("_availableCondition", &DiscoverySpace::_availableCondition)
        .Field("_activateCondition", &DiscoverySpace::_activateCondition)
        .Field("_availableKey", &DiscoverySpace::_availableKey)
        .Field("_activateKey", &DiscoverySpace::_activateKey)
        .Field("_availableStateName", &DiscoverySpace::_availableStateName)
        .Field("_activeStateName", &DiscoverySpace::_activeStateName);
}

void DiscoverySpace::Construct(Container& container)
{
    // Must happen before Awake: a condition such as GachaSelectedCondition already uses its
    // injected manager in Initialize.
    container.Inject(_availableCondition);
    container.Inject(_activateCondition);
}

Ref<Condition> DiscoverySpace::AvailableCondition() const
{
    return _availableCondition;
}

Ref<Condition> DiscoverySpace::ActivateCondition() const
{
    return _activateCondition;
}

void DiscoverySpace::SetAvailable(bool value)
{
    SetState(_isAvailable, value, _availableKey, OnBecomeAvailable);
}

void DiscoverySpace::SetActive(bool value)
{
    SetState(_isActive, value, _activateKey, OnBecomeActive);
}

void DiscoverySpace::Awake()
{
    AvailableCondition()->Initialize();
    ActivateCondition()->Initialize();
}

void DiscoverySpace::OnEnable()
{
    _animationsController->OnAnimationFinishEnter.Subscribe(this, &DiscoverySpace::OnAnimationFinishEnterHandler);

    // Subscribes only while the condition does not hold. The result goes straight to the setter,
    // so enabling the space again also lowers a flag whose condition has ceased to hold.
    const auto holdsOrWatch = [this](Condition& condition, void (DiscoverySpace::*handler)()) {
        if (condition.IsSatisfying())
            return true;
        condition.OnSatisfied.Subscribe(this, handler);
        return false;
    };
    SetAvailable(holdsOrWatch(*AvailableCondition(), &DiscoverySpace::OnAvailableConditionSatisfiedHandler));
    SetActive(holdsOrWatch(*ActivateCondition(), &DiscoverySpace::OnActivateConditionSatisfiedHandler));
}

void DiscoverySpace::OnDisable()
{
    _animationsController->OnAnimationFinishEnter.UnsubscribeAll(this);
    AvailableCondition()->OnSatisfied.UnsubscribeAll(this);
    ActivateCondition()->OnSatisfied.UnsubscribeAll(this);
}

void DiscoverySpace::OnAnimationFinishEnterHandler(const std::string& animationName)
{
    // With |= another animation's name leaves a raised flag as it is; plain assignment would clear
    // it.
    _isAvailable |= animationName == _availableStateName;
    _isActive |= animationName == _activeStateName;
}

void DiscoverySpace::SetState(bool& state, bool value, const std::string& animatorKey,
                              const Event<Ref<DiscoverySpace>>& reached)
{
    // The flag is written before the event, so listeners already read the new value. Setting the
    // same value again touches neither animator nor listeners.
    if (std::exchange(state, value) == value)
        return;
    _animationsController->SetValue(animatorKey, value);
    if (value)
        reached.Raise(this);
}

} // namespace game
