/*
 * Turns the battle's pool into a short list of cards to offer. Both draws start from a shuffled
 * list of the available entries, filter it and pass it to Shuffle, which fills the special slots
 * before the ordinary ones. A drawn entry leaves the working list, while the pool itself stays as
 * it is. The drop chances are read and not worked out here, so GachaManager must have updated them
 * before. SortOrder and PutFirst then rearrange a finished selection, in that order.
 */
#include "economy/gacha/GachaDraw.h"

#include "economy/gacha/GachaManager.h"
#include "engine/math/Random.h"

namespace game {
namespace {

constexpr int kSpecialSlotsOfRarityDraw = 3;
constexpr std::size_t kFewestToDrawFrom = 4;

template <class Kind>
bool HasKind(const std::shared_ptr<GachaInfo>& info)
{
    return info->Categories().HasKind<Kind>();
}

int PriorityOf(const std::shared_ptr<GachaInfo>& info)
{
    // The position of the first marker that fits is the rank, so a legendary hero gets 0 and not
    // 2. An entry with none of the five gets 5 and goes last.
    constexpr std::array kByPriority = {&HasKind<LegendaryCategory>, &HasKind<RareCategory>, &HasKind<HeroesCategory>,
                                        &HasKind<UnitsCategory>, &HasKind<NormalCategory>};
    return static_cast<int>(std::ranges::find_if(kByPriority, [&](auto has) { return has(info); }) -
                            kByPriority.begin());
}

bool ShareGlobalPassive(const GachaInfo& a, const GachaInfo& b)
{
    // The classes must match exactly: two damage bonuses clash, a damage and an attack speed bonus
    // do not.
    return std::ranges::any_of(a.Categories(), [&](const auto& category) {
        return Is<GlobalPassiveCategory>(category) && b.Categories().Contains(category->GetType());
    });
}

std::shared_ptr<GachaInfo> TakeByChance(GachaInfoList& infos)
{
    // The list must hold an entry with a positive chance, or the draw throws.
    std::shared_ptr<GachaInfo> drawn = GachaDraw::GetGachaByChance(infos);
    std::erase(infos, drawn);
    return drawn;
}

} // namespace

GachaInfoList GachaDraw::ShuffleDefaultSelection(int selectionAmount, int playerLevel) const
{
    GachaInfoList candidates = ShuffledAvailable();
    std::erase_if(candidates, [](const auto& info) { return info->Categories().Contains(TypeOf<MimicCategory>()); });
    // Heroes stay in as well, because the test takes subclasses. With a limit of 3, level 3 still
    // offers only units and level 4 opens the rest.
    if (playerLevel <= _gachaManager.InitialLevelsAmount())
        std::erase_if(candidates, std::not_fn(&HasKind<UnitsCategory>));

    // With unlock levels 5 and 12, level 4 has no special slot, levels 5 to 11 have one, and level
    // 12 has two.
    int specialSlots = 0;
    if (playerLevel >= _gachaManager.SpecialUnlockLevel1())
        specialSlots = playerLevel >= _gachaManager.SpecialUnlockLevel2() ? 2 : 1;
    return Shuffle(selectionAmount, std::move(candidates), specialSlots);
}

GachaInfoList GachaDraw::ShuffleFullGachaSelection(int selectionAmount, const RarityCategory& rarityCategory) const
{
    GachaInfoList candidates = ShuffledAvailable();
    std::erase_if(candidates, [&](const auto& info) { return !info->Categories().Contains(rarityCategory.GetType()); });
    return Shuffle(selectionAmount, std::move(candidates), kSpecialSlotsOfRarityDraw);
}

void GachaDraw::SortOrder(GachaInfoList& selection) const
{
    // False sorts before true, so within a rank the cards whose group was picked before lead. The
    // stable sort keeps the drawn order among the rest.
    std::ranges::stable_sort(selection, {}, [&](const std::shared_ptr<GachaInfo>& info) {
        return std::pair(PriorityOf(info), _gachaManager.CountGroupPicks(info->Id()) == 0);
    });
}

void GachaDraw::PutFirst(GachaInfoList& selection, std::string_view id) const
{
    if (const auto drawn = std::ranges::find(selection, id, &GachaInfo::Id); drawn != selection.end()) {
        // Rotating keeps the others in order: A, B, C with C wanted becomes C, A, B.
        std::rotate(selection.begin(), drawn, drawn + 1);
        return;
    }
    const std::shared_ptr<GachaInfo> configured = _gachaManager.GetBaseInfo(id);
    if (!configured)
        throw Error("The card pool does not hold \"{}\"", id);
    // An empty selection grows to one place; otherwise the first card gives way and the size
    // stays. The card comes from the config, so it need not be available in the pool.
    selection.resize(std::max<std::size_t>(selection.size(), 1));
    selection.front() = Make<GachaInfo>(*configured);
}

std::shared_ptr<GachaInfo> GachaDraw::GetGachaByChance(const GachaInfoList& infos)
{
    if (infos.empty())
        throw Error("No info available for selection.");
    float total = 0;
    for (const std::shared_ptr<GachaInfo>& info : infos)
        total += info->DropChance();
    if (total <= 0)
        throw Error("Total drop chances are zero or negative.");

    // The roll covers the total of this list, so the chances need not add up to 100. With 50, 30
    // and 20, a roll of 60 passes the first sum of 50 and stops at the second, 80.
    const float roll = Random::Range(0.0f, total);
    float sum = 0;
    for (const std::shared_ptr<GachaInfo>& info : infos) {
        sum += info->DropChance();
        if (sum >= roll)
            return info;
    }
    return infos.front();
}

GachaInfoList GachaDraw::ShuffledAvailable() const
{
    GachaInfoList available;
    std::ranges::copy_if(_gachaManager.GetGacha().GachaInfos(), std::back_inserter(available), &GachaInfo::IsAvailable);
    // The order matters where chance does not decide: a small pool is handed back in it, and the
    // stable sort keeps it among equals.
    Random::Shuffle(available);
    return available;
}

GachaInfoList GachaDraw::Shuffle(int selectionAmount, GachaInfoList gachaInfos, int specialAmount)
{
    // Up to three entries go back as they are, before the rules below on chances, special slots
    // and shared bonuses apply.
    if (gachaInfos.size() < kFewestToDrawFrom)
        return gachaInfos;

    // With these gone, a list that is not empty has a positive total, as GetGachaByChance demands.
    std::erase_if(gachaInfos, [](const auto& info) { return info->DropChance() <= 0; });
    GachaInfoList special;
    GachaInfoList ordinary;
    std::ranges::partition_copy(gachaInfos, std::back_inserter(special), std::back_inserter(ordinary),
                                &HasKind<SpecialCategory>);

    GachaInfoList selection;
    // Special cards count towards the whole amount: of 3 cards with 1 special slot, 2 are
    // ordinary. A slot that finds no special card falls to an ordinary one.
    while (std::ssize(selection) < specialAmount && !special.empty())
        selection.push_back(TakeByChance(special));
    while (std::ssize(selection) < selectionAmount && !ordinary.empty()) {
        selection.push_back(TakeByChance(ordinary));
        // Dropping the rivals can empty the list, which ends the loop with fewer cards than asked
        // for. The special cards chosen above take no part in this test.
        std::erase_if(ordinary, [&](const auto& info) { return ShareGlobalPassive(*selection.back(), *info); });
    }
    return selection;
}

} // namespace game
