/*
 * Adds up frame time while the battle is active and prints it on every update; Reset puts the
 * count back to zero and sets it running.
 */
#include "screens/hud/GameplayStopwatch.h"

#include "battle/flow/GameplayManager.h"
#include "engine/ui/Text.h"

namespace game {

REGISTER_TYPES(GameplayStopwatch);

void GameplayStopwatch::Describe(TypeBuilder<GameplayStopwatch>& type)
{
    type.Field("_text", &GameplayStopwatch::_text);
}

void GameplayStopwatch::Reset()
{
    _elapsedTime = 0;
    _isRunning = true;
}

void GameplayStopwatch::Update()
{
    if (_isRunning && _gameplayManager->GameplayActive())
        _elapsedTime += Time::DeltaTime();
    // Drops the fraction: 125.9 prints as 02:05. Minutes simply run on past 59.
    const int seconds = static_cast<int>(_elapsedTime);
    _text->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
}

} // namespace game
