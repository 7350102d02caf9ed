#pragma once

#include "battle/flow/IGameplayBehaviour.h"

namespace game {

class LevelsManager;

/// Base of the battle steps that choose a level or move the progress on.
class LevelProgressBehaviour : public InstantGameplayBehaviour {
public:
    void Construct(LevelsManager& levelsManager);

protected:
    Ref<LevelsManager> _levelsManager;
};

/// Selects a level by its total number.
class SelectLevelBehaviour : public LevelProgressBehaviour {
public:
    static void Describe(TypeBuilder<SelectLevelBehaviour>& type);

private:
    void Run() override;

    int _level = 0;
};

/// Opens the next level, unless an older one was being replayed.
class IncreaseLevelBehaviour : public LevelProgressBehaviour {
    void Run() override;
};

/// Moves one sequence on by a level.
class IncreaseLevelSequenceBehaviour : public LevelProgressBehaviour {
public:
    static void Describe(TypeBuilder<IncreaseLevelSequenceBehaviour>& type);

private:
    void Run() override;

    std::string _sequencesId;
};

} // namespace game
