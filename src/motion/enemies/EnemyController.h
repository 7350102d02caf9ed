#pragma once

#include "attributes/bag/IAttributable.h"
#include "motion/ai/StateMachine.h"

namespace game {

/// Base of an enemy's mind: a state machine that is built for each life and stands still once the unit is dead.
class EnemyController : public Component {
public:
    static void Describe(TypeBuilder<EnemyController>& type);

    Ref<IState> ActiveState() const { return _stateMachine.ActiveState(); }

protected:
    void OnEnable() override;
    std::shared_ptr<IState> MakeIdleState() const;

    Ref<IAttributable> _attributable;
    Ref<Transform> _transform;
    StateMachine _stateMachine;

private:
    void Update() override;
    void FixedUpdate() override;
    void OnDisable() override;
    void HandleAttributeAdding(Tag tag, const IAttribute& attribute);

    bool _isDead = false;
};

} // namespace game
