/*
 * Builds small pieces of interface from JSON and checks the widgets on them: step sequences,
 * button states, selection groups, data views, size fitters and animated effects. Place hangs each
 * piece under layer 5 and returns the component to work with. The tests then let frames or seconds
 * pass, touch the piece and read positions, texts and opacity. Several set the time scale to 0 to
 * show that an effect runs on real time.
 */
#include "attributes/bag/Attributable.h"
#include "attributes/values/ValueAttributes.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "frame/converters/ConvertersManager.h"
#include "interface/behaviours/BehavioursController.h"
#include "interface/buttons/Button.h"
#include "interface/effects/FadeInEffect.h"
#include "interface/effects/TextTyper.h"
#include "interface/layout/LayoutSizeFitters.h"
#include "interface/views/DataContainers.h"
#include "support/game/GameTest.h"

namespace game {

namespace {

class Widgets : public GameTest {
protected:
    // Place needs the layers, so the interface is loaded before each test.
    Widgets() { LoadInterface(); }

    /// The first `T` of a new piece of interface, whose root is a rectangle.
    template <class T = RectTransform>
    Ref<T> Place(const std::string& json)
    {
        // The piece becomes the sole child of a fresh root, so Child(0) is the piece itself. The
        // search for the component starts there and goes on into its children.
        const std::string root = R"({"components": {"RectTransform": {}}, "children": {"Piece": )" + json + "}}";
        return Build(root, Find("Layer 5")->GetTransform())->GetTransform()->Child(0)->GetComponentInChildren<T>();
    }

    // The steps take known spans: a delay up to 1 s, a fade up to 2 s, a move up to 3 s. Then the
    // sequence waits for a tap on Next before it sets the text and switches the button. Next
    // stands in both the enable and the disable list and must end up hidden.
    Ref<BehavioursController> PlaceSequence()
    {
        const auto sequence = Place<BehavioursController>(R"({
            "components": {"CanvasGroup": {}, "BehavioursController": {"_behaviours": {
                "ComplexBehaviour": {"_behaviours": {
                    "Behaviours.DelayBehaviour": {"_delay": 1},
                    "FadeBehaviour": {"_canvasGroup": ".", "_startAlfa": 0.6, "_endAlfa": 0.8, "_duration": 1}}},
                "SetPositionBehaviour": {"_positions": {"Label": [100, 0]}, "_duration": 1},
                "WaitButonClickBehaviour": {"_button": "Next"},
                "SetTextsValueBehaviour": {"_textsValue": {"Label": "End"}},
                "EnableDisableElementBehaviour": {"_enableElements": ["Next"], "_disableElements": ["Next"]}}}},
            "children": {"Label": {"components": {"Text": {"_raycastTarget": false}}}, "Next": {"extends": "ui/frame/button#Square"}}})");
        sequence->Initialize(nullptr);
        sequence->Execute();
        return sequence;
    }
};

TEST_F(Widgets, StepsPlayOneAfterAnother)
{
    const auto group = PlaceSequence()->GetComponent<CanvasGroup>();
    RunSeconds(0.9f);
    // The start value of 0.6 is not applied before the fade's turn, so the group is still opaque
    // during the delay.
    EXPECT_EQ(group->Alpha(), 1);
    // This tap comes long before the waiting step and must not be remembered for it.
    Tap("Next");
    RunSeconds(1);
    EXPECT_NEAR(group->Alpha(), 0.8f, 0.01f);
    EXPECT_EQ(Find<RectTransform>("Label")->AnchoredPosition().x, 0);
    RunSeconds(2);
    EXPECT_EQ(Find<RectTransform>("Label")->AnchoredPosition().x, 100);
    EXPECT_EQ(TextOf("Label"), "") << "a tap before its turn counted";
    Tap("Next");
    EXPECT_EQ(TextOf("Label"), "End");
    EXPECT_FALSE(IsVisible("Next"));
}

TEST_F(Widgets, AnInterruptFinishesFadesAndInstantStepsAndStopsMoves)
{
    // The interrupt falls into the delay, the fade and the move in turn.
    for (const float seconds : {0.5f, 1.5f, 2.5f}) {
        SCOPED_TRACE(seconds);
        const auto sequence = PlaceSequence();
        RunSeconds(seconds);
        // Taken just before the interrupt: 0 in the first two rounds, somewhere on the way in the
        // third.
        const Vector2 reached = Find<RectTransform>("Label")->AnchoredPosition();
        sequence->Interrupt();
        // Longer than all timed steps together, so a move that had not really stopped would show.
        // The text appears although Next was never tapped.
        RunSeconds(4);
        EXPECT_EQ(sequence->GetComponent<CanvasGroup>()->Alpha(), 0.8f);
        EXPECT_EQ(Find<RectTransform>("Label")->AnchoredPosition(), reached);
        EXPECT_EQ(TextOf("Label"), "End");
        // The next round builds objects of the same names, and Find must not meet the old ones.
        Destroy(sequence->GetGameObject());
    }
}

TEST_F(Widgets, TabsWearTheLookOfTheirStateAndPress)
{
    // Only NoCurrency has a look for the press. The handler keeps the chosen tab Active and the
    // other one NoCurrency, so holding the other shows "held" until the lift swaps them.
    AddContent("test/tab.json", R"({"extends": "ui/frame/button#Blue", "components": {
        "ButtonStateController": {"_button": ".", "_buttonStates": {
            "Active": {"_defaultStateBehaviours": {"SetTextsValueBehaviour": {"_textsValue": {"Label": "on"}}}},
            "NoCurrency": {"_defaultStateBehaviours": {"SetTextsValueBehaviour": {"_textsValue": {"Label": "off"}}},
                           "_pressedStateBehaviours": {"SetTextsValueBehaviour": {"_textsValue": {"Label": "held"}}}}}}}})");
    Place(R"({"components": {"HorizontalLayout": {}, "SwapButtonsHandler": {"_buttons": ["A", "B"]}},
              "children": {"A": {"extends": "test/tab"}, "B": {"extends": "test/tab"}}})");
    const auto looks = [this] { return TextOf("A") + " " + TextOf("B"); };
    Tap("A");
    EXPECT_EQ(looks(), "on off");
    Press(Aim("B"));
    EXPECT_EQ(looks(), "on held");
    Lift();
    EXPECT_EQ(looks(), "off on");

    // The template describes no look for Lock, so asking for that state is an error.
    EXPECT_THROW(Find<Button>("A")->SetState(ButtonState::Lock), Error);
}

TEST_F(Widgets, SelectingOneOfAGroupDeselectsTheLast)
{
    AddContent("test/choice.json",
               R"({"components": {"Button": {"_selectedStateObject": "Mark"}}, "children": {"Mark": {}}})");
    // A starts selected with its mark showing and B starts without, so the selection of B has to
    // change both.
    Place(R"({"components": {"SelectablesHandler": {"_selectables": ["A", "B"]}}, "children": {
        "A": {"extends": "test/choice", "components": {"Button": {"_isSelected": true}}},
        "B": {"extends": "test/choice", "children": {"Mark": {"active": false}}}}})");
    Find<Button>("B")->Select();
    // Inactive objects are left out of the result, so an empty one means that the mark is off.
    EXPECT_TRUE(FindAll("A/Mark").empty());
    EXPECT_EQ(FindAll("B/Mark").size(), 1u);
}

TEST_F(Widgets, ViewsShowABagAndIgnoreOtherRecords)
{
    // Two views are named by child object; ":ActivityView" names a component on the card itself.
    const auto card = Place<BaseDataContainer>(R"({
        "components": {"BaseDataContainer": {"_views": ["Name", "Level", ":ActivityView"]},
                       "ActivityView": {"_objectsToDeactivate": ["Empty"]}},
        "children": {"Empty": {},
            "Name": {"components": {"Text": {}, "AttributableAutoSizeNameView":
                {"_nameText": ".", "_defaultFontSize": 60, "_minFontSize": 30, "_maxWidth": 300}}},
            "Level": {"components": {"Text": {}, "LevelAttributableView": {"_nameText": ".", "_prefix": "Lv "}}}}})");
    // The bag holds a name and no level. It leaves scope at the return, so from then on only the
    // card can keep it alive.
    const auto show = [&](const std::string& name) {
        const auto bag = Make<AttributableContainer>();
        bag->AddAttribute<StaticsTag, NameAttribute>(name);
        card->Initialize(bag);
        return std::pair(Find<Text>("Name")->FontSize(), Find<RectTransform>("Name")->Size().x);
    };
    using namespace testing;
    // The font shrinks from 60 until the name fits into 300, but not below 30. Forty letters hit
    // that floor, the middle name stops in between, and "Saw" fits at full size with a narrower
    // box.
    EXPECT_THAT(show(std::string(40, 'M')), Pair(30, 300));
    EXPECT_THAT(show("Minigun Turret"), Pair(AllOf(Gt(30), Lt(60)), 300));
    EXPECT_THAT(show("Saw"), Pair(60, Lt(200)));
    // Without a level in the bag, the view shows its prefix alone.
    EXPECT_EQ(TextOf("Level"), "Lv ");
    RunFrames();
    EXPECT_TRUE(card->LastData()) << "the record shown was not kept alive";
    EXPECT_FALSE(IsVisible("Empty"));

    card->Initialize(nullptr);
    // A null record leaves the old texts as they are and only brings back the object for the empty
    // state.
    EXPECT_EQ(TextOf("Name"), "Saw");
    EXPECT_TRUE(IsVisible("Empty"));
}

TEST_F(Widgets, AnExactConverterBeatsAnEarlierGeneralOne)
{
    // Passes its source through unchanged, while the exact one returns null, so the result tells
    // which of the two was chosen.
    struct Passing : Converter<IData, AttributableContainer> {
        Ref<IData> Convert(Ref<IData> source) override { return source; }
    } general;
    struct Refusing : Converter<AttributableContainer, AttributableContainer> {
        Ref<IData> Convert(Ref<IData>) override { return nullptr; }
    } exact;
    // Declared after the converters it gets pointers to, so it is destroyed before them.
    ConvertersManager manager;
    manager.Construct({&general, &exact});

    const auto bag = Make<AttributableContainer>();
    const auto other = Make<InputData>();
    // Null means that the exact converter ran, although the general one comes first in the list.
    EXPECT_FALSE(manager.Convert<AttributableContainer>(bag));
    // InputData has no converter of its own, so the general one for IData takes it.
    EXPECT_EQ(manager.Convert(other, TypeOf<AttributableContainer>()), other);
    EXPECT_FALSE(manager.Convert<InputData>(bag));
    EXPECT_TRUE(Logs().TakeError("Covertor of source AttributableContainer to target InputData does not exist!"));
}

TEST_F(Widgets, FittersSizeToTheirContent)
{
    const auto grid = Place<GridLayoutSizeFitter>(R"({"components": {
        "GridLayout": {"_cellSize": 100, "_spacing": 10, "_padding": 5, "_constraint": "FixedColumnCount", "_constraintCount": 3},
        "GridLayoutSizeFitter": {"_gridLayout": ".", "_gridTransform": "."}}})");
    // Each row counts with its spacing, the last one too. Seven cells in 3 columns make 3 rows: 3
    // * (100 + 10) + 2 * 5 = 340; six make 230, and none leaves the padding of 10. A count of -1
    // right after 7 gives 340 again.
    for (const auto [count, height] : {std::pair(7, 340), {-1, 340}, {6, 230}, {0, 10}}) {
        grid->FitToContent(count);
        EXPECT_EQ(RectOf(*grid).SizeDelta(), Vector2(0, height)) << count;
    }

    const auto column = Place<VerticalLayoutSizeFitter>(R"({
        "components": {"VerticalLayout": {"_spacing": 10}, "VerticalLayoutSizeFitter": {"_layoutGroup": ".", "_layoutTransform": "."}},
        "children": {"A": {"components": {"RectTransform": {"_size": 50}}, "children": {"B": {"components": {"RectTransform": {"_size": 70}}}}},
                     "C": {"active": false, "components": {"RectTransform": {"_size": 99}}}}})");
    column->FitToContent();
    // The nested B counts as well as A, each with its spacing, and the inactive C does not: 50 +
    // 10 + 70 + 10 = 140.
    EXPECT_EQ(RectOf(*column).SizeDelta().y, 140);

    const auto bubble =
        Place(R"({"components": {"Text": {"_text": "A line too long for one bubble"}, "CustomContentFitter":
        {"_horizontalFit": "PreferredSize", "_verticalFit": "PreferredSize", "limitWidth": true, "maxWidth": 300, "rect": "."}}})");
    // The fitter needs a frame to measure. The width is then held at the limit of 300 and the text
    // wraps.
    RunFrames();
    EXPECT_EQ(bubble->Size().x, 300);
    EXPECT_GT(bubble->Size().y, 88) << "the height is that of the wrapped text";
}

TEST_F(Widgets, TheTyperRevealsInRealTimeAndEndsOnce)
{
    // The tag is not a visible character and the é is one despite its two bytes, so there are five
    // to reveal.
    const auto typer = Place<TextTyper>(R"({"components": {"Text": {"_text": "<b>Héllo"},
                                                          "TextTyper": {"_textComponent": ".", "_typeDelay": 0.49}}})");
    const auto text = typer->GetComponent<Text>();
    std::string heard;
    typer->OnTypingStart.Subscribe(typer, [&] { heard += "start "; });
    typer->OnTypingEnd.Subscribe(typer, [&] { heard += "end "; });
    Time::SetScale(0);

    typer->StartTyping();
    // Skipped before any frame has run, the typing counts as not begun: neither event is raised.
    typer->SkipTyping();
    RunSeconds(1);
    EXPECT_EQ(heard, "");

    typer->StartTyping();
    RunSeconds(1.2f);
    // Characters appear at 0, 0.49 and 0.98 seconds, which makes three after 1.2.
    EXPECT_EQ(text->MaxVisibleCharacters(), 3);
    typer->SkipTyping();
    // The second skip finds nothing left to end, so "end" is heard once.
    typer->SkipTyping();
    RunSeconds(1);
    EXPECT_GE(text->MaxVisibleCharacters(), 5);
    EXPECT_EQ(std::exchange(heard, {}), "start end ");

    typer->StartTyping();
    // Five characters at 0.49 seconds each take 2.45, so this run ends by itself.
    RunSeconds(2.6f);
    EXPECT_EQ(heard, "start end ");
}

TEST_F(Widgets, OpeningDuringACloseReleasesWhoeverAwaitedTheClose)
{
    const auto fade =
        Place<FadeInEffect>(R"({"components": {"CanvasGroup": {}, "FadeInEffect": {"_canvasGroup": "."}}})");
    Time::SetScale(0);
    // Held without being awaited, so the opening below can cut into it two frames later.
    const Async<> closing = fade->CloseEffect();
    RunFrames(2);
    const Async<> opening = fade->OpenEffect();
    RunFrames();
    // The close was overtaken, yet it must count as done, or whoever awaits it would wait forever.
    EXPECT_TRUE(closing.IsDone());
    Await(opening);
    EXPECT_EQ(fade->GetComponent<CanvasGroup>()->Alpha(), 1);
}

TEST_F(Widgets, ASlideNeitherStartsWhileHiddenNorStacks)
{
    const auto button = Place<Button>(R"({"extends": "ui/frame/button#Green",
        "components": {"SlideEffect": {"_interactable": ".", "_slidedTransform": "Glint"}}, "children": {"Glint": {}}})");
    const auto glint = Find<RectTransform>("Glint");
    // Lets the time pass first, then gives the glint's position across.
    const auto slidIn = [&](float seconds) {
        RunSeconds(seconds);
        return glint->AnchoredPosition().x;
    };
    button->SetActive(false);
    // A slide begun while the button was hidden would have moved the glint by now.
    EXPECT_EQ(slidIn(3), 0);

    // The button becomes active twice in a row, and the glint must still be where a single slide
    // takes it.
    for (const bool active : {true, false, true})
        button->SetActive(active);
    EXPECT_NEAR(slidIn(3), 250, 10);
    Press(Aim(button));
    // A press puts the glint back to its start and holds it there; the slide begins again after
    // the lift.
    EXPECT_EQ(slidIn(1), 0);
    Lift();
    EXPECT_NEAR(slidIn(5), 250, 10);
    button->SetActive(false);
    EXPECT_EQ(slidIn(1), 0);
}

TEST_F(Widgets, ABadgeMovesAndIsAtRestWhenHidden)
{
    const auto badge = Place(R"({"extends": "ui/frame/alert"})");
    RunUntil([&] { return badge->LocalScale().x > 1.2f; }, "a swell");
    // The wait ends with the badge clearly turned, so the rest found after hiding was restored and
    // not just met by chance.
    RunUntil([&] { return Angle(badge->LocalRotation(), kIdentity) > 10; }, "a wobble");
    badge->GetGameObject()->SetActive(false);
    RunSeconds(5);
    EXPECT_EQ(badge->LocalRotation(), kIdentity);
    EXPECT_EQ(badge->LocalScale(), kOne);
}

} // namespace

} // namespace game
