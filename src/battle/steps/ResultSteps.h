#pragma once

#include "battle/flow/IGameplayBehaviour.h"

namespace game {

class ComplexReward;
class DataManager;
class GachaManager;
class LevelsManager;
class RewardsManager;
class UiElement;
class UiManager;

/// Base of the steps that pay for a battle and, after a pause, show its result for as long as its scene lasts.
class ResultBehaviour : public IGameplayBehaviour {
public:
    static void Describe(TypeBuilder<ResultBehaviour>& type);
    void Construct(RewardsManager& rewardsManager, LevelsManager& levelsManager, DataManager& dataManager,
                   UiManager& uiManager);
    void Release() override;

protected:
    virtual std::shared_ptr<ComplexReward> GetLevelReward(int level) const;
    template <class Screen>
    Async<Ref<Screen>> ShowResult();

    float _delay = 0; // seconds of game time
    Ref<UiElement> _screen;
    RewardsManager* _rewardsManager = nullptr;
    LevelsManager* _levelsManager = nullptr;
    DataManager* _dataManager = nullptr;
    UiManager* _uiManager = nullptr;
};

/// Pays for a won level, records its wave, moves on to the next level and registers what it unlocks.
class WinLevelBehaviour : public ResultBehaviour {
public:
    void Construct(GachaManager& gachaManager);
    Async<bool> Execute(CancellationToken token = {}) override;

protected:
    virtual void ProvideWave();
    virtual void IncreaseLevel();

private:
    void RegisterUnlock(const ComplexReward& reward);

    GachaManager* _gachaManager = nullptr;
};

/// Pays for the won tutorial and opens the first level.
class TutorialWinLevelBehaviour : public WinLevelBehaviour {
    std::shared_ptr<ComplexReward> GetLevelReward(int level) const override;
    void ProvideWave() override {}
    void IncreaseLevel() override;
};

/// Pays a share of the level's coins for each wave survived, and records the wave.
class LoseLevelBehaviour : public ResultBehaviour {
public:
    /// In tens, and about three quarters of a win's amount at most.
    static int Consolation(int winAmount, int wavesStarted, int wavesCount);
    Async<bool> Execute(CancellationToken token = {}) override;
};

/// The same, as a share of the tutorial's reward.
class TutorialLoseLevelBehaviour : public LoseLevelBehaviour {
    std::shared_ptr<ComplexReward> GetLevelReward(int level) const override;
};

/// Reports that a battle has started.
class StartLevelAnalyticsBehaviour : public InstantGameplayBehaviour {
public:
    void Construct(LevelsManager& levelsManager);

private:
    void Run() override;

    LevelsManager* _levelsManager = nullptr;
};

/// Base of the steps that report how a battle ended. Its score is the wave reached.
class FinishLevelAnalyticsBehaviour : public IGameplayBehaviour {
public:
    void Construct(LevelsManager& levelsManager, DataManager& dataManager);

protected:
    void Report(bool levelCompleted, int wavesStarted) const;

    LevelsManager* _levelsManager = nullptr;
    DataManager* _dataManager = nullptr;
};

/// Reports a won battle.
class WinLevelAnalyticsBehaviour : public FinishLevelAnalyticsBehaviour {
public:
    Async<bool> Execute(CancellationToken token = {}) override;
};

/// Reports a lost battle once the analytics are ready, and holds up the steps after it until then.
class LoseLevelAnalyticsBehaviour : public FinishLevelAnalyticsBehaviour {
public:
    void Construct();
    Async<bool> Execute(CancellationToken token = {}) override;

private:
    void HandleAnalyticsInitialized();

    bool _initializedSDK = false;
};

} // namespace game
