/*
 * Follows the general upgrade's level along the talent path. After Construct, Initialize loads the
 * record or starts a new one, derives the claimed ids from the level and subscribes to upgrades.
 * From then on each upgrade of the general key derives the ids anew, and may announce a talent or
 * move the countdown. The claimed ids are not part of the record; SetupTalents can rebuild them
 * from the level at any time.
 */
#include "economy/talents/TalentsManager.h"

#include "attributes/operations/OperationAttributes.h"
#include "attributes/operations/OperationsManager.h"
#include "economy/items/ItemsManager.h"
#include "economy/upgrades/UpgradeManager.h"
#include "frame/Constants.h"
#include "frame/saves/DatabaseManager.h"
#include "frame/startup/Installer.h"
#include "frame/utilities/SavedNumbers.h"

namespace game {
namespace {

constexpr int kVisibleTalents = 4;
constexpr int kLevelsPerPage = 10;
constexpr int kFirstTalentOfPage = 5;

void CheckRecord(const std::shared_ptr<TalentsData>& record)
{
    // UpdateActiveTalents pads its list to this size, and ReachTalent reads the first entry
    // without a check, so a record of another size is refused.
    if (record->ActiveTalents().size() != kVisibleTalents)
        throw Error("The record does not hold {} talents", kVisibleTalents);
}

} // namespace

class TalentsManagerInstaller : public ConfiguredInstaller<TalentsManager, TalentsConfig, "_talentsConfig"> {};

REGISTER_TYPES(TalentsManager, TalentsManagerInstaller);

void TalentsManager::Construct(std::shared_ptr<TalentsConfig> talentsConfig, DatabaseManager& databaseManager,
                               ItemsManager& itemsManager, UpgradeManager& upgradeManager,
                               OperationsManager& operationsManager)
{
    _talentsConfig = std::move(talentsConfig);
    _databaseManager = &databaseManager;
    _itemsManager = &itemsManager;
    _upgradeManager = &upgradeManager;
    _operationsManager = &operationsManager;
}

void TalentsManager::Initialize()
{
    const std::string& key = _talentsConfig->TalentsDatabaseKey();
    if (auto saved = _databaseManager->Load<std::shared_ptr<TalentsData>>(key, SaveProfile::Plain, CheckRecord)) {
        _talentsData = std::move(*saved);
        // CountDown starts over on reaching 0, so a resting value lies between 1 and the full
        // length.
        _talentsData->SetLastSteps(
            KeepSavedWithin(_talentsData->LastSteps(), 1, LoopedStepsAmount(), key, "the steps to the next talent"));
    } else {
        // A first run starts with a full countdown; UpdateActiveTalents then saves it along with
        // the list.
        _talentsData->SetLastSteps(LoopedStepsAmount());
        UpdateActiveTalents();
    }
    SetupTalents(GetCurrentLevel());
    // Subscribed last, so that CheckTalentUpgrade finds the record and the claimed ids ready.
    _upgradeManager->OnUpgraded.Subscribe(this, &TalentsManager::CheckTalentUpgrade);
}

void TalentsManager::Dispose()
{
    _upgradeManager->OnUpgraded.Unsubscribe(this, &TalentsManager::CheckTalentUpgrade);
}

const std::string& TalentsManager::GeneralCharacteristicUpgradeKey() const
{
    return _talentsConfig->GeneralCharacteristicUpgradeKey();
}

int TalentsManager::GetCurrentLevel() const
{
    return _upgradeManager->GetUpgradeLevel(GeneralCharacteristicUpgradeKey());
}

std::vector<std::string> TalentsManager::GetNextTalents(int count) const
{
    return _talentsConfig->GetIdsFrom(GetCurrentLevel(), count);
}

std::vector<int> TalentsManager::GetStepsSequence(int count) const
{
    // The integer division drops the last digit: level 23 gives a page start of 20, and the steps
    // are taken from 25 on.
    const int pageStart = GetCurrentLevel() / kLevelsPerPage * kLevelsPerPage;
    return _talentsConfig->GetStepsFrom(pageStart + kFirstTalentOfPage, count);
}

int TalentsManager::GetStepsAmount() const
{
    // The search starts one level up to skip a talent just reached. With talents at 5, 10 and 20
    // and a level of 10, it finds 20 and returns 20 - 10 = 10.
    const std::vector<int> next = _talentsConfig->GetStepsFrom(GetCurrentLevel() + 1, 1);
    return next.empty() ? LoopedStepsAmount() : next[0] - _talentsConfig->GetStepsAmountBefore(next[0]);
}

float TalentsManager::GetGeneralOperation() const
{
    const Ref<ItemData> talent = _itemsManager->GetItemData(Constants::GeneralStepDamageTalentID);
    const auto set = _operationsManager->GetOperationSetData(talent->GetValueOr<StaticsTag, OperationSetIdAttribute>());
    if (!set || set->OperationDatas().empty())
        throw Error("\"{}\" has no operation", Constants::GeneralStepDamageTalentID);
    return set->OperationDatas().front().SpecificValue();
}

int TalentsManager::GetGeneralDamage(float base, int level) const
{
    // Worked out as a unit's damage is: the steps add up in one group of factors, in single precision, and a hit
    // deals the nearest whole damage. So the panel says what a battle deals, whatever the base.
    const float step = GetGeneralOperation();
    // A step of 1.1 at level 3 gives 1.1, 1.2 and then 1.3, so a base of 50 deals 65. At level 0
    // the factor stays 1.
    float factor = 1.0f;
    // The first step is assigned, not added, because 1 + (step - 1) can round to another value in
    // single precision.
    for (int taken = 0; taken < level; ++taken)
        factor = taken == 0 ? step : factor + (step - 1.0f);
    return RoundToInt(factor * base);
}

void TalentsManager::UpdateActiveTalents()
{
    std::vector<std::string> talents = _talentsConfig->GetIdsFrom(GetCurrentLevel() + 1, kVisibleTalents);
    // Near the end of the path fewer talents are left: two ids are followed by two empty ones.
    talents.resize(kVisibleTalents, Constants::EmptyTalentId);
    _talentsData->UpdateActiveTalents(std::move(talents));
    Save();
}

void TalentsManager::UpdateProgressBarOffset(float value)
{
    _talentsData->SetProgressBarOffset(value);
    Save();
}

Async<> TalentsManager::CheckTalentUpgrade(std::string key)
{
    if (key != GeneralCharacteristicUpgradeKey())
        co_return;
    // The talent that the upgrade reaches is saved with it, or a kill in between would never give it.
    const auto hold = _databaseManager->HoldWrites();
    // The hold is a local of the coroutine, so it lasts through this wait and until the function
    // ends. The level is read only after the wait.
    co_await NextFrame();

    const int level = GetCurrentLevel();
    SetupTalents(level);
    const std::vector<int> next = _talentsConfig->GetStepsFrom(level, 1);
    // With talents at 5 and 10, level 7 finds 10 and does nothing, level 10 reaches that talent,
    // and level 11 finds none and counts down.
    if (next.empty())
        CountDown();
    else if (next[0] == level)
        ReachTalent(GetNextTalents(1)[0]);
}

void TalentsManager::SetupTalents(int level)
{
    // Level 3 gives three step ids, followed by the path's ids up to level 3. The old list is
    // replaced, so repeated calls do not pile up. A negative level must be raised to 0 before the
    // cast, or it would become a huge size.
    _claimedOperationIds.assign(static_cast<std::size_t>(std::max(level, 0)), Constants::GeneralStepDamageTalentID);
    std::ranges::move(GetTalentsIdsBelow(level), std::back_inserter(_claimedOperationIds));
}

void TalentsManager::ReachTalent(const std::string& talentId)
{
    // Only the first talent on show sets the flag, but the event is raised for whichever talent is
    // reached, after the record is saved.
    if (talentId == _talentsData->ActiveTalents().front()) {
        _talentsData->SetIsFirstTalentReached();
        Save();
    }
    OnActivatePassive.Raise(talentId);
}

void TalentsManager::CountDown()
{
    _talentsData->SetLastSteps(_talentsData->LastSteps() - 1);
    // With a length of 5, the fifth upgrade brings the value to 0, sets the flag and refills it to
    // 5. No event is raised, as no talent of the path is reached.
    if (_talentsData->LastSteps() <= 0) {
        _talentsData->SetIsFirstTalentReached();
        _talentsData->SetLastSteps(LoopedStepsAmount());
    }
    Save();
}

void TalentsManager::Save()
{
    _databaseManager->SaveImmediately(_talentsConfig->TalentsDatabaseKey(), _talentsData);
}

} // namespace game
