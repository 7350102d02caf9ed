/*
 * Drives the development program from its main menu, through its sample scenes and its cheat
 * buttons, and checks what each of them brings about. One table pairs a sample's name with a check
 * function, and VisitEverySample opens each sample, runs its check and returns to the menu. The
 * same walk serves a plain run and a run that saves pictures; a flag in DevGame decides whether
 * Shot does anything. Further tests cover the cheats from menu to wiped saves, the absence of
 * these buttons in the players' program, and deliveries of planks that must wait or that go wrong.
 */
#include "attributes/values/Characteristics.h"
#include "attributes/values/ContractAttributes.h"
#include "battle/experience/PlayerLevelController.h"
#include "battle/units/Unit.h"
#include "combat/effects/GameplayAttributes.h"
#include "devtools/cheats/CheatScreen.h"
#include "devtools/samples/EconomyTesters.h"
#include "economy/interplay/DiscoverySpace.h"
#include "economy/inventories/InventoriesManager.h"
#include "economy/items/ItemData.h"
#include "economy/items/ItemsManager.h"
#include "economy/items/MonoItemsContainer.h"
#include "engine/input/Input.h"
#include "engine/storage/FolderLock.h"
#include "interface/effects/TextTyper.h"
#include "interface/views/DataContainers.h"
#include "presentation/destroyables/Destroyables.h"
#include "presentation/markers/MarkersController.h"
#include "screens/cards/GachaScreen.h"
#include "screens/results/ResultScreens.h"
#include "screens/startup/GenderSelectionScreen.h"
#include "screens/startup/LoadingScreen.h"
#include "screens/unlock/UnlockScreen.h"
#include "support/game/MenuGame.h"
#include "support/game/TouchPlayer.h"

namespace game {
namespace {

/// The development program, at its main menu.
class DevGame : public MenuGame {
public:
    // The one flag turns on both drawing and the saving of shots, so a run without shots doesn't
    // draw.
    explicit DevGame(bool takesShots = false)
        : MenuGame(SavedGame::AfterTutorial(), {.draws = takesShots}), _takesShots(takesShots)
    {
        // Replaces the loader scene by the development one. The restart has to follow, since the
        // base class has set up the game before this content is added.
        AddContent("scenes/loader.json", R"({"extends": "dev/loader"})");
        Restart();
        WaitForMenu();
    }

    void Cheat(std::initializer_list<std::string> buttons)
    {
        // The screen may still be open from the call before: Cheat({"Add Coins"}) followed by
        // Cheat({"Close"}) works on one and the same screen.
        if (!Find<CheatScreen>())
            Tap("Cheats");
        for (const std::string& button : buttons)
            Tap("Content/Window/" + button);
        RunSeconds(0.6f);
    }

    void OpenSample(const std::string& name)
    {
        // The list is still there on return from a sample, so it is opened just for the first one.
        if (FindAll("Sample List").empty())
            Tap("Samples");
        Tap("Sample List/" + name);
        WaitFor("Bar/Back");
        // The sample's bar can be there while the loading screen is, so both waits are needed
        // before a check starts to tap.
        RunUntil([this] { return !Find<LoadingScreen>(); }, "the loading screen to go");
    }

    void Shot(const std::string& name)
    {
        if (_takesShots)
            SaveShot("dev_" + name);
    }

    /// Until an object with that in its name is active.
    void WaitForCopyOf(std::string_view name)
    {
        RunUntil(
            [&] {
                return std::ranges::any_of(GetSystem<Scenes>().FindComponents<Transform>(), [&](Ref<Transform> object) {
                    return object->GetGameObject()->Name().find(name) != std::string::npos;
                });
            },
            name);
    }

    int PlanksOf(std::string_view holder) const { return Find<MonoItemsContainer>(holder)->GetItemAmount("Plank"); }
    // Moves the player there at once, without a walk, so a delivery can start without waiting for
    // a stop.
    void StandAt(std::string_view place)
    {
        Find("Player")->GetTransform()->SetPosition(Find(place)->GetTransform()->Position());
    }

private:
    bool _takesShots;
};

// Two objects break in each round. After the second round four shattered ones are there (2 + 2),
// but the gallery must hold two destroyables again and not pile them up.
void Breakables(DevGame& game)
{
    game.RunUntil([&] { return game.FindAll("Shattered").size() == 2; }, "both to break");
    game.RunSeconds(0.2f);
    game.Shot("breakables");
    game.RunUntil([&] { return game.FindAll("Shattered").size() == 4; }, "the next round");
    EXPECT_EQ(game.Find("Gallery")->GetComponentsInChildren<DestroyableObject>().size(), 2u);
}

// A fallen character shows as an active "Twin", so the count drops from 2 to 1 when one gets up
// and the other stays down.
void Ragdolls(DevGame& game)
{
    game.RunUntil([&] { return game.FindAll("Twin").size() == 2; }, "both to fall");
    game.RunSeconds(0.5f);
    game.Shot("ragdolls");
    game.RunUntil([&] { return game.FindAll("Twin").size() == 1; }, "one to get up");
}

void Guards(DevGame& game)
{
    game.WaitFor("Twin");
    EXPECT_GT(game.Find("Patrol")->GetTransform()->Position().z, -6) << "it answers the sentry's alarm";
    game.Shot("guards");
}

void Devices(DevGame& game)
{
    game.Tap("Controls/Use");
    game.WaitFor("Friend/Beam");
    game.WaitForCopyOf("mortar_shell");
    game.RunSeconds(0.4f);
    game.Shot("devices");
    game.WaitForCopyOf("poison_flask");
    game.Tap("Controls/Map");
    game.WaitFor("Friend/Map");
    // The map takes the place of the beam, so the two must not show together.
    EXPECT_THAT(game.FindAll("Friend/Beam"), testing::IsEmpty());
}

void Melee(DevGame& game)
{
    EXPECT_EQ((game.Find<Unit>("Duellist")->GetValueOr<CharacteristicsTag, HealthAttribute>()), 100 + 20 + 50);
    // A single swing has to bring about the three things waited for below. Each wait looks for an
    // object that is active at that moment, so it also passes if the object came earlier and is
    // still there.
    game.Tap("Swing");
    game.WaitFor("Twin");
    game.WaitFor("Shattered");
    game.WaitForCopyOf("Parcel");
    game.RunSeconds(0.2f);
    game.Shot("melee");
}

// Follows 20 planks. The first site takes 10 in batches of 4, 4 and 2, which leaves the player 10.
// The second site is left after two more batches, so 10 - 8 = 2 planks stay with the player.
void Deliveries(DevGame& game)
{
    game.StandAt("Second Site");
    game.RunSeconds(1);
    EXPECT_EQ(game.PlanksOf("Player"), 20) << "the second site is not open yet";

    game.StandAt("First Site");
    // The amounts are compared for equality, so each step has to be seen on its own. Batches that
    // landed together would skip a number, and the wait would fail.
    for (const int delivered : {4, 8, 10})
        game.RunUntil([&] { return game.PlanksOf("First Site") == delivered; }, "a batch");
    EXPECT_TRUE(game.Find<DiscoverySpace>("First Site")->IsActive());

    game.StandAt("Second Site");
    // Planks leave the player before they reach the site. This waits for the departure, so that
    // the player can walk off while planks are still in the air.
    game.RunUntil([&] { return game.PlanksOf("Player") == 2; }, "two batches to leave");
    game.RunSeconds(0.15f);
    game.Shot("deliveries");
    game.StandAt("Yard");
    game.RunSeconds(2);
    EXPECT_EQ(game.PlanksOf("Second Site"), 8) << "leaving stops all but the batches in the air";
    EXPECT_EQ(game.PlanksOf("Player"), 2);
}

void Pointers(DevGame& game)
{
    const auto markers = game.Find<Markers::MarkersController>();
    EXPECT_EQ(markers->MarkersCount(), 2);
    game.Shot("markers");
    // Holding the key moves the view until the chest is outside it and gets a marker, 2 + 1 = 3.
    // The key has to be released afterwards, or it would stay down for the samples that follow.
    GetSystem<Input>().ReportKey(Key::Right, true);
    game.RunUntil([&] { return markers->MarkersCount() == 3; }, "the chest to leave the view");
    GetSystem<Input>().ReportKey(Key::Right, false);
}

void Wallet(DevGame& game)
{
    EXPECT_TRUE(game.Find<DataContainerSlot>("Slot 12")->ContainedView());
    EXPECT_FALSE(game.Find<CasesDropTester>()->DropCandidates().empty());
    // Read before the taps, so the check doesn't depend on what the wallet held: 50 earned and 20
    // spent make 30 more.
    const int coins = game.Balance("Coins");
    game.Tap("Earn");
    game.RunSeconds(0.6f);
    game.Shot("wallet");
    game.Tap("Spend");
    EXPECT_EQ(game.Balance("Coins"), coins + 50 - 20);
}

void Wardrobe(DevGame& game)
{
    game.Tap("Controls/Marble");
    const Ref<Transform> pedestal = game.WaitFor("Spawn Point/Marble")->GetTransform();
    const Vector3 facing = pedestal->Forward();
    game.Drag("Frame/Preview", game.Aim("Frame/Preview") + Vector2(80, 0));
    // Compares two directions of length 1, so a distance of 0.1 means a turn of about 6 degrees.
    EXPECT_GT(Distance(pedestal->Forward(), facing), 0.1f);
    game.Shot("wardrobe");
}

void Widgets(DevGame& game)
{
    game.Tap("Right Tab");
    game.Tap("Type");
    game.RunSeconds(0.8f);
    EXPECT_EQ(game.TextOf("Left Tab"), "Off");
    EXPECT_EQ(game.TextOf("Right Tab"), "On");
    // The text must still be running after 0.8 seconds, which also puts the picture in the middle
    // of the typing.
    EXPECT_TRUE(game.Find<TextTyper>()->IsTyping());
    game.Shot("widgets");
}

void Showcase(DevGame& game)
{
    game.RunSeconds(2);
    EXPECT_LT(game.Find("Caterpillar")->GetTransform()->Child(0)->Position().y, 2) << "it falls";
    game.Shot("showcase");
}

void Kit(DevGame& game)
{
    EXPECT_TRUE(game.IsVisible("Canvas/Sample"));
    game.Shot("kit");
}

// Leaves the sample list open at the end, which is why the shots test closes it before it taps the
// cheats.
void VisitEverySample(DevGame& game)
{
    const std::vector<std::pair<std::string, void (*)(DevGame&)>> samples{
        {"Breakables", Breakables}, {"Ragdolls", Ragdolls},     {"Guards", Guards},     {"Devices", Devices},
        {"Melee", Melee},           {"Deliveries", Deliveries}, {"Markers", Pointers},  {"Wallet", Wallet},
        {"Wardrobe", Wardrobe},     {"Widgets", Widgets},       {"Showcase", Showcase}, {"Kit", Kit}};

    game.Shot("menu");
    game.Tap("Samples");
    game.RunFrames();
    game.Shot("samples");
    // A sample that is added to the list without a check in the table above, or the other way
    // round, fails here.
    ASSERT_EQ(game.Find("Sample List/Page")->Children().size(), samples.size());
    for (const auto& [name, check] : samples) {
        SCOPED_TRACE(name);
        game.OpenSample(name);
        // An exception in one check is recorded as a failure, and the loop still goes back to the
        // menu for the next sample.
        EXPECT_NO_THROW(check(game));
        game.Tap("Bar/Back");
        game.WaitForMenu();
        EXPECT_FALSE(game.Find<Unit>()) << "it was left behind";
    }
}

TEST(Playthrough, EverySampleSceneRuns)
{
    DevGame game;
    VisitEverySample(game);
}

TEST(Shots, Development)
{
    DevGame game(true);
    VisitEverySample(game);
    game.Tap("Sample List/Close");
    game.Cheat({"Speed 3"});
    game.Shot("cheats");
    // Puts the speed back to 1 before the battle, which would otherwise run at 3.
    game.Cheat({"Speed 1", "Close"});
    game.StartBattle();
    TouchPlayer(game).PlayFor(6);
    game.Shot("hud");
}

TEST(Playthrough, CheatsDoWhatTheySay)
{
    DevGame game;
    int icons = 0;
    auto& inventories = game.Get<InventoriesManager>();
    // Counts the events for added items. The balances change at once, but the events are held back
    // until the cheat screen closes: 0 before it and 20 after it.
    inventories.OnItemAddedPosition.Subscribe(&inventories, [&] { ++icons; });
    game.Cheat({"Win", "Level Up", "Add Coins", "Add Tokens"});
    EXPECT_TRUE(game.Find<CheatScreen>()) << "there is no battle to win";
    EXPECT_EQ(game.Balance("Coins"), 200);
    EXPECT_EQ(game.Balance("Token"), 200);
    EXPECT_EQ(icons, 0);
    game.Cheat({"Close"});
    EXPECT_EQ(icons, 20);

    game.StartBattle();
    TouchPlayer player(game);
    player.PlayFor(6);
    game.Cheat({"Speed 3"});
    // Time stands still while the cheat screen is open. A chosen speed shows in the text and locks
    // its button, but takes hold when the screen closes.
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(game.TextOf("Speeds"), "Previous TimeScale: 1.0\nSelected TimeScale: 3.0");
    EXPECT_EQ(game.Find<Button>("Speed 3")->GetButtonState(), ButtonState::Lock);
    EXPECT_EQ(game.Find<Button>("Speed 1")->GetButtonState(), ButtonState::Active);
    game.Cheat({"Close"});
    EXPECT_EQ(Time::Scale(), 3);

    const int level = game.Find<PlayerLevelController>()->CurrentPlayerLevel();
    // Speed 0 is chosen here without a "Close". The pick must bring back 3, the speed that was
    // running before this screen opened, and not 0.
    game.Cheat({"Speed 0", "Level Up"});
    game.WaitFor<GachaScreen>();
    EXPECT_EQ(game.Find<PlayerLevelController>()->CurrentPlayerLevel(), level + 1);
    player.PickCard();
    game.RunUntil([] { return Time::Scale() == 3; }, "the speed of before the cheat");

    game.Cheat({"Win"});
    // A win resets the speed, so the result screen doesn't run at 3.
    EXPECT_EQ(Time::Scale(), 1);
    game.WaitFor<WinScreen>();
    game.LeaveResult();
    // The number of unlock screens isn't fixed here, so they are claimed until none is left. The
    // second of waiting gives the next one time to show up.
    while (game.Find<UnlockScreen>()) {
        game.WaitFor("unlock/Claim");
        game.Tap("unlock/Claim");
        game.RunSeconds(1);
    }

    // Time stands still, so the coins' save is still queued at the wipe.
    game.Cheat({"Add Coins", "Clear Saves"});
    EXPECT_TRUE(Application::Current().IsQuitRequested());
    // The folder is read after the quit and not before, so a queued save that was still written on
    // the way out would be found.
    game.Quit();
    // Only the lock file stays, which holds no save.
    const std::filesystem::directory_iterator left(game.DataFolder());
    EXPECT_THAT(std::vector<std::filesystem::path>(begin(left), end(left)),
                testing::ElementsAre(game.DataFolder() / engine::FolderLock::kFileName));
    game.Restart();
    // Without a save the program begins with the first choice of a new player instead of the menu.
    game.WaitFor<GenderSelectionScreen>();
}

TEST(Playthrough, ThePlayersProgramHasNoDevelopmentButtons)
{
    // Uses MenuGame directly, so the loader scene isn't replaced by the development one.
    MenuGame game(SavedGame::AfterTutorial());
    game.WaitForMenu();
    EXPECT_FALSE(game.Find<CheatButton>());
    EXPECT_THAT(game.FindAll("Samples"), testing::IsEmpty());
}

TEST(Playthrough, DeliveriesWaitForTheCharacterToStop)
{
    DevGame game;
    game.OpenSample("Deliveries");
    const Ref<Transform> character = game.Find("Player")->GetTransform();
    const Vector3 site = game.Find("First Site")->GetTransform()->Position();
    const Vector2 thumb = game.Aim("Joystick");
    game.Press(thumb);
    // The finger stays down after the slide, so the character keeps walking until Lift.
    game.SlideTo(thumb + Vector2(80, 0));
    game.RunUntil([&] { return Distance(character->Position(), site) < 1; }, "the character to walk onto the site");
    game.RunSeconds(0.15f);
    EXPECT_EQ(game.PlanksOf("Player"), 20) << "nothing leaves while the character walks";

    game.Lift();
    game.RunUntil([&] { return game.PlanksOf("First Site") == 10; }, "the planks to arrive");
    // Within 1 when the wait ended, the character walks on for 0.15 seconds before it stops, hence
    // the wider limit of 1.4.
    EXPECT_LT(Distance(character->Position(), site), 1.4f) << "it stopped on the site";
}

// Planks must arrive even if their flight fails. The changed curve applies to both rounds; in the
// second one the plank's object can't be made either, because its address leads nowhere.
TEST(Deliveries, NoBatchIsLostWhenItCannotFlyOrNeverComesDown)
{
    for (const bool canBeMade : {true, false}) {
        DevGame game;
        game.AddContent("test/site.json",
                        R"({"extends": "dev/samples/deliveries", "children": {"Player": {"components": {
            "InterplayController": {"_interplayBehaviours": {"DiscoverySpace": {"_animationCurve": 5}}}}}}})");
        // Has to be set before the scene loads, so that the first batch already meets the missing
        // object.
        if (!canBeMade) {
            game.Get<ItemsManager>()
                .GetItemData("Plank")
                ->GetAttribute<StaticsTag, ObjectificationAttribute>()
                ->SetValue(Make<AddressableInstantiateContract<GameObject>>("test/missing"));
        }
        game.LoadScene("test/site");
        game.RunFrames(5);
        game.StandAt("First Site");
        game.RunSeconds(2);
        EXPECT_EQ(game.PlanksOf("Player"), 10);
        EXPECT_EQ(game.PlanksOf("First Site"), 10);
        // Works in both directions: no error may be logged if the object can be made, and at least
        // one must be if it can't.
        EXPECT_EQ(game.Logs().TakeErrors().empty(), canBeMade);
    }
}

} // namespace
} // namespace game
