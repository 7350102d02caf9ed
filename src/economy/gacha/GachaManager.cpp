/*
 * Keeps the battle's pool, the picks and the drop chances in step. LoadGacha fills the pool with
 * copies of the config's entries, and TrySelect takes the payment and lowers an entry's amount;
 * both end in UpdateDropChances, which works out the weights afresh. The picks of a card follow
 * from the config's amount less the copy's, so the config's entries must keep their amounts during
 * a battle. Apart from this, a map of unlocks remembers which ones were confirmed, and is saved as
 * it changes.
 */
#include "economy/gacha/GachaManager.h"

#include "battle/levels/LevelsManager.h"
#include "economy/gacha/GachaAttributes.h"
#include "economy/purchases/PriceAttributes.h"
#include "economy/purchases/PurchasesManager.h"
#include "frame/Constants.h"
#include "frame/saves/DatabaseManager.h"
#include "frame/startup/Installer.h"

namespace game {
namespace {

float Raise(float base, int exponent)
{
    // An exponent of 0 gives 1, so a card without picks keeps its weight.
    return std::pow(base, static_cast<float>(exponent));
}

} // namespace

class GachaManagersInstaller : public SharedConfigInstaller<GachaManager, GachaConfig, "_gachaConfig"> {};

REGISTER_TYPES(GachaManager, GachaManagersInstaller);

void GachaManager::Construct(std::shared_ptr<GachaConfig> gachaConfig, LevelsManager& levelsManager,
                             PurchasesManager& purchasesManager, Container& objectResolver,
                             DatabaseManager& databaseManager)
{
    _gachaConfig = std::move(gachaConfig);
    _levelsManager = &levelsManager;
    _purchasesManager = &purchasesManager;
    _databaseManager = &databaseManager;
    // The entries get their container here, before LoadGacha copies them.
    for (const std::shared_ptr<GachaInfo>& info : _gachaConfig->GetGachaInfo())
        objectResolver.Inject(info);
}

void GachaManager::Initialize()
{
    _gachaUnlockShown = _databaseManager->Load<UnlockFlags>(Constants::GachaUnlockShown).value_or(UnlockFlags());
}

Ref<GachaData> GachaManager::GetGachaData(std::string_view id) const
{
    // An unknown id throws here, while GetBaseInfo answers it with null.
    if (const std::shared_ptr<GachaData>* card = _gachaConfig->GetGachaData().TryGet(id))
        return *card;
    throw Error("There is no card \"{}\"", id);
}

std::shared_ptr<GachaInfo> GachaManager::GetBaseInfo(std::string_view id) const
{
    return FindGachaInfo(_gachaConfig->GetGachaInfo(), id);
}

bool GachaManager::TryGetBaseInfo(std::string_view id, std::shared_ptr<GachaInfo>& gachaInfo) const
{
    gachaInfo = GetBaseInfo(id);
    return gachaInfo != nullptr;
}

void GachaManager::LoadGacha()
{
    // Emptied first: the copies' conditions must not see the last battle's picks.
    _gacha.Reset();
    _selectedGachaInfos.clear();
    // A sequence without levels excludes nothing.
    const Ref<LevelData> level = _levelsManager->GetLastLevelData();
    const std::vector<std::string> excluded = level ? level->GachaExcludes() : std::vector<std::string>();
    for (const std::shared_ptr<GachaInfo>& info : _gachaConfig->GetGachaInfo()) {
        if (std::ranges::count(excluded, info->Id()) == 0)
            _gacha.AddInfo(Make<GachaInfo>(*info));
    }
    // Waits until the pool is full, because a chance is a share of the whole.
    UpdateDropChances();
}

void GachaManager::UpdateDropChances()
{
    // WeightOf reads these counts, so they have to be fresh before the loop.
    CountCategories();
    float total = 0;
    for (const std::shared_ptr<GachaInfo>& info : _gacha.GachaInfos()) {
        // A closed entry stays in the pool with no weight, so that it can open at a later update.
        info->SetWeight(info->IsAvailable() ? WeightOf(*info) : 0);
        total += info->Weight();
    }
    // Weights of 2, 1 and 1 become chances of 50, 25 and 25. If nothing has weight, the chances
    // are 0 and the division is skipped.
    for (const std::shared_ptr<GachaInfo>& info : _gacha.GachaInfos())
        info->SetChance(total > 0 ? info->Weight() / total * 100 : 0);
}

void GachaManager::Reset()
{
    _gacha.Reset();
    // With the pool empty, this clears the category counts. The list of picks stays until the next
    // LoadGacha.
    UpdateDropChances();
}

bool GachaManager::TrySelect(std::string_view id)
{
    const Ref<GachaData> card = GetGachaData(id);
    const std::shared_ptr<GachaInfo> info = FindGachaInfo(_gacha.GachaInfos(), id);
    // Payment is the last test, so a card outside the pool costs nothing.
    if (!card || !info || !TryPay(*card))
        return false;

    _selectedGachaInfos.push_back(info);
    info->Select();
    info->ReduceAmount();
    // Listeners find the pick already recorded, but still read the old chances. The update comes
    // after them, so a condition that they fulfil counts at once.
    OnGachaSelected.Raise(info);
    UpdateDropChances();
    return true;
}

bool GachaManager::AnyGachaSelected() const
{
    return std::ranges::any_of(_gacha.GachaInfos(), [&](const auto& info) { return PicksOf(*info) != 0; });
}

int GachaManager::CountGroupPicks(std::string_view id) const
{
    const auto groupOf = [&](std::string_view cardId) {
        return GetGachaData(cardId)->GetAttribute<StaticsTag, GachaGroupAttribute>();
    };
    const Ref<GachaGroupAttribute> group = groupOf(id);
    // Picks of other tiers count too: after one pick each of two tiers in a group, either id gives
    // 2. A card without a group counts only its own.
    return static_cast<int>(std::ranges::count_if(_selectedGachaInfos, [&](const auto& pick) {
        const Ref<GachaGroupAttribute> picked = groupOf(pick->Id());
        return pick->Id() == id || (group && picked && picked->GroupName() == group->GroupName());
    }));
}

void GachaManager::RegisterGachaUnlock(const std::string& gachaId)
{
    // An id that is already there is left alone, so registering it again neither undoes a
    // confirmation nor saves.
    if (_gachaUnlockShown.try_emplace(gachaId, false).second)
        SaveUnlocks();
}

void GachaManager::ConfirmGachaUnlock(const std::string& gachaId)
{
    _gachaUnlockShown[gachaId] = true;
    SaveUnlocks();
}

int GachaManager::PicksOf(const GachaInfo& info) const
{
    // An entry that began with 5 copies and has 3 left was picked twice. The id must be in the
    // config, as it is for the copies that LoadGacha makes.
    return GetBaseInfo(info.Id())->Amount() - info.Amount();
}

void GachaManager::CountCategories()
{
    _selectedCategories.clear();
    for (const std::shared_ptr<GachaInfo>& info : _gacha.GachaInfos()) {
        const int picks = PicksOf(*info);
        if (picks < 1)
            continue;
        // A card's picks go to each of its categories: two picks of a rare skill card add 2 to
        // both classes.
        for (const std::shared_ptr<Category>& category : info->Categories())
            _selectedCategories[&category->GetType()] += picks;
    }
}

int GachaManager::PicksOfKind(const Type& kind) const
{
    int picks = 0;
    // The counts are kept by exact class, and this adds up the subclasses as well. A card with two
    // categories of the kind counts in both.
    for (const auto& [category, count] : _selectedCategories)
        picks += category->IsA(kind) ? count : 0;
    return picks;
}

float GachaManager::WeightOf(const GachaInfo& info) const
{
    int relatedPicks = 0;
    for (const std::shared_ptr<Category>& category : info.Categories()) {
        if (Is<GameplayCategory>(category))
            relatedPicks += _selectedCategories.GetOr(&category->GetType());
    }

    // Starts from the config's weight, so that repeated updates do not build on each other. A
    // card's own picks are among the related ones: with weight 10, a decrease of 2 and an increase
    // of 1.5, one pick leaves 10 / 2 * 1.5 = 7.5, while an unpicked card of the same category
    // rises to 15.
    float weight = GetBaseInfo(info.Id())->Weight() / Raise(_gachaConfig->SelectionDecrease(), PicksOf(info)) *
                   Raise(_gachaConfig->SameCategoryIncrease(), relatedPicks);
    // With an increase of 1.5, two skill picks and one rage pick multiply a hero's weight by
    // 3.375. The first hero pick ends this for all heroes.
    if (info.Categories().HasKind<HeroesCategory>() && PicksOfKind(TypeOf<HeroesCategory>()) == 0) {
        const int picksWantingAHero = PicksOfKind(TypeOf<SkillsCategory>()) + PicksOfKind(TypeOf<RageCategory>());
        weight *= Raise(_gachaConfig->HeroesCategoryIncrease(), picksWantingAHero);
    }
    return weight;
}

bool GachaManager::TryPay(const GachaData& card)
{
    const auto prices = card.GetAttributes<StaticsTag, PriceAttribute>();
    for (const std::shared_ptr<PriceAttribute>& price : prices) {
        // All prices are checked before the first is charged, so that a refusal leaves none of
        // them paid. This method does not wait, so an answer that is not ready counts as a no.
        const Async<bool> canPay = _purchasesManager->CanPurchase(price->Value());
        if (!canPay.IsDone() || !canPay.Result())
            return false;
    }
    // The purchases are started without waiting for their results. A card without prices passes
    // both loops and is free.
    for (const std::shared_ptr<PriceAttribute>& price : prices)
        _purchasesManager->TryPurchase(price->Value()).Forget();
    return true;
}

void GachaManager::SaveUnlocks()
{
    _databaseManager->SaveImmediately(Constants::GachaUnlockShown, _gachaUnlockShown, SaveProfile::Plain);
}

} // namespace game
