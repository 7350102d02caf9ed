#pragma once

#include "engine/Core.h"

namespace engine {
class Text;
}

namespace game {

class GameplayManager;

/// Counts and prints how long the battle has been played.
class GameplayStopwatch : public Component {
public:
    static void Describe(TypeBuilder<GameplayStopwatch>& type);
    void Construct(GameplayManager& gameplayManager) { _gameplayManager = &gameplayManager; }

    void Reset();

private:
    void Start() override { Reset(); }
    void Update() override;

    Ref<Text> _text;
    float _elapsedTime = 0; // seconds of game time
    bool _isRunning = false;
    GameplayManager* _gameplayManager = nullptr;
};

} // namespace game
