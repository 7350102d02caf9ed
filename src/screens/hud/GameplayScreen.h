/*
 * Declares the HUD shown during a battle, which turns battle events into bars, texts, panels and
 * cards. The handlers defined here do no drawing of their own: an added extra unit leaves just its
 * id in the list, and a level-up is passed on to SetPlayerLevel. The hand itself belongs to a
 * HandLayout, which other code reaches through GetHandLayout.
 */
#pragma once

#include "battle/events/GameEvents.h"
#include "engine/tween/Tween.h"
#include "interface/elements/UiElement.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

class Button;
class EventsManager;
class ExtraUnitContainer;
class GameplayStopwatch;
class HandLayout;
class LevelsManager;
class UiManager;
class UnitsManager;

/// The HUD of a battle. It keeps listening while hidden, since that is when levels are gained and the hand grows.
class GameplayScreen : public AbstractScreen {
public:
    static constexpr int kLayer = 5;

    static void Describe(TypeBuilder<GameplayScreen>& type);
    void Construct(EventsManager& eventsManager, UiManager& uiManager, LevelsManager& levelsManager,
                   UnitsManager& unitsManager);

    Ref<HandLayout> GetHandLayout() const { return _handLayout; }

    /// Starts afresh for a new battle.
    void Initialize() override;
    void DisablePause();
    void EnablePause();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Records the id and makes no card. Ids stay in order of arrival, and a unit added twice is
    // listed twice, so an id in this list need not be unique.
    void ExtraUnitCreatedHandler(const ExtraUnitAddedEvent& added) { _extraUnitsIds.push_back(added.unitId); }
    void ExtraUnitReleasedHandler(const ExtraUnitRemovedEvent& removed);
    void WaveStartedHandler();
    Async<> BossCommingEventHandler();
    void BabyGetDamageHandler();
    void OnExperienceGainedHandler(const ExperienceGainedEvent& gain);
    // Counts up from the level held here, as the event brings no number: at level 3 it asks for 4.
    // _playerLevel must therefore be right before the first such event.
    void LevelUpEventHandler() { SetPlayerLevel(_playerLevel + 1); }
    void WaveProgressChangedHandler(const WaveProgressChangedEvent& progress);
    Async<> OnPauseHandler();
    void OnContainerReleasedHandler(IAssetInstance& instance);

    Async<> CreateExtraContainers(CancellationToken token);
    void AddToHand(Ref<ExtraUnitContainer> card, const std::string& unitId);
    void SetPlayerLevel(int level);
    void UpdateWaveUi();

    Ref<HandLayout> _handLayout;
    Ref<Image> _expBarFill;
    Ref<Image> _waveBarFill;
    Ref<Text> _waveText;
    Ref<Text> _levelText;
    Ref<Text> _levelDebugText;
    Ref<Button> _pauseButton;
    Ref<Transform> _extraUnitsContainersGroup;
    Ref<Image> _bossCommingPanel;
    Ref<Image> _bloodPanel;
    Ref<GameplayStopwatch> _gameplayStopwatch;
    float _bossCommingDuration = 0; // seconds of game time

    // Plain pointers that own nothing and start out null, so they must be set before use.
    EventsManager* _eventsManager = nullptr;
    LevelsManager* _levelsManager = nullptr;
    UiManager* _uiManager = nullptr;
    UnitsManager* _unitsManager = nullptr;

    Tween _bloodBlinkSequence;
    std::vector<std::string> _extraUnitsIds;
    int _wave = 0;
    int _playerLevel = 0;
    bool _isLoading = false; // the pause screen is on its way
};

} // namespace game
