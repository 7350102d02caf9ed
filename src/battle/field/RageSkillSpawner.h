#pragma once

#include "engine/Core.h"

namespace game {

class DataManager;
class Unit;

/// Gives a hero the skill that it unleashes when its rage is full.
class RageSkillSpawner : public Component {
public:
    static void Describe(TypeBuilder<RageSkillSpawner>& type);
    void Construct(DataManager& dataManager);

    /// Null until it has been spawned.
    Ref<Unit> RageSkill() const { return _rageSkill; }

private:
    void Start() override { SpawnSkill().Forget(); }
    Async<> SpawnSkill();

    std::string _skillId;
    Ref<Unit> _rageSkill;
    Ref<DataManager> _dataManager;
};

} // namespace game
