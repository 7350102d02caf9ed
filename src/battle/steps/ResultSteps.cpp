/*
 * Settles a finished battle: works out and pays the reward, stores the progress, and then shows
 * the result screen after a pause. The win and lose steps share the base's ShowResult, which
 * remembers the screen so that Release can hide it; the tutorial variants swap in their own reward
 * and, for a win, their own progress. Separate steps send the start and the outcome to the
 * analytics. The level is read from the current selection when a step runs, so a step that needs
 * the level just played has to run before the selection changes.
 */
#include "battle/steps/ResultSteps.h"

#include "battle/levels/LevelData.h"
#include "battle/levels/LevelsManager.h"
#include "battle/passives/PassivesSkillsController.h"
#include "battle/waves/SpawnConfig.h"
#include "economy/gacha/GachaManager.h"
#include "economy/rewards/Rewards.h"
#include "economy/rewards/RewardsManager.h"
#include "engine/analytics/Analytics.h"
#include "engine/render/Screen.h"
#include "frame/Constants.h"
#include "frame/data/DataManager.h"
#include "interface/elements/UiElement.h"
#include "interface/elements/UiManager.h"
#include "screens/results/ResultScreens.h"

namespace game {
namespace {

constexpr int kResultLayer = 5;
constexpr float kMaxConsolationShare = 0.75f;
constexpr int kConsolationStep = 10;

int WavesStarted(DataManager& dataManager)
{
    return dataManager.GetData<PassivesSkillsController>(PassivesSkillsController::kDataKey)->WaveCount();
}

} // namespace

REGISTER_TYPES(ResultBehaviour, WinLevelBehaviour, TutorialWinLevelBehaviour, LoseLevelBehaviour,
               TutorialLoseLevelBehaviour, StartLevelAnalyticsBehaviour, FinishLevelAnalyticsBehaviour,
               WinLevelAnalyticsBehaviour, LoseLevelAnalyticsBehaviour);

void ResultBehaviour::Describe(TypeBuilder<ResultBehaviour>& type)
{
    type.Field("_delay", &ResultBehaviour::_delay);
}

void ResultBehaviour::Construct(RewardsManager& rewardsManager, LevelsManager& levelsManager, DataManager& dataManager,
                                UiManager& uiManager)
{
    _rewardsManager = &rewardsManager;
    _levelsManager = &levelsManager;
    _dataManager = &dataManager;
    _uiManager = &uiManager;
}

void WinLevelBehaviour::Construct(GachaManager& gachaManager)
{
    _gachaManager = &gachaManager;
}

void StartLevelAnalyticsBehaviour::Construct(LevelsManager& levelsManager)
{
    _levelsManager = &levelsManager;
}

void FinishLevelAnalyticsBehaviour::Construct(LevelsManager& levelsManager, DataManager& dataManager)
{
    _levelsManager = &levelsManager;
    _dataManager = &dataManager;
}

void LoseLevelAnalyticsBehaviour::Construct()
{
    // The analytics announce their start only once: a battle after the first finds them ready.
    _initializedSDK = GetAnalytics().IsInitialized();
    if (!_initializedSDK)
        GetAnalytics().OnInitialized.Subscribe(this, &LoseLevelAnalyticsBehaviour::HandleAnalyticsInitialized);
}

void LoseLevelAnalyticsBehaviour::HandleAnalyticsInitialized()
{
    _initializedSDK = true;
    GetAnalytics().OnInitialized.Unsubscribe(this, &LoseLevelAnalyticsBehaviour::HandleAnalyticsInitialized);
}

void ResultBehaviour::Release()
{
    if (_screen)
        _uiManager->HideUiElement(_screen);
}

std::shared_ptr<ComplexReward> ResultBehaviour::GetLevelReward(int level) const
{
    return _rewardsManager->GetLevelReward(level);
}

// Can be defined here because the steps that call it are in this file too. Callers pay and store
// progress before they call it, so neither waits for the pause.
template <class Screen>
Async<Ref<Screen>> ResultBehaviour::ShowResult()
{
    co_await Delay(_delay);
    const Ref<Screen> screen = co_await _uiManager->ShowUiElement<Screen>(kResultLayer);
    _screen = screen;
    co_return screen;
}

Async<bool> WinLevelBehaviour::Execute(CancellationToken)
{
    // Reward and wave are both looked up by the selected level, so they come before IncreaseLevel,
    // which may select another one, as the tutorial's does.
    const auto reward = GetLevelReward(_levelsManager->GetTotalLevelFromSelected());
    ProvideWave();
    // Not awaited, so the progress and the screen do not wait for the payment to finish.
    _rewardsManager->TryReceive(reward).Forget();
    IncreaseLevel();
    // With the rest of the progress, so that quitting before the screen appears loses nothing.
    RegisterUnlock(*reward);

    const Ref<WinScreen> screen = co_await ShowResult<WinScreen>();
    screen->SetReward(*reward);
    co_return true;
}

void WinLevelBehaviour::ProvideWave()
{
    _levelsManager->ProvideWave(_levelsManager->GetTotalLevelFromSelected(), WavesStarted(*_dataManager));
}

void WinLevelBehaviour::IncreaseLevel()
{
    if (_levelsManager->LatestLevel() == _levelsManager->SelectedLevel())
        _levelsManager->IncreaseLevel();
}

void WinLevelBehaviour::RegisterUnlock(const ComplexReward& reward)
{
    // Stops at the first gacha reward, so a second one in the same reward would not be registered.
    for (const auto& entry : reward.Rewards()) {
        if (const auto* unlock = Cast<GachaReward>(entry.get())) {
            _gachaManager->RegisterGachaUnlock(unlock->GachaId());
            return;
        }
    }
}

std::shared_ptr<ComplexReward> TutorialWinLevelBehaviour::GetLevelReward(int) const
{
    return _rewardsManager->GetTutorialReward();
}

// Makes no check for a replay, unlike the base. Afterwards the selected level is 1, so anything
// that needs the level just played has to read it earlier.
void TutorialWinLevelBehaviour::IncreaseLevel()
{
    _levelsManager->IncreaseLevel(Constants::TutorialSequence);
    _levelsManager->SetFirstComplete();
    _levelsManager->SelectLevelFromTotalLevel(1);
    Log::Info("Increasing level");
}

// The wave that was lost already counts as started, so one is taken off. With 250 for a win and 20
// waves, a wave is worth 12, as the division drops the remainder. Eight waves started give 7 * 12
// = 84, rounded to 80. Twenty give 228, cut to 187.5 and rounded to 190, so rounding can go
// slightly past the cap.
int LoseLevelBehaviour::Consolation(int winAmount, int wavesStarted, int wavesCount)
{
    // A level without waves pays nothing per wave, which also avoids a division by zero.
    const int perWave = wavesCount == 0 ? 0 : winAmount / wavesCount;
    const float earned = std::min(static_cast<float>(wavesStarted - 1) * static_cast<float>(perWave),
                                  static_cast<float>(winAmount) * kMaxConsolationShare);
    // With no wave started the product is zero or less, and this keeps the result from going
    // negative.
    return std::max(RoundToInt(earned / kConsolationStep) * kConsolationStep, 0);
}

Async<bool> LoseLevelBehaviour::Execute(CancellationToken)
{
    const int level = _levelsManager->GetTotalLevelFromSelected();
    const auto levelReward = GetLevelReward(level);
    const int wave = WavesStarted(*_dataManager);
    _levelsManager->ProvideWave(level, wave);

    // The consolation is paid in the item of the first entry, which has to be an ItemReward;
    // further entries do not count.
    const Ref<ItemReward> forWin = Cast<ItemReward>(levelReward->Rewards().at(0).get());
    const int wavesCount = _levelsManager->GetSelectedLevelData()->GetSpawnConfig()->WavesCount();
    const auto reward = Make<ItemReward>(forWin->ItemId(), Consolation(forWin->Amount(), wave, wavesCount));
    _rewardsManager->TryReceive(reward).Forget();

    const Ref<LoseScreen> screen = co_await ShowResult<LoseScreen>();
    screen->SetReward(*reward);
    co_return true;
}

// Changes only the amount to share out: Execute still records the wave and takes the wave count
// from the selected level.
std::shared_ptr<ComplexReward> TutorialLoseLevelBehaviour::GetLevelReward(int) const
{
    return _rewardsManager->GetTutorialReward();
}

void StartLevelAnalyticsBehaviour::Run()
{
    GetAnalytics().OnGameStarted(_levelsManager->GetTotalLevelFromSelected());
}

void FinishLevelAnalyticsBehaviour::Report(bool levelCompleted, int wavesStarted) const
{
    GetAnalytics().OnGameFinished(levelCompleted, static_cast<float>(wavesStarted),
                                  _levelsManager->GetTotalLevelFromSelected());
}

Async<bool> WinLevelAnalyticsBehaviour::Execute(CancellationToken)
{
    Report(true, WavesStarted(*_dataManager));
    co_return true;
}

Async<bool> LoseLevelAnalyticsBehaviour::Execute(CancellationToken)
{
    // Read before the wait, so that the report gives the count from when the step began.
    const int wave = WavesStarted(*_dataManager);
    while (!_initializedSDK)
        co_await NextFrame();
    Report(false, wave);
    co_return true;
}

} // namespace game
