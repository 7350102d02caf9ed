/*
 * Builds small screens from JSON, lets the interface lay them out, and checks the result as a user
 * would meet it: as rectangles in screen pixels, ray hits, finger gestures, typed text and drawn
 * pixels. Show puts a test's elements under a canvas that a camera looks at, and the other helpers
 * take their paths from that canvas. Expected rectangles are worked out from the anchors and the
 * canvas scale, with the origin at the bottom left. The pixel tests reuse all this on a smaller
 * screen with a real drawing context, and read back captured frames or count draw calls.
 */
#include "engine/assets/Assets.h"
#include "engine/assets/SceneLoader.h"
#include "engine/assets/Template.h"
#include "engine/input/Input.h"
#include "engine/platform/Folders.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InterfaceSystem.h"
#include "engine/ui/InterfaceTweens.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/TextField.h"
#include "engine/ui/layout/LinearLayout.h"
#include "support/EngineTest.h"
#include "support/OffscreenContext.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Compares the lower left corner and the size, each within 0.05 pixels, and prints the actual
// rectangle so that a failure shows its numbers.
MATCHER_P4(IsRect, x, y, width, height, "")
{
    *result_listener << fmt::format("({}, {}, {}, {})", arg.x, arg.y, arg.width, arg.height);
    return Distance(arg.Min(), Vector2(x, y)) < 0.05f && Distance(arg.Size(), Vector2(width, height)) < 0.05f;
}

/// A canvas before a tilted camera, on a screen of the reference size unless a test changes it.
class InterfaceTest : public EngineTest {
protected:
    InterfaceTest() : EngineTest({.contentRoots = {ContentFolderBesideProgram()}})
    {
        // Tests change the window size as they go, so it is set here before a test shows anything.
        Screen::SetWindowSize(1080, 1920);
    }

    void Show(const std::string& children)
    {
        Assets& assets = GetSystem<Assets>();
        // The children are spliced in as the members of a JSON object, so they must be separated
        // by commas with none after the last. The camera spans 2 * 9.6 = 19.2 units over 1920
        // pixels, which makes a canvas unit 0.01 world units.
        assets.Files().Add("test/screen.json", R"({"children": {
            "Camera": {"position": [3, 20, -5], "rotation": [60, 0, 0],
                       "components": {"Camera": {"_main": true, "_orthographicSize": 9.6}}},
            "Canvas": {"components": {"RectTransform": {}, "Canvas": {"_camera": "/Camera"}}, "children": {)" +
                                                   children + "}}}}");
        _canvas = assets.Load<Template>("test/screen")->Instantiate()->GetTransform()->Find("Canvas");
        RunFrames();
    }

    template <class T = RectTransform>
    Ref<T> Find(std::string_view path) const
    {
        return _canvas->Find(path)->GetComponent<T>();
    }

    Rect RectAt(std::string_view path) const { return Find(path)->ScreenRect(); }

    static std::vector<std::string> HitsAt(Vector2 point)
    {
        std::vector<std::string> names;
        for (const auto& hit : GetSystem<InterfaceSystem>().Raycast(point))
            names.push_back(hit->ObjectName());
        return names;
    }

    void Touch(bool contact, Vector2 point)
    {
        // Each report is followed by a frame, so a row of calls with contact held reads as a drag,
        // one move a frame.
        GetSystem<Input>().ReportFinger(0, contact, point);
        RunFrames();
    }

    Ref<Transform> _canvas;
};

TEST_F(InterfaceTest, AnchorsFollowTheShapeOfTheScreen)
{
    Show(R"(
        "Corner": {"components": {"RectTransform": {"_anchors": "TopRight", "_position": [-20, -40], "_size": 100}}},
        "Band": {"components": {"RectTransform": {"_anchors": "StretchBottom", "_size": 200, "_margins": [10, 0, 30, 0]}},
                 "children": {"Half": {"components": {"RectTransform": {"_anchors": [0.5, 0, 1, 1]}}}}})");
    // The anchored position is that of the box's own top right corner: 1080 - 20 - 100 = 960 and
    // 1920 - 40 - 100 = 1780.
    EXPECT_THAT(RectAt("Corner"), IsRect(960, 1780, 100, 100));
    // The margins leave the band from 10 to 1050, so its right half starts at 530 and is 520 wide.
    EXPECT_THAT(RectAt("Band/Half"), IsRect(530, 0, 520, 200));
    EXPECT_NEAR(_canvas->WorldScale().x, 0.01f, 1e-6f);

    Screen::SetWindowSize(540, 1260);
    RunFrames();
    // The width has shrunk to 0.5 of the reference and the height to about 0.66. The smaller ratio
    // sets the scale, so the 100 unit corner is 50 pixels wide.
    EXPECT_THAT(RectAt("Corner"), IsRect(480, 1190, 50, 50));

    Screen::SetWindowSize(720, 960);
    _canvas->GetComponent<Canvas>()->SetMode(CanvasMode::Overlay);
    // Now the height gives the smaller ratio, again 0.5. No frame runs after the change of size
    // and mode, so the rectangles have to be up to date as soon as they are asked for.
    EXPECT_THAT(RectAt("Band/Half"), IsRect(355, 0, 350, 100));
    // In overlay mode world positions are screen pixels: 720 - 10 and 960 - 20.
    EXPECT_EQ(Find("Corner")->Position(), Vector3(710, 940, 0));
}

TEST_F(InterfaceTest, ReparentingKeepsTheWorldPlaceOrTheAnchoredOne)
{
    Show(R"("Box": {"components": {"RectTransform": {"_anchors": "BottomLeft", "_position": 100, "_size": 400}}},
            "Dot": {"components": {"RectTransform": {"_anchors": "Top", "_size": 20}}})");
    const Ref<RectTransform> dot = Find("Dot");
    dot->SetParent(Find("Box"), Keep::LocalPose);
    // Keeping the local pose means keeping the anchored place. The dot hangs from the top middle
    // of the box, which spans 100 to 500, so it is centred on x = 300 and its top is at 500.
    EXPECT_THAT(dot->ScreenRect(), IsRect(290, 480, 20, 20));

    // Without the second argument the dot stays where it is on the screen, and its anchored
    // position changes instead.
    dot->SetParent(_canvas);
    EXPECT_THAT(dot->ScreenRect(), IsRect(290, 480, 20, 20));
    EXPECT_LT(Distance(*Find("Box")->ScreenPointToLocal({150, 300}), Vector2(50, 200)), 0.05f);

    TweenAnchoredPosition(dot, {}, 0.1f);
    RunSeconds(0.2f);
    // An anchored position of zero now refers to the canvas, whose top middle is at (540, 1920).
    EXPECT_THAT(dot->ScreenRect(), IsRect(530, 1900, 20, 20));
}

TEST_F(InterfaceTest, AColumnFollowsItsChildrenUntilItIsDisabled)
{
    Show(R"("Column": {
        "components": {"RectTransform": {"_anchors": "BottomLeft", "_size": 300},
                       "VerticalLayout": {"_padding": 10, "_spacing": 5, "_alignment": "TopLeft"},
                       "ContentFitter": {"_verticalFit": "PreferredSize"}},
        "children": {"A": {"components": {"RectTransform": {"_size": [100, 50]}}},
                     "B": {"components": {"RectTransform": {"_size": [200, 70]}}},
                     "Free": {"components": {"RectTransform": {"_size": 9}, "LayoutElement": {"_ignoreLayout": true}}}}})");
    // 10 + 50 + 5 + 70 + 10 = 145. The child that ignores the layout adds neither height nor
    // spacing.
    EXPECT_THAT(RectAt("Column"), IsRect(0, 0, 300, 145));
    EXPECT_THAT(RectAt("Column/A"), IsRect(10, 85, 100, 50));

    Find("Column/B")->SetAsFirstSibling();
    Find("Column/B")->SetSize(Vertical, 100);
    RunFrames();
    // B now comes first and is 100 high, so the column is 175 high and B starts at 175 - 10 - 100
    // = 65.
    EXPECT_THAT(RectAt("Column/B"), IsRect(10, 65, 200, 100));

    Find("Column/A")->GetGameObject()->SetActive(false);
    GetSystem<InterfaceSystem>().ForceUpdate();
    // An inactive child takes its spacing with it: 10 + 100 + 10 = 120.
    EXPECT_THAT(RectAt("Column"), IsRect(0, 0, 300, 120));

    Find<VerticalLayout>("Column")->SetEnabled(false);
    Find("Column/A")->GetGameObject()->SetActive(true);
    RunFrames();
    // With the layout disabled, A's return no longer pushes B about: it stays where the last
    // layout put it.
    EXPECT_THAT(RectAt("Column/B"), IsRect(10, 10, 200, 100));
}

TEST_F(InterfaceTest, RowsShareSpareRoomAndGridsWrap)
{
    Show(R"("Row": {
        "components": {"RectTransform": {"_anchors": "BottomLeft", "_size": [720, 100]},
                       "HorizontalLayout": {"_spacing": 10, "_controlWidth": true, "_expandHeight": true}},
        "children": {"Fixed": {"components": {"RectTransform": {"_size": 100}}},
                     "One": {"components": {"LayoutElement": {"_flexible": 1}}},
                     "Two": {"components": {"LayoutElement": {"_flexible": 2}}}}},
        "Grid": {
        "components": {"RectTransform": {"_anchors": "BottomLeft", "_size": [250, 0]},
                       "GridLayout": {"_cellSize": [100, 60], "_spacing": 10},
                       "ContentFitter": {"_verticalFit": "PreferredSize"}},
        "children": {"A": {}, "B": {}, "C": {}}})");
    // The fixed child and two gaps leave 720 - 100 - 20 = 600, shared 1 to 2 as 200 and 400.
    EXPECT_THAT(RectAt("Row/One"), IsRect(110, 0, 200, 100));
    EXPECT_THAT(RectAt("Row/Two"), IsRect(320, 0, 400, 100));
    // Two cells and a gap take 210 of the 250, and a third would not fit. The spare 40 is split
    // evenly, so both rows start at 20, even the one that holds a single cell.
    EXPECT_THAT(RectAt("Grid/B"), IsRect(130, 70, 100, 60));
    EXPECT_THAT(RectAt("Grid/C"), IsRect(20, 0, 100, 60));
}

TEST_F(InterfaceTest, ABubbleGrowsWithItsWrappedText)
{
    Show(R"("Bubble": {
        "components": {"RectTransform": {"_size": 300}, "ContentFitter": {"_verticalFit": "PreferredSize"},
                       "VerticalLayout": {"_padding": 10, "_expandWidth": true, "_controlHeight": true}},
        "children": {"Words": {"components": {"Text": "Merge"}}}})");
    const Ref<Text> text = Find<Text>("Bubble/Words");
    // The padding above and below takes 20, so the rest is the height of one line.
    const float line = RectAt("Bubble").height - 20;
    EXPECT_GT(line, text->FontSize());

    text->SetText("Merge two turrets\nnow");
    RunFrames();
    // The words wrap once within the 280 units between the paddings, and the line break adds the
    // third line.
    EXPECT_EQ(text->LineCount(), 3);
    EXPECT_NEAR(RectAt("Bubble").height, line * 3 + 20, 0.05f);
}

TEST_F(InterfaceTest, AutoSizeShrinksTextRatherThanSplitAWord)
{
    Show(
        R"("Name": {"components": {"RectTransform": {"_size": 300}, "Text": {"_text": "Thunderstorm", "_fontSize": 80}}})");
    const Ref<Text> text = Find<Text>("Name");
    EXPECT_GT(text->LineCount(), 1);

    text->SetAutoSize(true);
    EXPECT_EQ(text->LineCount(), 1);
    // The fitted size is the full size scaled by how much too wide the word is when set on one
    // line.
    EXPECT_NEAR(text->FittedFontSize(), 80 * 300 / text->PreferredWidth(), 0.5f);

    text->SetText(std::string(40, 'W'));
    // Shrinking stops at 30. Text that is still too wide then is reported as overflowing rather
    // than made smaller.
    EXPECT_EQ(text->FittedFontSize(), 30);
    EXPECT_TRUE(text->IsOverflowing());
}

TEST(RichTextTest, TagsMayCrossStayOpenOrBeNoTagsAtAll)
{
    // The colour closes before the bold and size tags opened inside it, and one closing bold tag
    // has no partner. A size is kept as a ratio to the base size: 60 / 40 = 1.5.
    const auto letters = ParseRichText("a<color=#ff0000><b><size=60>é</color>c</b></size></b><alpha=#00>d", 40);
    ASSERT_EQ(letters.size(), 4u);
    const auto look = [&](int i) {
        return std::tuple(letters[i].color, letters[i].isBold, letters[i].scale, letters[i].alpha);
    };
    EXPECT_EQ(letters[1].code, U'é');
    EXPECT_EQ(look(1), std::tuple(Color::Red(), true, 1.5f, 1.0f));
    EXPECT_EQ(look(2), std::tuple(std::nullopt, true, 1.5f, 1.0f));
    EXPECT_EQ(look(3), std::tuple(std::nullopt, false, 1.0f, 0.0f));

    // Whatever is no valid tag stays in the text letter by letter, so there are as many letters as
    // bytes. The lone lead byte counts as one too.
    for (const std::string_view literal : {"1 < 2 > 0", "<", "<>", "<size=>", "<color=nope>", "<boss>", "\xC3"})
        EXPECT_EQ(ParseRichText(literal, 40).size(), literal.size()) << literal;
}

TEST_F(InterfaceTest, ARaycastListsWhatTakesPressesFrontFirst)
{
    Show(R"(
        "Lifted": {"components": {"RectTransform": {"_size": 50}, "Canvas": {"_sortOrder": 1}, "Image": {}}},
        "Back": {"components": {"RectTransform": {"_size": 400}, "Image": {}, "CanvasGroup": 0}},
        "Window": {"components": {"RectTransform": {"_size": 100}, "Mask": {}},
                   "children": {"Masked": {"components": {"RectTransform": {"_size": 400}, "Image": {}}}}},
        "Deaf": {"components": {"RectTransform": "Stretch", "Image": {"_raycastTarget": false}}},
        "Shrunk": {"scale": 0, "components": {"RectTransform": "Stretch", "Image": {}}},
        "Hidden": {"active": false, "components": {"RectTransform": "Stretch", "Image": {}}})");
    // Lifted is the first sibling, yet its sort order puts it in front. Back is hit although its
    // group is fully transparent, and the elements that are deaf, scaled to nothing or inactive
    // are missing though they would fill the screen.
    EXPECT_THAT(HitsAt({540, 960}), ElementsAre("Lifted", "Masked", "Back"));
    // Masked reaches this far, but the mask cuts it off at x = 590 for presses too.
    EXPECT_THAT(HitsAt({640, 960}), ElementsAre("Back"));
    EXPECT_THAT(HitsAt({760, 960}), IsEmpty());

    Find<Mask>("Window")->SetEnabled(false);
    Find<CanvasGroup>("Back")->SetBlocksRaycasts(false);
    EXPECT_THAT(HitsAt({640, 960}), ElementsAre("Masked"));
}

TEST_F(InterfaceTest, AScrollViewDragsGlidesAndSpringsBackWhileTimeStandsStill)
{
    Show(R"("View": {"components": {"RectTransform": {"_size": 600}, "ScrollView": {"_content": "Content"}},
                     "children": {"Content": {"components": {"RectTransform": {"_anchors": "StretchTop", "_size": 1600}}}}},
            "Cover": {"active": false, "extends": "ui/kit/dimmer"})");
    Time::SetScale(0);
    const Ref<ScrollView> view = Find<ScrollView>("View");
    const auto swipe = [&](float step) {
        // Ten steps with the finger down, then a release at the last point, so that letting go
        // adds no movement of its own.
        for (int i = 0; i <= 10; ++i)
            Touch(true, {540, 960 + step * static_cast<float>(i)});
        Touch(false, {540, 960 + step * 10});
    };
    EXPECT_FLOAT_EQ(view->VerticalNormalizedPosition(), 1);

    swipe(20);
    const float released = view->VerticalNormalizedPosition();
    // Dragging 200 of the 1600 - 600 = 1000 pixels that can scroll takes the position from 1 at
    // the top to about 0.8.
    EXPECT_NEAR(released, 0.8f, 0.03f);
    EXPECT_GT(view->Velocity().y, 500);
    RunSeconds(2);
    // More than 200 further pixels come from the glide after release, which runs although the time
    // scale is 0.
    EXPECT_LT(view->VerticalNormalizedPosition(), released - 0.2f);
    EXPECT_EQ(view->Velocity(), Vector2());

    view->SetVerticalNormalizedPosition(0);
    EXPECT_THAT(RectAt("View/Content"), IsRect(240, 660, 600, 1600));
    swipe(20);
    // Past the end the content still follows the finger, so the position goes below 0 until the
    // release lets it spring back.
    EXPECT_LT(view->VerticalNormalizedPosition(), -0.02f);
    RunSeconds(2);
    EXPECT_NEAR(view->VerticalNormalizedPosition(), 0, 0.001f);

    Find("Cover")->GetGameObject()->SetActive(true);
    // This swipe would scroll back towards the top, but the dimmer in front takes the touches.
    swipe(-20);
    EXPECT_NEAR(view->VerticalNormalizedPosition(), 0, 0.001f);
}

TEST_F(InterfaceTest, ATextFieldEditsWholeCharactersWhileItHasTheFocus)
{
    Show(R"("Field": {"extends": "ui/kit/text_field", "components": {"TextField": {"_characterLimit": 6}}})");
    Input& input = GetSystem<Input>();
    input.ReportText("ignored");
    Touch(true, {540, 960});
    Touch(false, {540, 960});
    EXPECT_TRUE(input.IsTyping());

    // Nothing here is followed by a frame until the touch outside, so the text and keys must take
    // effect in the order they were reported.
    input.ReportText("Zoé");
    input.ReportKey(Key::Backspace, true);
    input.ReportKey(Key::Left, true);
    input.ReportText("<b>ñxyz");
    Touch(true, {10, 10});
    // Backspace removes the two bytes of the accented letter together, and Left puts the caret
    // between Z and o. With a limit of six, four of the seven new characters fit.
    EXPECT_EQ(Find<TextField>("Field")->GetText(), "Z<b>ño");
    // The label shows the typed tag as plain characters, otherwise it would count three.
    EXPECT_EQ(Find<Text>("Field/Label")->CharacterCount(), 6);
    EXPECT_FALSE(input.IsTyping());
}

/// Draws at a quarter of the reference size.
class InterfacePixelsTest : public InterfaceTest {
protected:
    InterfacePixelsTest()
    {
        Screen::SetWindowSize(270, 480);
        _render.EnableDrawing();
        _render.SetPaused(true);
    }

    // A destructor's body runs before the members are destroyed, so drawing is switched off while
    // the context still exists.
    ~InterfacePixelsTest() override { _render.DisableDrawing(); }

    // Counts exact matches, so pixels blended at an edge are left out.
    int CountPixels(Rgba color) const
    {
        const Bitmap shot = _render.Capture();
        return static_cast<int>(std::count(shot.Data(), shot.Data() + shot.Width() * shot.Height(), color));
    }

    // As a member it exists before the constructor's body switches drawing on.
    OffscreenContext _context{{270, 480}};
    RenderSystem& _render = GetSystem<RenderSystem>();
};

TEST_F(InterfacePixelsTest, FillsMasksGroupsAndPaintsShowInThePixels)
{
    Show(R"(
        "Window": {"components": {"RectTransform": {"_anchors": "BottomLeft", "_size": 200}, "Mask": {}}, "children": {
            "Bar": {"components": {"RectTransform": {"_anchors": "BottomLeft", "_size": 400},
                                   "Image": {"_color": "#ff0000", "_fillAmount": 0.25}}}}},
        "Dial": {"components": {"RectTransform": {"_anchors": "TopLeft", "_size": 160},
                                "Image": {"_color": "#00ff00", "_fillAmount": 0.75, "_fillFrom": "Clockwise"}}},
        "Outer": {"components": {"RectTransform": {"_anchors": "TopRight", "_size": 200}, "CanvasGroup": 0.5}, "children": {
            "Inner": {"components": {"RectTransform": "Stretch", "CanvasGroup": 0.4, "Image": {}}}}},
        "Plate": {"extends": "ui/kit/panel#Plate", "components": {"Image": {"_paint": "#2060c0"}}})");
    // A quarter of the 400 wide bar is 100, and the mask cuts its height to 200. At a quarter
    // scale that is 25 by 50 pixels.
    EXPECT_EQ(CountPixels({255, 0, 0, 255}), 25 * 50);
    // The dial is 40 pixels wide, so three quarters of it are three squares of 20 by 20.
    EXPECT_EQ(CountPixels({0, 255, 0, 255}), 3 * 20 * 20);

    const Bitmap shot = _render.Capture();
    // Filling clockwise from the top leaves the upper left quarter for last, so it is still empty.
    EXPECT_EQ(shot.At(10, 470).g, 0);
    // Nested groups multiply: 0.5 * 0.4 * 255 = 51.
    EXPECT_NEAR(shot.At(250, 460).r, 51, 1);
    EXPECT_NEAR(shot.At(135, 240).g, 0x60, 2);
    EXPECT_LT(shot.At(23, 240).b, 90) << "the outline keeps its width when the shape is stretched";
    EXPECT_NEAR(shot.At(26, 240).b, 0xc0, 2);
}

TEST_F(InterfacePixelsTest, TextShowsItsOutlineItsTagsAndOnlyItsVisibleCharacters)
{
    Show(R"("Word": {"components": {"RectTransform": "Stretch", "Text": {
        "_text": "H<color=#ff0000>H<alpha=#00>H", "_fontSize": 300, "_style": {"outline": 0.08, "outlineColor": "#0000ff"}}}})");
    const int face = CountPixels(kWhiteRgba);
    EXPECT_GT(face, 500);
    // The red letter covers about as much as the white one. The third letter has an alpha of zero
    // and adds to neither count.
    EXPECT_NEAR(CountPixels({255, 0, 0, 255}), face, face / 8);
    EXPECT_GT(CountPixels({0, 0, 255, 255}), 500);

    Find<Text>("Word")->SetMaxVisibleCharacters(1);
    Find<Text>("Word")->SetDilate(0.2f);
    EXPECT_EQ(CountPixels({255, 0, 0, 255}), 0);
    // Dilating thickens the one letter left, so it has to cover more than it did before.
    EXPECT_GT(CountPixels(kWhiteRgba), face * 1.1);
}

TEST_F(InterfacePixelsTest, TheWholeKitAndTwoHundredUnitBarsTakeAFewDrawCalls)
{
    Show(R"("Dimmer": {"extends": "ui/kit/dimmer"})");
    _render.DrawFrame();
    const int bareDrawCalls = _render.DrawCalls();

    Assets& assets = GetSystem<Assets>();
    assets.Load<Template>("ui/kit/sample")->Instantiate(_canvas);
    constexpr int kPortraitDrawCalls = 2 * 2; // each of the two breaks the run from the atlas
    // The bars get no parent and stand in the world at the canvas's position, so the camera sees
    // them.
    for (int i = 0; i < 200; ++i)
        assets.Load<Template>("ui/kit/bar#Unit")->Instantiate()->GetTransform()->SetPosition(_canvas->Position());
    RunFrames();
    _render.DrawFrame(); // also paints the portraits
    _render.DrawFrame();
    EXPECT_LE(_render.DrawCalls(), bareDrawCalls + kPortraitDrawCalls);
    // Guards the draw call limit: a frame that left the bars out would pass it too.
    EXPECT_GT(_render.TriangleCount(), 200 * 2 * 8);
    for (const Ref<Text>& text : _canvas->GetComponentsInChildren<Text>())
        EXPECT_FALSE(text->IsOverflowing()) << text->GetText();
}

} // namespace
} // namespace engine
