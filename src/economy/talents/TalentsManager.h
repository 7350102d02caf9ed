#pragma once

#include "economy/talents/TalentsConfig.h"
#include "economy/talents/TalentsData.h"
#include "engine/async/Async.h"
#include "engine/core/Event.h"
#include "engine/inject/EntryPoints.h"

namespace game {

class DatabaseManager;
class ItemsManager;
class OperationsManager;
class UpgradeManager;

/// Walks the talent path, one step per level of the general upgrade. A talent's id is the id of its item.
class TalentsManager : public IInitializable, public IDisposable {
public:
    void Construct(std::shared_ptr<TalentsConfig> talentsConfig, DatabaseManager& databaseManager,
                   ItemsManager& itemsManager, UpgradeManager& upgradeManager, OperationsManager& operationsManager);
    void Initialize() override;
    void Dispose() override;

    const std::string& GeneralCharacteristicUpgradeKey() const;
    int LoopedStepsAmount() const { return _talentsConfig->LoopedStepsAmount(); }
    int MaxStep() const { return _talentsConfig->GetMaxStepLevel(); }
    /// The countdown repeats for ever past the last talent, so the path has no end to reach.
    bool IsMaxReached() const { return false; }

    int GetCurrentLevel() const;
    int GetCurrentStep() const { return _talentsData->LastSteps(); }

    /// The talents in force: the step talent once per level, then those of the path.
    const std::vector<std::string>& ClaimedOperationIds() const { return _claimedOperationIds; }
    std::vector<std::string> GetTalentsIdsBelow(int level) const { return _talentsConfig->GetIdsBelow(level); }
    /// A talent exactly at the present level counts as next.
    std::vector<std::string> GetNextTalents(int count) const;
    /// The steps to the talents from the present block of ten levels on.
    std::vector<int> GetStepsSequence(int count) const;
    /// The steps between the last talent reached and the next one.
    int GetStepsAmount() const;

    /// The damage factor of one step, and what a hit of a unit of that base damage deals after the steps taken.
    float GetGeneralOperation() const;
    int GetGeneralDamage(float base) const { return GetGeneralDamage(base, GetCurrentLevel()); }
    int GetGeneralDamage(float base, int level) const;

    /// The talents on show, which stay as they are until the screen asks for an update.
    std::vector<std::string> ActiveTalents() const { return _talentsData->ActiveTalents(); }
    bool IsFirstTalentReached() const { return _talentsData->IsFirstTalentReached(); }
    void UpdateActiveTalents();
    float ProgressBarOffset() const { return _talentsData->ProgressBarOffset(); }
    void UpdateProgressBarOffset(float value);

    /// A talent of the path was reached.
    Event<const std::string&> OnActivatePassive;

private:
    Async<> CheckTalentUpgrade(std::string key);
    void SetupTalents(int level);
    void ReachTalent(const std::string& talentId);
    void CountDown();
    void Save();

    std::shared_ptr<TalentsConfig> _talentsConfig;
    std::shared_ptr<TalentsData> _talentsData = Make<TalentsData>();
    DatabaseManager* _databaseManager = nullptr;
    ItemsManager* _itemsManager = nullptr;
    UpgradeManager* _upgradeManager = nullptr;
    OperationsManager* _operationsManager = nullptr;
    std::vector<std::string> _claimedOperationIds;
};

} // namespace game
