/*
 * Exercises what happens when the player gains a level: experience turns into draw requests, a
 * draw opens a card screen that stops time, and the picked card changes units, passives or later
 * draws. Tests either request a draw by event and tap a card, or force a card by its id and skip
 * the screen. The list of picked ids and the time scale are the main things observed. The field
 * has to be entered before any card helper is used, and again after a level is unloaded.
 */
#include "battle/experience/PlayerLevelController.h"

#include "attributes/bag/Attributable.h"
#include "attributes/values/Characteristics.h"
#include "attributes/values/ValueAttributes.h"
#include "battle/board/Cell.h"
#include "battle/passives/PassivesSkillsController.h"
#include "battle/spawning/UnitsController.h"
#include "combat/effects/EffectAttributes.h"
#include "combat/hits/AttackData.h"
#include "combat/statuses/StatusAttributes.h"
#include "economy/gacha/GachaManager.h"
#include "screens/cards/GachaScreen.h"
#include "support/game/BattleTest.h"

namespace game {
namespace {

using testing::ElementsAre;

class LevelUp : public BattleTest {
protected:
    // Fetches both controllers from the loaded field, so the references must be taken anew after
    // the field is loaded again.
    void Enter()
    {
        LoadEmptyField();
        _cards = Find("Cards")->GetComponent<GachaController>();
        _passives = Find<PassivesSkillsController>();
    }

    // Puts a rarity into the event, which makes it a draw from that category and not a general
    // one.
    template <class Rarity>
    void RequestDraw()
    {
        _cards->SetEnabled(true);
        Get<EventsManager>().Fire(OpenGachaRequestEvent{Make<Rarity>()});
    }

    // Waits 1.2 seconds before the tap so that the cards can be tapped, and 0.6 after it so that
    // the screen can close. Both waits go on while the time scale is 0.
    void Pick(std::string_view slot)
    {
        RunSeconds(1.2f);
        Tap(slot);
        RunSeconds(0.6f);
    }

    // The ids come in the order of picking, so a test can ask for the third card with at(2).
    std::vector<std::string> Picks()
    {
        std::vector<std::string> ids;
        std::ranges::transform(Get<GachaManager>().SelectedGachaInfos(), std::back_inserter(ids), &GachaInfo::Id);
        return ids;
    }

    Ref<GachaController> _cards;
    Ref<PassivesSkillsController> _passives;
};

TEST_F(LevelUp, OneGainRaisesSeveralLevelsUpToTheEndOfTheTable)
{
    AddContent("data/levels/level_ups.json", R"({"type": "LevelUpConfig", "_requiredXP": {"0": 10, "1": 20, "2": 30},
                                                 "_fullGachaLevels": {"2": "RareCategory"}})");
    Restart();
    Enter();
    std::vector<std::string> heard;
    EventsManager& events = Get<EventsManager>();
    events.Subscribe<OpenGachaRequestEvent>(&events, [&](const OpenGachaRequestEvent& draw) {
        heard.push_back(draw.isTutorial ? "tutorial draw" : draw.specificRarity ? "rare draw" : "draw");
    });
    events.Subscribe<ExperienceGainedEvent>(&events, [&](const ExperienceGainedEvent& bar) {
        heard.push_back(fmt::format("{}/{}", bar.currentXp, bar.maxXp));
    });

    const Ref<PlayerLevelController> level = Find<PlayerLevelController>();
    level->SetTutorialLevelUp();
    // The 35 points pay 10 for level 1 and 20 for level 2, leaving 5 of the 30 for the next. Both
    // draws are requested before the bar is reported, once, as 5/30.
    level->AddExperience(35);
    // 5 + 99 would pass 30, but the table has no further level, so the bar stops at 30/30 and no
    // draw follows.
    level->AddExperience(99);
    events.Fire<GameLostEvent>();
    // After the loss this point brings neither a draw nor a bar update.
    level->AddExperience(1);
    EXPECT_THAT(heard, ElementsAre("tutorial draw", "rare draw", "5/30", "30/30"));
    EXPECT_EQ(level->CurrentPlayerLevel(), 2);
}

TEST_F(LevelUp, TwoDrawsInOneFrameGiveTwoPicksAndThenTimeRunsAgain)
{
    Restart(SavedGame().With("Hint Key", "-4"));
    Enter();
    // A scale other than 1 before the draw shows that the last pick sets time to 1 and does not
    // bring back 0.1.
    Time::SetScale(0.1f);
    RequestDraw<RareCategory>();
    RequestDraw<RareCategory>();
    Pick("Card 1/Card");
    EXPECT_EQ(Picks().size(), 1u);
    // The second draw is still waiting, so the first pick must not start time again.
    EXPECT_EQ(Time::Scale(), 0);
    Pick("Card 2/Card");
    EXPECT_EQ(Picks().size(), 2u);
    EXPECT_EQ(Time::Scale(), 1);
    Quit();
    // The saved -4 ends as 2 after two picks, which is what counting from zero gives: 0 + 1 + 1.
    EXPECT_EQ(Saves().texts["Hint Key"], "2");
}

TEST_F(LevelUp, ADrawThatOpensWhileTheLastOneClosesKeepsTimeStoppedUntilItsOwnPick)
{
    Enter();
    RequestDraw<RareCategory>();
    RunSeconds(1.2f);
    Tap("Card 1/Card");
    // Requested right after the tap, with none of the wait that Pick would add, so the first
    // screen is still closing. The second that follows is longer than the 0.6 allowed for closing,
    // and time must still be stopped at its end.
    RequestDraw<RareCategory>();
    RunSeconds(1);
    EXPECT_EQ(Time::Scale(), 0);
    Pick("Card 1/Card");
    EXPECT_EQ(Picks().size(), 2u);
    EXPECT_EQ(Time::Scale(), 1);
}

// A draw takes the whole screen and stops time, so it ends a drag under way; the board is as it was for the next one.
TEST_F(LevelUp, ADrawInTheMiddleOfAMergeSendsTheTurretBackAndTheSameDragMergesAfterThePick)
{
    Enter();
    const Ref<Unit> dragged = SpawnUnit("Minigun Turret", "A3");
    const Ref<Unit> twin = SpawnUnit("Minigun Turret", "B3");
    const auto level = [](Ref<Unit> unit) { return unit->GetValueOr<VariablesTag, LevelAttribute>(); };
    Press(PixelOf(CellAt("A3")->Position()));
    SlideTo(PixelOf(CellAt("B3")->Position()));
    RequestDraw<RareCategory>();
    // The finger lifts only once the screen is there. Lifting earlier would drop the turret on its
    // twin and merge the two.
    WaitFor<GachaScreen>();
    Lift();
    EXPECT_EQ(CellAt("A3")->GetUnit(), dragged);
    EXPECT_EQ(level(twin), 1);

    Pick("Card 1/Card");
    EXPECT_EQ(Time::Scale(), 1);
    DragBetween("A3", "B3");
    RunSeconds(0.5f);
    // The unit on the target cell survives a merge and gains the level, while the dragged one
    // leaves its cell.
    EXPECT_EQ(CellAt("A3")->GetUnit(), nullptr);
    EXPECT_EQ(CellAt("B3")->GetUnit(), twin);
    EXPECT_EQ(level(twin), 2);
}

TEST_F(LevelUp, ADwindlingPoolOffersWhatIsLeftAndThenNothing)
{
    // Two cards of one category with an amount of 1, so a card leaves the pool once it is picked.
    AddContent("configs/gacha.json", R"({"type": "GachaConfig",
        "_gachaData": {"Sharpen": "data/cards/global#Sharpen", "Haste": "data/cards/global#Haste"},
        "_gachaInfo": [{"_id": "Sharpen", "_weight": 1, "_amount": 1, "_categories": ["LegendaryCategory"]},
                       {"_id": "Haste", "_weight": 1, "_amount": 1, "_categories": ["LegendaryCategory"]}]})");
    Restart();
    Enter();
    for (std::size_t left = 2; left > 0; --left) {
        RequestDraw<LegendaryCategory>();
        RunSeconds(0.1f);
        // One shine is found for each card on offer: two in the first draw, one in the second.
        EXPECT_EQ(FindAll("Window/Shine").size(), left);
        Pick("Card 1/Card");
    }
    EXPECT_THAT(Picks(), testing::UnorderedElementsAre("Sharpen", "Haste"));

    // With the pool empty, a request must open no screen and must not leave time stopped, since
    // there would be no card to tap.
    RequestDraw<LegendaryCategory>();
    RunSeconds(0.5f);
    EXPECT_EQ(Find<GachaScreen>(), nullptr);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(LevelUp, AMimicsCardIsAppliedWithTheCardThatItBrings)
{
    Enter();
    const Ref<Unit> first = SpawnUnit("Minigun Turret");
    // Read before the card is applied, as the base for the 1.1 that both turrets must show: the
    // one already standing and the one that the card brings.
    const float damage = StatOf<DamageAttribute>(first);
    _cards->ForceGacha("Mimic's Hoard");
    RunSeconds(0.5f);

    EXPECT_THAT(Picks(), ElementsAre("Mimic's Hoard", "Minigun Turret"));
    ASSERT_EQ(Find<UnitsController>()->SpawnedUnits().size(), 2u);
    for (const Ref<Unit>& turret : Find<UnitsController>()->SpawnedUnits())
        EXPECT_FLOAT_EQ(StatOf<DamageAttribute>(turret), damage * 1.1f);

    RequestDraw<MysteryCategory>();
    WaitFor<MimicGachaScreen>();
    Pick("Card 3/Card");
    // Two ids are already listed from the forced card, so index 2 is the card just tapped.
    EXPECT_THAT(Picks().at(2), testing::StartsWith("Mimic's"));
}

TEST_F(LevelUp, PlusCardsRaiseEveryRageAndSkillByOneLevel)
{
    Enter();
    for (const char* card : {"Katana Boy", "Fan Of Blades 1", "Rage Plus", "Skill Plus"}) {
        _cards->ForceGacha(card);
        RunSeconds(0.5f);
    }
    EXPECT_THAT(Picks(), testing::IsSupersetOf({"Rage Katana Boy 2", "Fan Of Blades 2"}));
    // Together with the check above, this pins the raise at exactly one level: 1 becomes 2, and
    // nothing reaches 3.
    EXPECT_THAT(Picks(), testing::Each(testing::Not(testing::EndsWith("3"))));
}

TEST_F(LevelUp, PassivesKeepTheirHighestValueAndWaveBonusesGrow)
{
    Enter();
    Get<EventsManager>().Fire<WaveStartedEvent>();
    // The strikes come out of order on purpose. The 2 after the 3 must not lower the value.
    for (const char* card : {"First Strike 1", "First Strike 3", "First Strike 2", "Veterans"})
        _cards->ForceGacha(card);
    Get<EventsManager>().Fire<WaveStartedEvent>();

    EXPECT_EQ(_passives->GetMultiplier<FirstStrikeAttribute>(), 150);
    // Further down, the same card gives 15 when no wave has started since. Here one wave started
    // after it, so the bonus has grown by 5.
    EXPECT_EQ(_passives->GetMultiplier<WaveHeroDamageAttribute>(), 20);
    EXPECT_EQ(_passives->GetMultiplier<WaveSkillDamageAttribute>(), 0);
    EXPECT_EQ(_passives->WaveCount(), 2);

    UnloadLevel();
    Enter();
    _cards->ForceGacha("Veterans");
    // Loading the field again starts with fresh passives, so nothing from the first battle may
    // remain.
    EXPECT_EQ(_passives->GetMultiplier<FirstStrikeAttribute>(), 0);
    EXPECT_EQ(_passives->GetMultiplier<WaveHeroDamageAttribute>(), 15);
}

TEST_F(LevelUp, HeroHitsFinishTheWeakAndSlowTheirShare)
{
    Enter();
    _cards->ForceGacha("Finishing Strike 1");
    _cards->ForceGacha("Chilling Hits 1");

    // With a maximum of 200, a health of 30 is 15 percent and still counts as weak, while 31 does
    // not. A boss survives even at 1.
    for (const auto [health, isBoss, dies] :
         {std::tuple(30.0f, false, true), {31.0f, false, false}, {1.0f, true, false}}) {
        const auto target = Make<AttributableContainer>();
        const Ref<HealthAttribute> own = target->InsertAttribute<CharacteristicsTag, HealthAttribute>();
        own->SetMaxValue(200);
        own->SetValue(health);
        if (isBoss)
            target->AddAttribute<EffectsTag, BossEffectAttribute>();
        _passives->TryFinishingStrike(*target);
        EXPECT_EQ((target->ContainAttribute<EffectsTag, DeathAttribute>()), dies) << health;
    }

    int slowed = 0;
    for (int i = 0; i < 1000; ++i) {
        const auto hit = Make<AttackData>();
        _passives->TrySlowdown(*hit);
        slowed += hit->ContainAttribute<StatusesTag, SlowdownStatusAttribute>();
    }
    // Accepts 210 to 310 slowed hits out of 1000, around an expected share of 26 percent. The
    // width leaves room for chance.
    EXPECT_NEAR(slowed, 260, 50);
}

} // namespace
} // namespace game
