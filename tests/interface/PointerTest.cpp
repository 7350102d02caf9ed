/*
 * Plays mouse and finger input against the interface and checks what buttons, joysticks and input
 * actions report. The fixture puts one button in the middle of layer 5 and records each pointer
 * event as a word, so a whole gesture reads as one short string. Single tests cover many fingers,
 * touches on the world behind the interface, the refusals of the test driver and changes of the
 * screen size. The last one starts the game by itself and uses a real screen.
 */
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "interface/buttons/Button.h"
#include "interface/elements/UiManager.h"
#include "interface/pointer/InputManager.h"
#include "interface/pointer/Joystick.h"
#include "interface/pointer/TouchControls.h"
#include "support/game/GameTest.h"

namespace game {

namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

/// On a screen of 540 x 960, a button of 200 x 80 pixels in the middle.
class Pointers : public GameTest {
protected:
    static constexpr Vector2 kCenter{270, 480};

    Pointers()
    {
        LoadInterface();
        // The null takes PressedEffect out of the template, leaving the button without that
        // reaction to a press.
        _button =
            OnLayer(5, R"({"extends": "ui/frame/button#Green", "name": "Go", "components": {"PressedEffect": null}})")
                ->GetComponent<Button>();
        Record(*_button);
        // Gives the new button its place on the screen before the first touch aims at it.
        RunFrames();
    }

    Ref<GameObject> OnLayer(int layer, const std::string& json)
    {
        return Build(json, Get<UiManager>().GetUiContainer(layer)->GetTransform());
    }

    // The element is both source and owner of its subscriptions. The words end in a space so that
    // they can be joined in the order of the events.
    void Record(Interactable& element)
    {
        element.OnPointerDown.Subscribe(&element, [this] { _heard += "down "; });
        element.OnPointerHold.Subscribe(&element, [this] { _heard += "hold "; });
        element.OnPointerUp.Subscribe(&element, [this] { _heard += "up "; });
        element.OnPointerClick.Subscribe(&element, [this] { _heard += "click "; });
    }

    // Reading also empties the record, so each check sees only what came since the one before.
    std::string Heard() { return std::exchange(_heard, {}); }

    Ref<Button> _button;
    std::string _heard;
};

TEST_F(Pointers, PressesBecomeClicksAndHoldsByTimeAndDistance)
{
    // The button is 200 wide, so this point is 2 pixels inside its right border at x = 370. A slip
    // of 5 ends 3 pixels outside and still clicks; a slip of 6 ends 4 outside and does not.
    const Vector2 edge = kCenter + Vector2(98, 0);
    const struct {
        const char* what;
        Vector2 from, to;
        float seconds;
        const char* heard;
    } cases[] = {
        {"tap", kCenter, kCenter, 0.4f, "down up click "},
        {"slow tap", kCenter, kCenter, 0.6f, "down up "},
        {"hold", kCenter, kCenter, 2.5f, "down hold up "},
        {"slide within", kCenter, edge, 0.1f, "down up click "},
        {"slip off by 5 pixels", edge, edge + Vector2(5, 0), 0, "down up click "},
        {"slide off by 6", edge, edge + Vector2(6, 0), 0, "down up "},
        {"slide on", edge + Vector2(50, 0), kCenter, 0.1f, ""},
    };
    // Clicks and holds are timed on the unscaled clock, so they must work while the game stands
    // still.
    Time::SetScale(0);
    int buttonClicks = 0;
    _button->OnButtonClick.Subscribe(_button, [&] { ++buttonClicks; });
    for (const auto& press : cases) {
        Press(press.from);
        SlideTo(press.to, press.seconds);
        Lift();
        EXPECT_EQ(Heard(), press.heard) << press.what;
        // OnButtonClick comes once for each press that began on the button, even one that was too
        // slow or slid off. The test looks at the first character of the expected text, which is
        // zero when nothing should be heard.
        EXPECT_EQ(std::exchange(buttonClicks, 0), *press.heard ? 1 : 0) << press.what;
    }

    _button->SetIsInteractable(false);
    Tap("Go");
    EXPECT_EQ(Heard(), "");
}

TEST_F(Pointers, TheMouseAndTheFirstFingerTakeTurnsAndATapWithinOneFrameCounts)
{
    Input& input = GetSystem<Input>();
    // The mouse rests in a corner without a press. The finger must win while it is down, and the
    // mouse must win again once it is pressed itself.
    input.ReportMouse(false, {530, 950});
    Tap("Go");
    EXPECT_EQ(Heard(), "down up click ") << "the resting mouse drew the finger away";

    Tap(Vector2(530, 950));
    // Press and release both arrive before the next frame, so neither may overwrite the other.
    input.ReportMouse(true, kCenter);
    input.ReportMouse(false, kCenter);
    RunFrames();
    EXPECT_EQ(Heard(), "down up click ") << "the lifted finger drew the mouse away";
}

TEST_F(Pointers, EachOfTenFingersHasItsOwnSlot)
{
    const InputManager& manager = Get<InputManager>();
    for (int finger = 0; finger < 10; ++finger)
        Press({10, 10 * finger}, finger);
    // Only finger 9 moves. Its start stays at (10, 90), so its delta is (260, 390).
    MoveTo(kCenter, 9);
    for (int finger = 0; finger < 10; ++finger)
        EXPECT_EQ(manager.GetTouch(finger)->InitPosition(), Vector2(10, 10 * finger));
    EXPECT_EQ(manager.GetTouch(9)->AbsoluteDelta(), kCenter - Vector2(10, 90));
    // The finger is now over the button but did not go down on it, so the button is current and
    // not selected.
    EXPECT_EQ(manager.GetCurrentInteractable(9), _button);
    // Slot 10 exists but has no contact; slot 11 does not exist and gives null.
    EXPECT_FALSE(manager.GetSelectedInteractable(9) || manager.GetTouch(10)->Contact() || manager.GetTouch(11));
}

TEST_F(Pointers, TheWorldIsTouchedThroughPlainPicturesButNotThroughElements)
{
    Build(R"({"position": [0, 0, -10], "components": {"Camera": {"_main": true}}})");
    Record(*Build(R"({"components": {"BoxCollider": {}, "Interactable": {}}})")->GetComponent<Interactable>());
    // Silences the button, so that any word heard from here on comes from the box in the world.
    _button->ClearAllPointerEvent();
    Tap(kCenter);
    EXPECT_EQ(Heard(), "");

    // The dimmer covers the button as well. As a plain picture it lets the touch through to the
    // world, where the button had stopped it.
    OnLayer(9, R"({"extends": "ui/kit/dimmer", "name": "Dimmer"})");
    Tap(kCenter);
    EXPECT_EQ(Heard(), "down up click ");
}

TEST_F(Pointers, AnElementDestroyedByItsOwnPressHearsNoMore)
{
    // The first drag event destroys the button in the middle of its press. The move of 10 pixels
    // stays within the button, so a living one would have heard the rest.
    Get<InputManager>().OnPointerDrag.Subscribe(_button, [this] { Destroy(_button->GetGameObject()); });
    Drag("Go", kCenter + Vector2(10, 0));
    EXPECT_EQ(Heard(), "down ");
}

TEST_F(Pointers, TheDriverRefusesWhatAPlayerCouldNotTouch)
{
    const auto refuses = [](const char* reason) { return ThrowsMessage<Error>(HasSubstr(reason)); };
    const auto tap = [this] { Tap("Layer 5/Go"); };
    const Ref<GameObject> cover = OnLayer(9, R"({"extends": "ui/kit/dimmer", "name": "Dimmer"})");
    // The refusal names the object that is in the way, here on a higher layer than the button.
    EXPECT_THAT(tap, refuses("Layer 9/Dimmer"));
    Destroy(cover);
    // Far above the screen, which is 960 high.
    RectOf(*_button).SetAnchoredPosition({0, 2000});
    EXPECT_THAT(tap, refuses("off the screen"));
    _button->SetActive(false);
    EXPECT_THAT(tap, refuses("no active object"));
    EXPECT_EQ(Heard(), "");
}

TEST_F(Pointers, TheJoystickFollowsTheThumbAtAnyScreenSize)
{
    const auto stick = OnLayer(5, R"({"extends": "ui/frame/joystick", "name": "Stick"})")->GetComponent<Joystick>();
    // All distances grow with the window, from 540 x 960 to 2160 x 3840, and the deflection must
    // stay the same.
    for (const int scale : {1, 4}) {
        Screen::SetWindowSize(540 * scale, 960 * scale);
        const Vector2 thumb = Aim("Stick") + Vector2(-60, 30);
        Press(thumb);
        // The base jumps to where the thumb went down, although that is off the middle of the
        // stick.
        EXPECT_LT(Distance(Find<RectTransform>("Stick/Base")->ScreenRect().Center(), thumb), 0.1f);
        // 25 pixels at scale 1 give half a deflection, so 50 give a full one; the 600 below are
        // cut to length 1.
        MoveTo(thumb + Vector2(25 * scale, 0));
        EXPECT_NEAR(stick->Horizontal(), 0.5f, 1e-4f);
        MoveTo(thumb + Vector2(0, 600 * scale));
        EXPECT_EQ(stick->Direction(), Vector2(0, 1)) << "also beyond its area";
        Lift();
        EXPECT_EQ(stick->Direction(), Vector2());
        EXPECT_FALSE(IsVisible("Stick/Base"));
    }
}

TEST_F(Pointers, AJoystickHiddenUnderTheThumbDoesNotComeBackDeflected)
{
    const auto stick = OnLayer(5, R"({"extends": "ui/frame/joystick"})")->GetComponent<Joystick>();
    Press(Aim(stick));
    SlideTo({400, 150});
    // The stick is hidden with the thumb still down, so the lift happens while it is inactive. It
    // must let go of its deflection all the same.
    stick->SetActive(false);
    SlideTo({420, 150});
    Lift();
    stick->SetActive(true);
    EXPECT_EQ(stick->Direction(), Vector2());
}

TEST_F(Pointers, ActionsReportAFingerAlreadyDownAndHonourTheirMask)
{
    TouchControls controls;
    EXPECT_EQ(controls.Bindings().size(), 54u);
    InputAction& action = controls.Basic().Touch(1);
    action.OnStarted.Subscribe(&action, [this] { _heard += "started "; });
    action.OnPerformed.Subscribe(&action, [this] { _heard += "performed "; });
    action.OnCanceled.Subscribe(&action, [this] { _heard += "canceled "; });

    // The finger is down before the controls are enabled, and the action must still report its
    // start.
    Press({5, 5});
    controls.Enable();
    RunFrames();
    Lift();
    EXPECT_EQ(Heard(), "started performed performed canceled ");

    // With the mask on the keyboard and mouse group, a finger no longer starts the action.
    controls.Filter().mask = InputBinding{.group = controls.KeyboardMouseScheme().name};
    Tap(Vector2(5, 5));
    EXPECT_THAT(Heard(), testing::Not(HasSubstr("started")));
}

TEST(Launch, ReachesAScreenWithAWorkingButtonAndJoystick)
{
    GameDriver game;
    EXPECT_TRUE(game.Logs().Contains("Game Manager Installed"));
    game.RunSeconds(1);
    // The scene is loaded by hand only if the start has not already led to an interface.
    if (!game.Find<UiContainer>())
        game.LoadScene("scenes/interface");
    const auto screen = game.Await(game.Get<UiManager>().ShowUiElement<AbstractScreen>(10));

    const Vector2 thumb = game.Aim("Layer 10/Joystick");
    game.Press(thumb);
    game.SlideTo(thumb + Vector2(-80, 0));
    // The joystick is fetched from the shared data, which also shows that the screen has published
    // it. A pull of 80 pixels to the left is full deflection.
    EXPECT_EQ(game.Get<DataManager>().GetData<Joystick>("Joystick")->Direction(), Vector2(-1, 0));
    game.Lift();

    game.Press(game.Aim("Done"));
    game.RunSeconds(0.2f);
    // This button has kept its pressed effect, which shrinks it to 0.9 while it is held.
    EXPECT_FLOAT_EQ(game.Find("Done")->GetTransform()->LocalScale().x, 0.9f);
    game.Lift();
    game.RunUntil([&] { return !screen->IsActiveAndEnabled(); }, "the screen to close");
}

} // namespace

} // namespace game
