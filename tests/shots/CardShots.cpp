/*
 * Saves pictures of card screens opened directly with a fixed set of cards, so that no random draw
 * decides what is seen.
 */
#include "economy/gacha/GachaManager.h"
#include "interface/elements/UiManager.h"
#include "screens/cards/GachaScreen.h"
#include "support/game/BattleTest.h"

namespace game {
namespace {

template <class Screen>
void ShootOffer(const std::string& name, const std::vector<std::string>& picked,
                const std::vector<std::string>& offered)
{
    BattleGame game({}, {.draws = true});
    game.LoadEmptyField();
    GachaManager& pool = game.Get<GachaManager>();
    // Earlier picks come before the offer is put together, so Sharpen, taken twice, is offered as
    // a card already held.
    for (const std::string& id : picked)
        pool.TrySelect(id);

    GachaInfoList cards;
    for (const std::string& id : offered)
        cards.push_back(pool.GetBaseInfo(id));
    game.Await(game.Get<UiManager>().ShowUiElement<Screen>(9))->Initialize(cards);
    // Gives the screen time to finish its entrance.
    game.RunSeconds(1.5f);
    game.SaveShot(name);
}

TEST(Shots, CardChoice)
{
    ShootOffer<GachaScreen>("cards", {"Sharpen", "Sharpen"},
                            {"More Skill, Less Attack", "Kunai Girl Mastery", "Sharpen"});
}

TEST(Shots, MimicCards)
{
    ShootOffer<MimicGachaScreen>("cards-mimic", {}, {"Mimic's Hoard", "Mimic's Eye", "Mimic's Hunger"});
}

} // namespace
} // namespace game
