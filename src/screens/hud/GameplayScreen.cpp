/*
 * Keeps the battle's display in step with the game: experience and wave bars, the wave count, the
 * hand of extra units, the boss warning and the blink on damage. Game events are subscribed to in
 * Awake, after Construct has set the managers, while the pause button is tied to enabling. The
 * hand lives on as a list of unit ids, from which each enabling deals new cards, one load at a
 * time. Initialize puts all of this back to the start of a battle.
 */
#include "screens/hud/GameplayScreen.h"

#include "battle/levels/LevelData.h"
#include "battle/levels/LevelsManager.h"
#include "battle/units/UnitData.h"
#include "battle/units/UnitsManager.h"
#include "battle/waves/SpawnConfig.h"
#include "engine/ui/Image.h"
#include "engine/ui/InterfaceTweens.h"
#include "engine/ui/Text.h"
#include "frame/events/EventsManager.h"
#include "interface/buttons/Button.h"
#include "interface/elements/UiManager.h"
#include "screens/hud/ExtraUnitContainer.h"
#include "screens/hud/GameplayStopwatch.h"
#include "screens/hud/HandLayout.h"
#include "screens/pause/PauseScreen.h"

namespace game {

namespace {

constexpr int kCardsLayer = 1;
constexpr float kExperienceRiseDuration = 0.35f;
constexpr float kWaveRiseDuration = 0.2f;
constexpr float kHalfBlinkDuration = 0.25f;

float Fraction(int part, int whole)
{
    // A whole of zero counts as complete. The experience bar is then full, while the wave bar,
    // which shows 1 minus this, is empty.
    return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 1;
}

/// A bar rises smoothly and drops at once.
void MoveBar(Ref<Image> fill, float target, float riseDuration = 0)
{
    // A rise still running would go on writing its own target over the new one.
    KillTweens(fill);
    if (target > fill->FillAmount())
        TweenFill(fill, target, riseDuration).SetEase(Ease::Linear);
    else
        fill->SetFillAmount(target);
}

} // namespace

REGISTER_TYPES(GameplayScreen);

void GameplayScreen::Describe(TypeBuilder<GameplayScreen>& type)
{
    type.Field("_handLayout", &GameplayScreen::_handLayout)
        .Field("_expBarFill", &GameplayScreen::_expBarFill)
        .Field("_waveBarFill", &GameplayScreen::_waveBarFill)
        .Field("_waveText", &GameplayScreen::_waveText)
        .Field("_levelText", &GameplayScreen::_levelText)
        .Field("_levelDebugText", &GameplayScreen::_levelDebugText)
        .Field("_pauseButton", &GameplayScreen::_pauseButton)
        .Field("_extraUnitsContainersGroup", &GameplayScreen::_extraUnitsContainersGroup)
        .Field("_bossCommingPanel", &GameplayScreen::_bossCommingPanel)
        .Field("_bloodPanel", &GameplayScreen::_bloodPanel)
        .Field("_gameplayStopwatch", &GameplayScreen::_gameplayStopwatch)
        .Field("_bossCommingDuration", &GameplayScreen::_bossCommingDuration);
}

void GameplayScreen::Construct(EventsManager& eventsManager, UiManager& uiManager, LevelsManager& levelsManager,
                               UnitsManager& unitsManager)
{
    _eventsManager = &eventsManager;
    _uiManager = &uiManager;
    _levelsManager = &levelsManager;
    _unitsManager = &unitsManager;
}

void GameplayScreen::Initialize()
{
    AbstractScreen::Initialize();
    // Emptied here so that the next dealing does not bring back units of the last battle.
    _extraUnitsIds.clear();
    _wave = 0;
    SetPlayerLevel(0);
    // A target of 0 is never above the current fill, so the bars empty at once and need no
    // duration.
    MoveBar(_expBarFill, 0);
    MoveBar(_waveBarFill, 0);
    _gameplayStopwatch->Reset();
    EnablePause(); // the last battle may have ended in the middle of a lesson
    // The first battle has no number of its own, and its player's level already reads "lvl. 0".
    const int level = _levelsManager->GetTotalLevelFromSelected();
    _levelDebugText->SetText(fmt::format("Level {}", level));
    _levelDebugText->GetGameObject()->SetActive(level > 0);
    UpdateWaveUi();
}

void GameplayScreen::DisablePause()
{
    _pauseButton->SetIsInteractable(false);
}

void GameplayScreen::EnablePause()
{
    _pauseButton->SetIsInteractable(true);
}

void GameplayScreen::Awake()
{
    AbstractScreen::Awake();
    // Subscribed here rather than in OnEnable, so that the ids and the wave count keep up with the
    // battle while the screen is disabled.
    _eventsManager->Subscribe<ExtraUnitAddedEvent>(this, &GameplayScreen::ExtraUnitCreatedHandler);
    _eventsManager->Subscribe<ExtraUnitRemovedEvent>(this, &GameplayScreen::ExtraUnitReleasedHandler);
    _eventsManager->Subscribe<WaveStartedEvent>(this, &GameplayScreen::WaveStartedHandler);
    _eventsManager->Subscribe<BossCommingEvent>(this, &GameplayScreen::BossCommingEventHandler);
    _eventsManager->Subscribe<BabyGetDamage>(this, &GameplayScreen::BabyGetDamageHandler);
    _eventsManager->Subscribe<ExperienceGainedEvent>(this, &GameplayScreen::OnExperienceGainedHandler);
    _eventsManager->Subscribe<LevelUpEvent>(this, &GameplayScreen::LevelUpEventHandler);
    _eventsManager->Subscribe<WaveProgressChangedEvent>(this, &GameplayScreen::WaveProgressChangedHandler);
}

void GameplayScreen::OnEnable()
{
    AbstractScreen::OnEnable();
    // A blink cut short by hiding the screen may have left the panel tinted, so it starts out
    // transparent.
    _bloodPanel->SetColor({1, 1, 1, 0});
    CreateExtraContainers(EnabledToken()).Forget();
    _pauseButton->OnPointerClick.Subscribe(this, &GameplayScreen::OnPauseHandler);
    UpdateWaveUi();
}

void GameplayScreen::OnDisable()
{
    AbstractScreen::OnDisable();
    _pauseButton->OnPointerClick.UnsubscribeAll(this);
}

void GameplayScreen::ExtraUnitReleasedHandler(const ExtraUnitRemovedEvent& removed)
{
    // Removes one entry only: if the same unit is in the hand twice, the other stays. An id that
    // is not in the list is ignored.
    if (const auto found = std::ranges::find(_extraUnitsIds, removed.unitId); found != _extraUnitsIds.end())
        _extraUnitsIds.erase(found);
}

void GameplayScreen::WaveStartedHandler()
{
    // Counted up from 0 before the text is written, so the first wave of ten reads "1/10".
    ++_wave;
    UpdateWaveUi();
}

Async<> GameplayScreen::BossCommingEventHandler()
{
    _bossCommingPanel->GetGameObject()->SetActive(true);
    // The panel stays up across this wait without holding up the rest of the game, since the
    // handler is a coroutine.
    co_await Delay(_bossCommingDuration);
    _bossCommingPanel->GetGameObject()->SetActive(false);
}

void GameplayScreen::BabyGetDamageHandler()
{
    // The two colours differ in alpha alone, so the panel fades in for a quarter of a second and
    // out for another.
    _bloodBlinkSequence = Sequence(this)
                              .Append(TweenColor(_bloodPanel, Color::White(), kHalfBlinkDuration))
                              .Append(TweenColor(_bloodPanel, {1, 1, 1, 0}, kHalfBlinkDuration));
}

void GameplayScreen::OnExperienceGainedHandler(const ExperienceGainedEvent& gain)
{
    // 30 of 120 points fill a quarter of the bar. When a gain reports a smaller share than before,
    // as after a new level, MoveBar drops the bar without a tween.
    MoveBar(_expBarFill, Fraction(gain.currentXp, gain.maxXp), kExperienceRiseDuration);
}

void GameplayScreen::WaveProgressChangedHandler(const WaveProgressChangedEvent& progress)
{
    // The bar shows enemies already gone: with 3 of 12 left it stands at 1 - 0.25 = 0.75.
    MoveBar(_waveBarFill, 1 - Fraction(progress.enemiesLeft, progress.totalEnemies), kWaveRiseDuration);
}

Async<> GameplayScreen::OnPauseHandler()
{
    // Further taps while the pause screen loads end here. The return comes before the guard below
    // is made, so a refused tap does not clear the flag of the one still loading.
    if (std::exchange(_isLoading, true))
        co_return;
    // Clears the flag when the coroutine leaves this scope, by an exception as well, or the button
    // would stay dead.
    const Finally done(this, [this] { _isLoading = false; });
    co_await _uiManager->ShowUiElement<PauseScreen>(PauseScreen::kLayer);
}

void GameplayScreen::OnContainerReleasedHandler(IAssetInstance& instance)
{
    _handLayout->RemoveCard(Cast<ExtraUnitContainer>(&instance));
    // The subscription ends with the card's stay in the hand; AddToHand makes a new one when an
    // instance is dealt again.
    instance.OnReleased.UnsubscribeAll(this);
}

Async<> GameplayScreen::CreateExtraContainers(CancellationToken token)
{
    co_await NextFrame(token);
    // Handlers may change the list while a card loads, so the loop goes by index and reads the
    // size on each turn; an iterator could be left dangling.
    for (std::size_t i = 0; i < _extraUnitsIds.size(); ++i) {
        const Ref<ExtraUnitContainer> card = co_await _uiManager->ShowUiElement<ExtraUnitContainer>(kCardsLayer);
        // Hidden while the card was loading: the next show deals the whole hand again.
        if (token.IsCancelled()) {
            card->Release();
            co_return;
        }
        AddToHand(card, _extraUnitsIds.at(i));
    }
}

void GameplayScreen::AddToHand(Ref<ExtraUnitContainer> card, const std::string& unitId)
{
    card->Initialize(_unitsManager->GetUnitData(unitId));
    // Has to come before Show, which reads the card's local position and flattens its depth
    // relative to this parent.
    card->GetTransform()->SetParent(_extraUnitsContainersGroup, Keep::LocalPose);
    card->Show();
    // From here on, releasing the card takes it out of the layout, whoever releases it.
    card->OnReleased.Subscribe(this, &GameplayScreen::OnContainerReleasedHandler);
    _handLayout->AddCard(card);
}

void GameplayScreen::SetPlayerLevel(int level)
{
    _playerLevel = level;
    _levelText->SetText(fmt::format("lvl. {}", level));
}

void GameplayScreen::UpdateWaveUi()
{
    // The total is read anew on each call, so the text follows the level that is selected now.
    const int wavesCount = _levelsManager->GetSelectedLevelData()->GetSpawnConfig()->WavesCount();
    _waveText->SetText(fmt::format("{}/{}", _wave, wavesCount));
}

} // namespace game
