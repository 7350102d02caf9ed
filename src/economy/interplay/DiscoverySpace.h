/*
 * Declares the scene object that DiscoverySpaceBehaviour delivers to: it supplies the landing
 * point, the receiver and the two flags that decide whether a delivery may start. The flags are
 * independent, so a space can be both available and active, and then no delivery starts.
 */
#pragma once

#include "economy/interplay/InterplayController.h"

namespace game {

class AnimationsController;
class Condition;
class IItemsReceiver;

/// A place that takes deliveries from when it becomes available until its goal makes it active.
class DiscoverySpace : public InterplayObject {
public:
    static void Describe(TypeBuilder<DiscoverySpace>& type);
    void Construct(Container& container);

    Ref<Transform> CollectionPoint() const { return _collectionPoint; }
    Ref<IItemsReceiver> GetItemsReceiver() const { return _itemsReceiver; }
    Ref<Condition> AvailableCondition() const;
    Ref<Condition> ActivateCondition() const;

    bool IsAvailable() const { return _isAvailable; }
    virtual void SetAvailable(bool value);
    bool IsActive() const { return _isActive; }
    virtual void SetActive(bool value);

    // Both events are raised by the setters on a change from false to true, not on a change back.
    Event<Ref<DiscoverySpace>> OnBecomeAvailable;
    Event<Ref<DiscoverySpace>> OnBecomeActive;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnAvailableConditionSatisfiedHandler() { SetAvailable(true); }
    virtual void OnActivateConditionSatisfiedHandler() { SetActive(true); }
    virtual void OnAnimationFinishEnterHandler(const std::string& animationName);

private:
    void SetState(bool& state, bool value, const std::string& animatorKey, const Event<Ref<DiscoverySpace>>& reached);

    Ref<Transform> _collectionPoint;
    Ref<IItemsReceiver> _itemsReceiver;
    Ref<AnimationsController> _animationsController;
    std::shared_ptr<Condition> _availableCondition;
    std::shared_ptr<Condition> _activateCondition;
    // The two keys are written to the animations controller; the two state names below are
    // compared with the animation names it reports back.
    std::string _availableKey;
    std::string _activateKey;
    std::string _availableStateName;
    std::string _activeStateName;
    bool _isAvailable = false;
    bool _isActive = false;
};

} // namespace game
