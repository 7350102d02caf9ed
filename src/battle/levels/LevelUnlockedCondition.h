#pragma once

#include "attributes/conditions/MilestoneCondition.h"

namespace game {

class LevelsManager;

/// Holds once the player has come as far as a total level.
class LevelUnlockedCondition : public MilestoneCondition {
public:
    static void Describe(TypeBuilder<LevelUnlockedCondition>& type);
    void Construct(LevelsManager& levelsManager) { _levelsManager = &levelsManager; }

    bool IsSatisfying() const override;
    std::shared_ptr<Condition> CopyInstance() const override;

private:
    void StartListening() override;
    void StopListening() override;

    int _level = 0;
    LevelsManager* _levelsManager = nullptr;
};

} // namespace game
