#pragma once

#include "frame/utilities/StopWatch.h"
#include "motion/ai/UnitState.h"

namespace game {

/// One swing for each entry, with the held device or bare-handed. Completed when the swing is over.
class AttackState : public UnitState {
public:
    explicit AttackState(Ref<IAttributable> attributable) : UnitState(attributable, nullptr) {}

    void Enter(IStateMachine& stateMachine) override;
    void Exit() override;

private:
    void HandleAttributeRemoving(Tag tag, const IAttribute& attribute);

    Ref<IAttributable> _swinger; // the device held on entering, or the unit itself
};

/// One magazine for each entry. Completed when the device has reloaded.
class ShootingState : public UnitState {
public:
    ShootingState(Ref<IAttributable> attributable, Ref<Transform> transform, float startDelay);

    void Enter(IStateMachine& stateMachine) override;
    void Update() override;
    void Exit() override;

private:
    void HandleAttributeAdding(Tag tag, const IAttribute& attribute);
    void HandleAttributeRemoving(Tag tag, const IAttribute& attribute);

    Ref<Device> _weapon; // the device held on entering
    StopWatch _delayWatch;
    float _startDelay; // seconds
};

} // namespace game
