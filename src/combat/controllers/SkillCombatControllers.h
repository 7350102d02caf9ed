#pragma once

#include "attributes/bag/IAttributable.h"

namespace game {

class DataManager;
class ICombatTarget;
class PassivesSkillsController;
class PopUpTextController;
class Unit;
class UnitsManager;

/// Base of the controllers that decide when a skill fires. A skill finds its parent unit one frame after it wakes.
class AbstractSkillController : public Component {
public:
    static void Describe(TypeBuilder<AbstractSkillController>& type);
    void Construct(UnitsManager& unitsManager, DataManager& dataManager);

protected:
    Ref<ICombatTarget> OwnTarget() const;
    Ref<ICombatTarget> ParentTarget() const;
    /// Asks for a reload that is due; then tells whether the skill is free to shoot.
    bool GetReady();
    void ShootAt(Ref<ICombatTarget> target);

    Ref<Unit> _skillUnit;
    Ref<Unit> _parentUnit;
    Ref<DataManager> _dataManager;

private:
    void Awake() override { FindParent().Forget(); }
    Async<> FindParent();

    Ref<UnitsManager> _unitsManager;
};

/// Fires a skill at its parent's target, as often as it can.
class SkillCombatController : public AbstractSkillController {
private:
    void Update() override { ProcessCombat(); }
    void ProcessCombat();
};

/// Fires a skill, by chance, when its parent shoots; never on two shots in a row. A bonus may fire it twice.
class DependentSkillCombatController : public AbstractSkillController {
public:
    static void Describe(TypeBuilder<DependentSkillCombatController>& type);

private:
    void OnEnable() override { WatchParent().Forget(); }
    void OnDisable() override;
    Async<> WatchParent();
    void OnParentAttributeAddedHandler(Tag tag, const IAttribute& attribute);
    Async<> ShootAgain();
    void TryShoot(bool isDoubleShoot);
    void RefreshChance();

    Ref<PopUpTextController> _popUpTextController;
    bool _useSkillTarget = false; // its own target instead of its parent's

    Ref<PassivesSkillsController> _passivesSkillsController;
    float _currentShotChance = 0;
    bool _wasActivated = false;
};

/// Fires a hero's rage skill when the rage shot begins, or ends the rage if the skill cannot fire.
class RageSkillCombatController : public AbstractSkillController {
private:
    void OnEnable() override { WatchParent().Forget(); }
    void OnDisable() override;
    Async<> WatchParent();
    void TryShot(Tag tag, const IAttribute& attribute);
    void Shot();
};

} // namespace game
