/*
 * Checks the screens that lie over a battle: the HUD with its hand of cards, the pause overview of
 * picked cards, and the health labels that follow units. Tests fire battle events or call the
 * managers, run frames so that the screens can catch up, and then read texts, fill amounts and
 * boxes on the screen. Much of the layout is checked by relations, such as a label staying below
 * the HUD or returning to its old offset, so units and the camera are moved and put back. Showing
 * a screen and initializing it are separate steps, and several tests depend on the difference.
 */
#include "attributes/operations/OperationInfo.h"
#include "attributes/values/Characteristics.h"
#include "battle/board/CellsController.h"
#include "battle/events/GameEvents.h"
#include "battle/levels/LevelsManager.h"
#include "battle/spawning/UnitsController.h"
#include "combat/damage/DamageReceivers.h"
#include "combat/effects/EffectAttributes.h"
#include "combat/hits/AttackData.h"
#include "economy/gacha/GachaManager.h"
#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/InterfaceSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/Constants.h"
#include "interface/elements/UiManager.h"
#include "screens/health/HealthViews.h"
#include "screens/hud/ExtraUnitContainer.h"
#include "screens/hud/GameplayScreen.h"
#include "screens/hud/HandLayout.h"
#include "screens/pause/PauseCells.h"
#include "screens/pause/PauseScreen.h"
#include "screens/pause/PickSummary.h"
#include "support/game/BattleTest.h"
#include "support/game/MenuGame.h"
#include "support/game/TouchPlayer.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

class BattleScreens : public BattleTest {
protected:
    // The level number matters: the HUD is expected to show it as "Level 12".
    BattleScreens() { LoadEmptyField(12); }

    Ref<GameplayScreen> ShowHud() { return Await(Get<UiManager>().ShowUiElement<GameplayScreen>(5)); }

    template <class T>
    void Fire(const T& event = {})
    {
        Get<EventsManager>().Fire(event);
    }

    void Pick(const std::vector<std::string>& ids)
    {
        // A failed assertion leaves this helper but not the test that called it, so a refused pick
        // is named here and the test goes on.
        for (const std::string& id : ids)
            ASSERT_TRUE(Get<GachaManager>().TrySelect(id)) << id;
    }

    /// The ids of the cards in a grid's cells, with "" for an empty one.
    template <class Cell>
    std::vector<std::string> Grid() const
    {
        std::vector<std::string> ids;
        // Call this with the overview open, since the cells are looked up under its screen. Their
        // order in the hierarchy is the order of the result.
        for (const Ref<Cell>& cell : Find<PauseScreen>()->GetComponentsInChildren<Cell>())
            ids.push_back(cell->LastData() ? Cast<GachaData>(cell->LastData())->Id() : "");
        return ids;
    }

    // Hands the damage straight to the receiver without any attack in the field, so the amount is
    // exact and arrives at once.
    static void Hit(Ref<Unit> unit, float damage, bool isRage = false)
    {
        const auto hit = Make<AttackData>();
        hit->SetDamage(damage);
        if (isRage)
            hit->AddAttribute<EffectsTag, RageDamageEffectAttribute>();
        unit->GetComponent<SimpleDamageReceiver>()->ReceiveDamage(hit);
    }
};

TEST_F(BattleScreens, TheHudNamesEveryLevelButTheFirstBattle)
{
    const Ref<GameplayScreen> hud = ShowHud();
    hud->Initialize();
    EXPECT_TRUE(IsVisible("Stage"));
    EXPECT_EQ(Find<Text>("Stage")->GetText(), "Level 12");

    // The first battle belongs to the tutorial sequence and has no level label. Picking a level by
    // its total number below leaves that sequence, and the label returns.
    Get<LevelsManager>().SelectSequence(Constants::TutorialSequence, false);
    hud->Initialize();
    EXPECT_FALSE(IsVisible("Stage"));
    EXPECT_EQ(Find<Text>("Experience/Level/Label")->GetText(), "lvl. 0");

    Get<LevelsManager>().SelectLevelFromTotalLevel(3);
    hud->Initialize();
    EXPECT_TRUE(IsVisible("Stage"));
    EXPECT_EQ(Find<Text>("Stage")->GetText(), "Level 3");
}

TEST_F(BattleScreens, TheHudCountsWhileHiddenAndStartsAfreshWithTheNextBattle)
{
    const Ref<GameplayScreen> hud = ShowHud();
    hud->Initialize();
    const Ref<Image> experience = Find<Image>("Experience/Fill");
    Fire(ExperienceGainedEvent{8, 10});
    RunSeconds(1.1f);
    // 8 of 10 experience fills 0.8 of the bar. While the HUD is hidden, 1 of 20 must still bring
    // it to 0.05.
    EXPECT_FLOAT_EQ(experience->FillAmount(), 0.8f);
    EXPECT_EQ(TextOf("Time"), "00:01");

    Get<UiManager>().HideUiElement(hud);
    Fire<LevelUpEvent>();
    Fire<WaveStartedEvent>();
    Fire(ExperienceGainedEvent{1, 20});
    for (int i = 0; i < 8; ++i)
        Fire(ExtraUnitAddedEvent{"Minigun Turret"});
    Fire(ExtraUnitRemovedEvent{"Minigun Turret"});
    EXPECT_FLOAT_EQ(experience->FillAmount(), 0.05f);
    // Shown twice in one frame, it still deals the hand once.
    Get<UiManager>().HideUiElement(ShowHud());
    ShowHud();
    RunSeconds(0.3f);
    EXPECT_EQ(TextOf("Experience/Level"), "lvl. 1");
    EXPECT_THAT(TextOf("Wave/Count"), testing::StartsWith("1/"));
    // A reference to the hand's own list: after the release below, index 3 names the card that has
    // moved up into the gap.
    const auto& cards = hud->GetHandLayout()->Cards();
    ASSERT_EQ(cards.size(), 7);
    // Both positions fit a hand spread evenly over a width of 860 around the centre. Seven cards
    // stand 860 / 6 apart, starting at -430. Six stand 860 / 5 = 172 apart, so the fourth is at
    // -430 + 3 * 172 = 86.
    EXPECT_NEAR(RectOf(*cards.front()).AnchoredPosition().x, -430, 0.01f);
    cards[3]->Release();
    RunSeconds(0.6f);
    EXPECT_NEAR(RectOf(*cards[3]).AnchoredPosition().x, 86, 0.01f);

    Get<UiManager>().HideUiElement(hud);
    // Showing the HUD again kept its counts earlier in this test. It is Initialize that starts it
    // afresh, with level, clock and hand all cleared.
    ShowHud()->Initialize();
    RunSeconds(0.3f);
    EXPECT_EQ(TextOf("Experience/Level"), "lvl. 0");
    EXPECT_EQ(TextOf("Time"), "00:00");
    EXPECT_FALSE(Find<ExtraUnitContainer>());
}

TEST_F(BattleScreens, TheHudLetsPressesThroughToEveryCellOfTheBoard)
{
    ShowHud();
    EXPECT_TRUE(TouchPlayer(*this).TapBlocker());
    EXPECT_FALSE(TouchPlayer(*this).TapBlocker()) << "the first tap has chosen one";
    for (const Ref<Cell>& cell : Find<CellsController>()->Cells()) {
        // A point towards the near edge of the cell, away from its middle. An empty raycast means
        // that no interface element would catch a press there.
        const Vector2 nearEdge = PixelOf(cell->Position() - kForward * 0.75f);
        EXPECT_TRUE(GetSystem<InterfaceSystem>().Raycast(nearEdge).empty()) << cell->ObjectName();
    }
}

TEST_F(BattleScreens, TheOverviewFoldsPicksIntoCellsAndDropsThoseOfVanishedUnits)
{
    ShowHud();
    SpawnUnit("Minigun Turret", "A3");
    SpawnUnit("Minigun Turret", "B3");
    DragBetween("A3", "B3");
    // Repeated picks share a cell, so Minigun Turret and Sharpen appear once each. Saw 2 takes the
    // place of Saw 1, and Fireball Turret is dropped because no such unit stands on the field.
    Pick({"Fireball Turret", "Sharpen", "Minigun Turret", "Saw 1", "Minigun Turret", "Sharpen", "Saw 2"});
    Tap("Pause");
    RunSeconds(0.2f);
    EXPECT_THAT(Grid<GachaPauseUnitContainer>(), ElementsAre("Minigun Turret", "", "", "", "", "", "", ""));
    EXPECT_THAT(Grid<GachaPauseSkillContainer>(), ElementsAre("Sharpen", "Saw 2", "", "", "", "", "", ""));
    EXPECT_TRUE(IsVisible("Star 2"));
    EXPECT_FALSE(IsVisible("Star 3"));

    // Each bubble stays under the title: over its cell, or under a cell of the top row.
    const Rect page = RectOf(*Find("Page")->GetTransform()).ScreenRect();
    // Read anew on each call, because the one bubble moves to whichever cell is tapped.
    const auto bubble = [&] { return RectOf(*Find("Bubble")->GetTransform()).ScreenRect(); };
    for (const Ref<GachaPauseContainer>& cell :
         std::vector<Ref<GachaPauseContainer>>{Find<GachaPauseUnitContainer>(), Find<GachaPauseSkillContainer>()}) {
        Tap(cell);
        RunFrames(5);
        const Rect tapped = RectOf(*cell).ScreenRect();
        EXPECT_TRUE(bubble().Min().y >= page.Min().y && bubble().Max().y <= page.Max().y) << cell->ObjectName();
        // Screen y grows upwards, so the first half means that the bubble is above the middle of
        // the cell and the second that it is below.
        EXPECT_TRUE(bubble().Min().y > tapped.Center().y || bubble().Max().y < tapped.Center().y);
    }
    const auto sharpen = Get<GachaManager>().GetGachaData("Sharpen");
    // Sharpen was picked twice, and its bubble gives the total of both picks.
    EXPECT_EQ(TextOf("Bubble/Description"), DescribeTotal(*sharpen, 2));
    Tap(Vector2(5, 5));
    EXPECT_FALSE(IsVisible("Bubble"));
}

TEST_F(BattleScreens, TheOverviewGrowsByRowsScrollsToATappedCellAndShrinksAgain)
{
    ShowHud();
    // Nine different skills are one too many for the usual eight cells, so the grid grows by a row
    // of four to twelve.
    Pick({"Saw 1", "Trap 1", "Chakram 1", "Snow Storm 1", "Titan Spear 1", "Poison Flask 1", "Fan Of Blades 1",
          "Sharpen", "Kunai Girl Mastery"});
    Tap("Pause");
    RunSeconds(0.2f);
    const auto cells = Find<PauseScreen>()->GetComponentsInChildren<GachaPauseSkillContainer>();
    ASSERT_EQ(cells.size(), 12);
    const Rect peeping = RectOf(*cells[8]).ScreenRect();
    // The ninth cell opens the third row, and just its upper edge peeps into view. The tap lands 8
    // pixels below that edge, where it can still hit the cell.
    Tap(Vector2(peeping.Center().x, peeping.Max().y - 8));
    RunSeconds(0.5f);
    // The cell has moved up by more than half its height, so the tap scrolled the page as well as
    // opening the bubble.
    EXPECT_GT(RectOf(*cells[8]).ScreenRect().y, peeping.y + peeping.height / 2);
    EXPECT_TRUE(IsVisible("Bubble"));

    Tap("Resume");
    Get<GachaManager>().LoadGacha();
    Tap("Pause");
    // Eight empty strings: the added row has gone along with the picks.
    EXPECT_EQ(Grid<GachaPauseSkillContainer>(), std::vector<std::string>(8));
}

TEST_F(BattleScreens, TheOverviewFillsItsUnitsBeforeItsSkills)
{
    ShowHud();
    const std::vector<std::string> turrets(9, "Minigun Turret");
    // The turrets are spawned as well as picked, since picks of units that are not on the field
    // are left out of the overview.
    for (const std::string& turret : turrets)
        SpawnUnit(turret);
    Pick(turrets);
    Pick({"Sharpen"});

    Tap("Pause");
    int growingFrames = 0;
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames(1);
        // The screen takes some frames to appear, and those before it do not count as growing.
        if (!Find<PauseScreen>())
            continue;
        if (Grid<GachaPauseUnitContainer>().size() == 12)
            break;
        ++growingFrames;
        // As long as the unit grid is short of its twelve cells, no skill may have been dealt.
        EXPECT_EQ(Grid<GachaPauseSkillContainer>().front(), "") << "frame " << frame;
    }
    // Without at least one such frame the check in the loop would never have run, and the order
    // would be unproven.
    EXPECT_GT(growingFrames, 0) << "the unit grid grew at once";
    RunFrames(5);
    EXPECT_EQ(std::ranges::count(Grid<GachaPauseUnitContainer>(), "Minigun Turret"), 9);
    EXPECT_EQ(Grid<GachaPauseSkillContainer>().front(), "Sharpen");
}

TEST_F(BattleScreens, TotalsAddUpTheBonusesOfAllPicks)
{
    // The totals are for two picks. With a passive attribute, -4 and 3 become -8% and +6%, both
    // with a percent sign. Without one, 5 and -2 become 10% and -4: no plus sign, and no percent
    // sign on the second. A card without a bonus keeps its plain description.
    const std::pair<std::string, std::string> cases[] = {
        {R"("PassiveSkillAttribute": {}, "DescriptionBaseBonusAttribute": 10, "DescriptionBonusAttribute": 5)",
         "<size=55>+20%</color></b></size>"},
        {R"("GlobalPassiveAttribute": {}, "DescriptionBonusAttribute": -4, "DescriptionBonusSecondAttribute": 3)",
         "<size=55>-8%/+6%</size></b></color>"},
        {R"("DescriptionBonusAttribute": 5, "DescriptionBonusSecondAttribute": -2)",
         "<size=55>10%/-4</size></b></color>"},
        {R"("DescriptionAttribute": "No bonus.")", "No bonus."},
    };
    for (int i = 0; const auto& [statics, ending] : cases) {
        // Each case gets an address of its own, so that no card loaded for an earlier case can be
        // returned for it.
        const std::string address = fmt::format("test/card{}", ++i);
        AddContent(address + ".json", R"({"type": "GachaData", "_attributes": {"StaticsTag": {)" + statics + "}}}");
        EXPECT_THAT(DescribeTotal(*GetSystem<Assets>().Load<GachaData>(address), 2), EndsWith(ending));
    }
}

TEST_F(BattleScreens, LeavingTheGamePausesARunningBattleOnce)
{
    Application::Current().SetPaused(true);
    Application::Current().SetPaused(false);
    RunSeconds(0.2f);
    // Coming back to the game does not resume the battle; that takes a tap on Resume.
    EXPECT_EQ(Time::Scale(), 0);
    Tap("Resume");
    EXPECT_EQ(Time::Scale(), 1);

    Fire<GameWonEvent>();
    Application::Current().SetPaused(true);
    RunSeconds(0.2f);
    // A battle that has been won is no longer running, so leaving the game does not lay the pause
    // over its result.
    EXPECT_FALSE(Find<PauseScreen>());
}

TEST_F(BattleScreens, HealthShowsWoundsAndRageAndIsFreshOnAReusedEnemy)
{
    const Ref<Unit> brute = SpawnDummy({0, 0, 9}, 200, "Brute");
    const Ref<Text> number = Player()->GetComponentInChildren<HealthAttributeView>()->GetComponentInChildren<Text>();
    const Ref<Text> own = brute->GetComponentInChildren<HealthAttributeView>()->GetComponentInChildren<Text>();
    // Reads the images again on each call. The bar has none while the unit is unhurt, and its
    // second image is the fill.
    const auto bar = [&] { return brute->GetComponentInChildren<HealthBarView>()->GetComponentsInChildren<Image>(); };
    const auto calm = own->Style();
    EXPECT_EQ(number->GetText(), "100/100");
    EXPECT_TRUE(bar().empty());

    Hit(brute, 50, true);
    EXPECT_EQ(own->GetText(), "150");
    // 150 of 200 health is 0.75 of the bar. The rage hit also changes the style of the number,
    // which must be back to normal within 0.4 seconds.
    EXPECT_FLOAT_EQ(bar().at(1)->FillAmount(), 0.75f);
    EXPECT_NE(own->Style(), calm);
    RunSeconds(0.4f);
    EXPECT_EQ(own->Style(), calm);

    Hit(brute, 500);
    EXPECT_EQ(own->GetText(), "");
    RunSeconds(2);
    // The dead unit has been put back for reuse, and the next Brute is the same object. Its labels
    // must therefore have dropped the old wounds.
    ASSERT_EQ(SpawnEnemy("Brute"), brute);
    EXPECT_TRUE(bar().empty());
    EXPECT_EQ(own->GetText(), HealthAttributeView::FormatHealthValue(StatOf<HealthAttribute>(brute)));

    Player()->ApplyOperationInfo(
        OperationInfo::Constant<HealthAttribute>("Talent", OperationType::Multiply, SelectionBehavior::Add, 2));
    // Doubling the maximum of an unhurt player raises the current health along with it.
    EXPECT_EQ(number->GetText(), "200/200");
}

/// The upright box around points on the screen.
Rect Enclosing(const std::vector<Vector2>& pixels)
{
    // Starting from the wrong way round lets the first point set both corners. An empty list would
    // leave the box inverted and infinite, so give it at least one point.
    Vector2 min(kInfinity);
    Vector2 max(-kInfinity);
    for (const Vector2 pixel : pixels) {
        min = glm::min(min, pixel);
        max = glm::max(max, pixel);
    }
    return Rect::FromMinMax(min, max);
}

/// Where the main camera shows a figure's box.
Rect ScreenBoxOf(const Renderer& renderer)
{
    const Bounds bounds = renderer.GetBounds();
    std::vector<Vector2> corners;
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the corner number choose the side on each axis: 5, binary 101, gives
        // (1, -1, 1).
        const Vector3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        corners.emplace_back(Camera::Main()->WorldToScreenPoint(bounds.center + sign * bounds.Extents()));
    }
    return Enclosing(corners);
}

TEST_F(BattleScreens, HealthNearTheTopStaysBelowTheHudUntilItsUnitLeavesTheScreen)
{
    ShowHud()->Initialize();
    // Ends up as the lowest bottom edge of the listed parts, the line that health must not cross.
    float hudBottom = kInfinity;
    for (const char* part : {"Coins", "Wave", "Stage", "Time", "Pause", "Experience", "Experience/Level"})
        hudBottom = std::min(hudBottom, Find<RectTransform>(part)->ScreenRect().y);
    const Ref<Unit> boss = SpawnDummy({0, 0, 3}, 2400, "Boss");
    const RectTransform& health = RectOf(*boss->GetComponentInChildren<HealthBarView>());
    const auto foot = [&] { return PixelOf(boss->GetTransform()->Position()); };
    const auto place = [&](float z) {
        boss->GetTransform()->SetPosition({0, 0, z});
        // The label follows its unit when frames run, so it cannot be measured straight after the
        // move.
        RunFrames();
        std::vector<Vector2> corners;
        for (const RectTransform* part : health.ActiveChildRects())
            corners.insert(corners.end(), {part->ScreenRect().Min(), part->ScreenRect().Max()});
        return Enclosing(corners);
    };
    // The offset between label and foot where nothing pushes the label. The end of the test
    // compares with it.
    const Vector2 standing = place(3).Center() - foot();

    // These depths bring the boss up to the HUD. The label has to stay below it, yet never sink
    // beneath the unit's foot.
    for (const float z : {7.0f, 7.6f, 8.5f, 9.4f}) {
        const Rect box = place(z);
        EXPECT_LE(box.Max().y, hudBottom) << z;
        EXPECT_GE(box.Center().y, foot().y) << z;
    }
    // Past the band the unit is out of sight, and its health goes with it.
    EXPECT_GE(place(11).Center().y, foot().y);
    // Back in the clear the label has its old offset, so being held down leaves no shift behind.
    const Vector2 back = place(3).Center() - foot();
    EXPECT_NEAR(back.x, standing.x, 0.01f);
    EXPECT_NEAR(back.y, standing.y, 0.01f);
}

/// The screen box of every shown part of a label, its parts' parts too.
Rect ShownBoxOf(const RectTransform& label)
{
    std::vector<Vector2> corners;
    // The label's own rect is left out: what counts is the shown parts, which may be wider or
    // narrower than it.
    std::vector<RectTransform*> parts = label.ActiveChildRects();
    while (!parts.empty()) {
        const RectTransform* part = parts.back();
        parts.pop_back();
        corners.insert(corners.end(), {part->ScreenRect().Min(), part->ScreenRect().Max()});
        std::ranges::copy(part->ActiveChildRects(), std::back_inserter(parts));
    }
    return Enclosing(corners);
}

TEST_F(BattleScreens, HealthAtASideOfTheScreenStaysOnItUntilItsUnitLeaves)
{
    ShowHud()->Initialize();
    const Ref<Unit> boss = SpawnDummy({0, 0, -2}, 2400, "Boss");
    const RectTransform& health = RectOf(*boss->GetComponentInChildren<HealthBarView>());
    const auto foot = [&] { return PixelOf(boss->GetTransform()->Position()); };
    const auto place = [&](float x) {
        boss->GetTransform()->SetPosition({x, 0, -2});
        RunFrames();
        return ShownBoxOf(health);
    };
    const Vector2 standing = place(0).Center() - foot();

    // The road runs down the left side at x = -4.3, and a boss sways beyond it.
    for (const float x : {-4.3f, -4.9f, 4.3f, 4.9f}) {
        const Rect box = place(x);
        EXPECT_GE(box.Min().x, 0) << x;
        EXPECT_LE(box.Max().x, static_cast<float>(Screen::Width())) << x;
        // Staying on the screen is not enough: the foot must still lie between the box's left and
        // right edges, so that the label is seen to belong to its unit.
        EXPECT_GT(box.Max().x, foot().x) << x;
        EXPECT_LT(box.Min().x, foot().x) << x;
    }
    // Out here the unit has left the screen, and the label is no longer held at the side: its box
    // must reach the foot again, give or take half a pixel.
    for (const float x : {-6.5f, 6.5f}) {
        const Rect box = place(x);
        EXPECT_LE(box.Min().x, foot().x + 0.5f) << x;
        EXPECT_GE(box.Max().x, foot().x - 0.5f) << x;
    }
    const Vector2 back = place(0).Center() - foot();
    EXPECT_NEAR(back.x, standing.x, 0.01f);
    EXPECT_NEAR(back.y, standing.y, 0.01f);
}

TEST_F(BattleScreens, HealthAtASideFollowsTheCameraAndItsLens)
{
    ShowHud()->Initialize();
    const Ref<Unit> boss = SpawnDummy({0, 0, -2}, 2400, "Boss");
    const RectTransform& health = RectOf(*boss->GetComponentInChildren<HealthBarView>());
    const auto offset = [&] {
        RunFrames();
        return ShownBoxOf(health).Center() - PixelOf(boss->GetTransform()->Position());
    };
    const Vector2 standing = offset();
    Camera& camera = *Camera::Main();

    // Over a unit at a side, with the camera gone along with it, a label stands as it does in the middle.
    boss->GetTransform()->SetPosition({4.9f, 0, -2});
    // Camera and unit have moved by the same 4.9, so on the screen the unit is in the middle
    // again. A label placed by the unit's position in the world would be pushed aside here.
    camera.GetTransform()->Translate({4.9f, 0, 0});
    const Vector2 followed = offset();
    EXPECT_NEAR(followed.x, standing.x, 0.01f);
    EXPECT_NEAR(followed.y, standing.y, 0.01f);

    // Zoomed in twice over, a unit halfway to the side is shown at the side.
    camera.GetTransform()->Translate({-4.9f, 0, 0});
    boss->GetTransform()->SetPosition({2.45f, 0, -2});
    // Zooming in twice over halves the orthographic size. With perspective it halves the tangent
    // of half the angle and not the angle: 60 degrees become about 32.2, not 30.
    if (camera.IsOrthographic())
        camera.SetOrthographicSize(camera.OrthographicSize() / 2);
    else
        camera.SetFieldOfView(2 * std::atan(std::tan(camera.FieldOfView() * kDegToRad / 2) / 2) / kDegToRad);
    RunFrames();
    EXPECT_LE(ShownBoxOf(health).Max().x, static_cast<float>(Screen::Width()) + 0.5f);
}

// Labels are drawn over the field, so one low on a blocker would be drawn over the head of whoever stands before it.
TEST(HealthNumber, OfABlockerStandsClearOfEveryUnitInFrontOfIt)
{
    for (const char* id : {"Katana Boy", "Kunai Girl", "Cowboy Girl", "Minigun Turret", "Mortar Turret",
                           "Fireball Turret", "Lightning Turret", "Rocket Turret", "Chainsaw Turret"}) {
        // A new battle for each unit, so that A2 is free and the blocker on A1 is untouched.
        BattleGame game;
        game.LoadEmptyField(3);
        const Ref<Unit> unit = game.SpawnUnit(id, "A2");
        const Ref<HostableUnit> blocker = game.CellAt("A1")->GetUnit();
        ASSERT_TRUE(blocker);
        const Ref<Text> number = blocker->GetComponentInChildren<HealthAttributeView>()->GetComponentInChildren<Text>();
        // The figure's parts are checked one by one, since one box around them all would also
        // cover the gaps between them.
        for (const Ref<MeshRenderer>& figure : unit->GetComponentsInChildren<MeshRenderer>())
            EXPECT_FALSE(RectOf(*number).ScreenRect().Overlaps(ScreenBoxOf(*figure)))
                << id << ": " << figure->GetGameObject()->Path();
    }
}

TEST(HealthNumber, IsRoundedUpAndShortenedFromAThousand)
{
    // The value before rounding decides on the short form: 999.4 becomes 1000, still written out.
    // From a thousand on there is one decimal, and halves go to the even digit, so 1050 gives 1.0k
    // but 1150 gives 1.2k.
    const std::pair<float, const char*> cases[] = {{12.2f, "13"},  {999.4f, "1000"}, {1000, "1.0k"},
                                                   {1050, "1.0k"}, {1150, "1.2k"},   {99999, "100.0k"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(HealthAttributeView::FormatHealthValue(value), text);
}

TEST(PauseScreen, ADoubleTapOnLeaveLoadsTheMenuOnce)
{
    MenuGame game(SavedGame::AfterTutorial());
    game.WaitForMenu();
    game.StartBattle();
    TouchPlayer(game).PlayFor(4);
    game.Tap("Pause");
    game.Tap("Buttons/Home");
    const Ref<Interactable> leave = game.Find<Interactable>("Leave");
    leave->PointerClick({});
    // No frame runs between the clicks, so the second arrives before the first can have taken the
    // button away.
    leave->PointerClick({});
    game.WaitForMenu();
    // Gives a second load of the menu time to show itself as another Home Panel.
    game.RunSeconds(1);

    EXPECT_EQ(game.FindAll("Home Panel").size(), 1);
    EXPECT_FALSE(game.Find<GameplayScreen>());
    // The pause had stopped time, and leaving from it must set time going again for the menu.
    EXPECT_EQ(Time::Scale(), 1);
}

} // namespace
} // namespace game
