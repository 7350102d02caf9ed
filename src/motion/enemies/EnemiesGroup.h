#pragma once

#include "engine/Core.h"

namespace game {

class CombatTargetAttribute;
class ICombatTarget;
class Unit;

/// Units that raise the alarm for each other: a target that one finds goes to all that have none.
class EnemiesGroup : public Component {
public:
    static void Describe(TypeBuilder<EnemiesGroup>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShareTarget(Ref<ICombatTarget> target);
    /// Of the members that still exist.
    std::vector<Ref<CombatTargetAttribute>> Targets() const;

    std::vector<Ref<Unit>> _units;
};

} // namespace game
