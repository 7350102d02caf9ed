/*
 * Opens purchased and levelling cases, grants what they hold and keeps the player's progress.
 * Initialize merges three saves with the config: opening counts, opened levels and the roll
 * counters of the drop tables. A purchased case is rolled from those live tables, whereas a
 * levelling case has fixed rewards from the config. Each opening queues the changed state for
 * saving.
 */
#include "economy/cases/CasesManager.h"

#include "attributes/bag/AttributableIds.h"
#include "economy/items/ItemAttributes.h"
#include "economy/rewards/RewardsManager.h"
#include "frame/saves/DatabaseManager.h"
#include "frame/startup/Installer.h"
#include "frame/utilities/SavedNumbers.h"

namespace game {
namespace {

// Handed to Load as the check of the saved tables. RestoreCounters dereferences rarities and items
// without testing them, so a null entry, an entry without a rarity or a null item has to be
// refused here.
void CheckEntries(const CasesManager::DropTables& tables)
{
    for (const auto& [caseId, table] : tables) {
        for (const auto& rarity : table) {
            if (!rarity || !rarity->Id() || std::ranges::count(rarity->ItemsToDrop(), nullptr) > 0)
                throw Error("An entry of {} is missing", caseId);
        }
    }
}

/// Weights always come from the config; only the counters are the player's.
void RestoreCounters(const DropTable& table, const CaseDropData& saved)
{
    // Compared with Equals because the saved rarity is a different object from the configured one,
    // so their pointers would not match.
    const auto rarity = std::ranges::find_if(table, [&](const auto& it) { return it->Id()->Equals(*saved.Id()); });
    if (rarity == table.end())
        return;
    const auto keep = [](int count) {
        return KeepSavedWithin(count, 0, kMostCountedInPlay, CasesManager::DropWeightsKey, "a count of drops");
    };
    (*rarity)->SetDropsAmount(keep(saved.DropsAmount()));

    const CaseDropData::Items& items = (*rarity)->ItemsToDrop();
    for (const auto& savedItem : saved.ItemsToDrop()) {
        if (const auto item = std::ranges::find(items, savedItem->Id(), &WeightedItemDrop::Id); item != items.end())
            (*item)->SetDropsAmount(keep(savedItem->DropsAmount()));
    }
}

} // namespace

class CasesManagerInstaller : public ConfiguredInstaller<CasesManager, CasesConfig, "_casesConfig"> {};

REGISTER_TYPES(CasesManager, CasesManagerInstaller);

void CasesManager::Construct(std::shared_ptr<CasesConfig> casesConfig, DatabaseManager& databaseManager,
                             RewardsManager& rewardsManager)
{
    _casesConfig = std::move(casesConfig);
    _databaseManager = &databaseManager;
    _rewardsManager = &rewardsManager;
}

// All loads come before the saves, which would otherwise write empty state over the player's
// progress. Saving straight away also writes back whatever loading has corrected or dropped.
void CasesManager::Initialize()
{
    LoadOpeningCounts();
    LoadLevelingCases();
    LoadDropWeights();
    SavePurchasedCases();
    SaveLevelingCases();
}

Ref<CaseData> CasesManager::GetCaseData(std::string_view caseId) const
{
    return FirstOrDefaultById(_casesConfig->CaseDatas(), caseId);
}

RewardList CasesManager::OpenPurchasedCase(const std::string& caseId)
{
    const Ref<CaseData> data = GetCaseData(caseId);
    if (!data)
        throw Error("There is no case \"{}\"", caseId);

    // The static amount is the number of rolls, not of rewards, because equal items are stacked.
    const RewardList rewards = GenerateRewardsRepeating(caseId, data->GetValueOr<StaticsTag, AmountAttribute>());
    Grant(rewards);
    // LoadOpeningCounts made an entry for each configured case, so at finds the count here.
    ++_casesOpeningsCounts.at(caseId);
    SavePurchasedCases();
    // Raised last, so listeners see the new count and the saves are already queued. The grants
    // were started but not awaited.
    OnCaseOpened.Raise(caseId);
    return rewards;
}

// The returned list belongs to the config and is not a copy, so it must not be used after the
// config is gone. The level is not checked against earlier openings.
const RewardList& CasesManager::OpenLevelingCase(int level)
{
    const RewardList* listed = _casesConfig->CasesRewards().TryGet(level);
    const RewardList& rewards = listed ? *listed : _casesConfig->CasesRewardsPlug();
    Grant(rewards);
    _openedLevelingCases.push_back(level);
    SaveLevelingCases();
    return rewards;
}

void CasesManager::LoadOpeningCounts()
{
    const OpeningCounts saved = _databaseManager->Load<OpeningCounts>(OpenedCasesCountKey).value_or(OpeningCounts());
    // Walks the config and not the save, so counts of cases that no longer exist are left out and
    // vanish with the next save.
    for (const auto& data : _casesConfig->CaseDatas()) {
        const std::string& id = IdOf(*data);
        const int count = KeepSavedWithin(saved.GetOr(id), 0, kMostCountedInPlay, OpenedCasesCountKey, id);
        // Duplicate ids have to stop here: LoadDropWeights would otherwise append the entries of
        // both cases to one table.
        if (!_casesOpeningsCounts.try_emplace(id, count).second)
            throw Error("Two cases have the id \"{}\"", id);
    }
}

void CasesManager::LoadLevelingCases()
{
    // The road's levels start at 1, and one opened again is listed again, as it was opened; a level that no battle
    // reaches is dropped.
    int dropped = 0;
    for (const int level :
         _databaseManager->Load<std::vector<int>>(OpenedLevelingCasesKey).value_or(std::vector<int>())) {
        // A save of 1, 0, 1 and -2 loads as 1 and 1, with two levels dropped and reported in a
        // single message.
        if (level >= 1 && level <= kMostCountedInPlay)
            _openedLevelingCases.push_back(level);
        else
            ++dropped;
    }
    if (dropped > 0)
        Log::Error("The save \"{}\" lists {} levels out of reach: they are dropped", OpenedLevelingCasesKey, dropped);
}

void CasesManager::LoadDropWeights()
{
    const DropTables saved =
        _databaseManager->Load<DropTables>(DropWeightsKey, SaveProfile::Typed, CheckEntries).value_or(DropTables());
    for (const auto& data : _casesConfig->CaseDatas()) {
        DropTable& table = _dropWeights[IdOf(*data)];
        for (const auto& rarity : data->DropDatas())
            table.push_back(Make<CaseDropData>(*rarity));
        for (const auto& savedRarity : saved.GetOr(IdOf(*data)))
            RestoreCounters(table, *savedRarity);
    }
}

// Each roll picks a rarity first and then an item within it, so the items of the other rarities
// take no part in that roll. Five rolls of A, B, A, A, B return two rewards, A with 3 and B with
// 2; no rolls return an empty list.
RewardList CasesManager::GenerateRewardsRepeating(const std::string& caseId, int maxRewardsCount)
{
    std::vector<std::shared_ptr<ItemReward>> drops;
    for (int roll = 0; roll < maxRewardsCount; ++roll) {
        const auto rarity = WeightedRandomSelector::SelectRandomItem(_dropWeights.at(caseId));
        StackReward(drops, WeightedRandomSelector::SelectRandom(rarity->ItemsToDrop()), 1);
    }
    return {drops.begin(), drops.end()};
}

void CasesManager::Grant(const RewardList& rewards)
{
    // The grants are started in list order and none is awaited, so a caller must not assume that
    // the items have arrived.
    for (const auto& reward : rewards)
        _rewardsManager->TryReceive(reward).Forget();
}

void CasesManager::SavePurchasedCases()
{
    // Both are queued together because one opening changes both: the count of the case and the
    // counters of its drop table.
    _databaseManager->SaveByQueue(OpenedCasesCountKey, _casesOpeningsCounts);
    _databaseManager->SaveByQueue(DropWeightsKey, _dropWeights);
}

void CasesManager::SaveLevelingCases()
{
    _databaseManager->SaveByQueue(OpenedLevelingCasesKey, _openedLevelingCases);
}

// Keeps one reward per item id: adding 1 to a stack of 2 makes it 3, while a new id is appended.
// The stack is changed in place, so anyone who shares that reward sees the new amount.
void StackReward(std::vector<std::shared_ptr<ItemReward>>& rewards, const std::string& itemId, int amount)
{
    if (const auto stack = std::ranges::find(rewards, itemId, &ItemReward::ItemId); stack != rewards.end())
        (*stack)->SetAmount((*stack)->Amount() + amount);
    else
        rewards.push_back(Make<ItemReward>(itemId, amount));
}

} // namespace game
