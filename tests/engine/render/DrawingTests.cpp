/*
 * Draws small scenes into an offscreen picture and compares single pixels, so the tests cover the
 * path from components and materials through shaders to the result. The fixture owns the graphics
 * context, the engine and one camera, and is itself the source of the interface, which a test
 * fills in through _overlay. Pixel rows count upwards from the bottom. Most expectations follow
 * from the scale of 16 pixels to the unit.
 */
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "support/EngineTest.h"
#include "support/OffscreenContext.h"

namespace engine {
namespace {

constexpr int kSide = 64;

// The tolerance is over all channels together and comes to about 5 of 255 steps in a single one.
// The listener gets the colour found, so that a failure shows it.
MATCHER_P(IsColor, color, "")
{
    *result_listener << arg.ToColor().ToHex();
    return Distance(arg.ToColor().ToVector(), color.ToVector()) < 0.02f;
}

/// A camera that sees 4 units of height on a blue ground, at 16 pixels to the unit, with the origin at pixel (24, 32).
class DrawingTest : private OffscreenContext, public EngineTest, public InterfaceSource {
protected:
    // Bases are built in the order of the class head, so the graphics context exists before the
    // engine starts and outlasts it.
    DrawingTest() : OffscreenContext({kSide, kSide}), EngineTest({.contentRoots = {MERGEHOLD_CONTENT_DIR}})
    {
        // 48 x 64 is exactly three to four, so the picture gets no margins and window pixels equal
        // picture pixels.
        Screen::SetWindowSize(kSide * 3 / 4, kSide);
        _render.EnableDrawing();
        _render.SetInterfaceSource(this);
        // Unlit, so a pixel of the block has the very colour of its material and can be compared
        // directly.
        _assets.Files().Add("block.json", R"({"type": "Model", "pieces": [{"box": 1, "tint": true, "unlit": true}]})");
        _assets.Files().Add("ball.json", R"({"type": "Model", "pieces": [{"sphere": 1, "color": "#ff0000"}]})");
    }

    // Called with a camera or with null; the overlay belongs to the null call, where coordinates
    // are pixels of the picture.
    void DrawInterface(DrawList& list, const Camera* camera) override
    {
        if (!camera && _overlay)
            _overlay(list);
    }

    static Ref<Camera> AddCamera()
    {
        const Ref<Camera> camera = Spawn<Camera>();
        camera->GetTransform()->SetPosition({0, 0, -30});
        // The size is half the height in view: 2 gives 4 units over 64 pixels.
        camera->SetOrthographicSize(2);
        camera->SetBackgroundColor(Color::Blue());
        return camera;
    }

    Ref<MeshRenderer> Add(const std::string& model, Vector3 position = {}, std::optional<Color> tint = {})
    {
        const std::string address = "templates/" + model;
        // The template file is written on the first use of a model; later calls find it by its
        // address without the extension.
        if (!_assets.Files().Contains(address))
            _assets.Files().Add(address + ".json", fmt::format(R"({{"model": "{}"}})", model));
        const Ref<GameObject> object = _assets.Load<Template>(address)->Instantiate();
        object->GetTransform()->SetPosition(position);
        const Ref<MeshRenderer> renderer = object->GetComponent<MeshRenderer>();
        // The tint goes to a material of this renderer's own, so other objects of the same model
        // keep their colour.
        if (tint)
            renderer->OwnMaterial()->SetBaseColor(*tint);
        return renderer;
    }

    RenderSystem& _render = GetSystem<RenderSystem>();
    Assets& _assets = GetSystem<Assets>();
    // Built after _render and _assets but before the constructor's body, so nothing here may rely
    // on the files added there.
    Ref<Camera> _camera = AddCamera();
    std::shared_ptr<Material> _sprite = _assets.Load<Material>("materials/sprite");
    std::function<void(DrawList&)> _overlay;
};

TEST_F(DrawingTest, AFigureHasTwoTonesAndASmoothDarkOutline)
{
    // The ball ends 16 pixels from the middle, at row 48, and an outline of 0.25 units adds 4
    // more. Row 49 is therefore outline and row 54 background.
    Add("ball")->OwnMaterial(1)->SetFloat("_Width", 0.25f);
    const Bitmap picture = _render.Capture();

    // Both pixels lie inside the ball, one towards the upper left and one towards the lower right,
    // where it is darker.
    EXPECT_GT(picture.At(20, 38).r, picture.At(33, 23).r + 30);
    EXPECT_THAT(picture.At(24, 49), IsColor(_assets.Load<Material>("materials/outline")->BaseColor()));
    EXPECT_THAT(picture.At(24, 54), IsColor(Color::Blue()));
    // The outline is dark and the background fully blue, so a blue between the two can come only
    // from a smoothed edge.
    const auto isBlendedEdge = [](Rgba pixel) { return pixel.b > 90 && pixel.b < 220; };
    EXPECT_GT(std::count_if(picture.Data(), picture.Data() + picture.Width() * kSide, isBlendedEdge), 20);
}

TEST_F(DrawingTest, RenderersKeepTheirOwnLookWhetherMergedOrInstanced)
{
    // A negative scale turns the winding round; the block must still show its front.
    Add("block", {0, 1.2f, 0}, Color::Red())->GetTransform()->SetLocalScale({-1, 1, 1});
    // Same place but 2 units farther away, so yellow would show at row 51 if depth were ignored.
    Add("block", {0, 1.2f, 2}, Color::Yellow());
    Add("block");
    PropertyBlock flash;
    // Half way to white turns green into (0.5, 1, 0.5), the colour expected at row 13.
    flash.SetFloat(kWhiteness, 0.5f);
    Add("block", {0, -1.2f, 0}, Color::Green())->SetPropertyBlock(flash);

    // The crowd stands behind the white block and changes no expected pixel. It only raises the
    // number of blocks from 4 to 204, half of the added ones mirrored.
    for (const int hiddenCrowd : {0, 200}) {
        for (int i = 0; i < hiddenCrowd; ++i)
            Add("block", {0, 0, 5}, Color::Black())->GetTransform()->SetLocalScale({i % 2 ? 1 : -1, 1, 1});
        const Bitmap picture = _render.Capture();
        EXPECT_THAT(picture.At(24, 51), IsColor(Color::Red()));
        EXPECT_THAT(picture.At(24, 32), IsColor(Color::White()));
        EXPECT_THAT(picture.At(24, 13), IsColor(Color{0.5f, 1, 0.5f}));
    }
}

TEST_F(DrawingTest, TwoHundredAnimatedSlimesTakeThreeCalls)
{
    _camera->SetOrthographicSize(12);
    _camera->GetTransform()->SetPositionAndRotation({0, 20, -14}, Euler(55, 0, 0));
    const auto hopping = _assets.Load<Template>("samples/showcase/actors#Slime");
    std::vector<Ref<Transform>> bodies;
    for (int i = 0; i < 200; ++i) {
        const Ref<GameObject> slime = hopping->Instantiate();
        slime->GetTransform()->SetPosition({i % 10 - 5, 0, i / 10 - 10});
        const Ref<MeshRenderer> renderer = slime->GetComponent<MeshRenderer>();
        // Colours and whiteness differ from slime to slime, so the few calls cannot come from
        // equal looks.
        renderer->OwnMaterial()->SetBaseColor(Color{Random::Value(), 1, 0});
        renderer->OwnMaterial(1)->SetBaseColor({0, 0, Random::Value()});
        PropertyBlock flash;
        flash.SetFloat(kWhiteness, Random::Value());
        renderer->SetPropertyBlock(flash);
        bodies.push_back(slime->GetTransform()->Find("Body"));
        if (i % 20 == 19)
            RunFrames(); // so that each row hops a little behind the one before
    }
    RunFrames();

    EXPECT_EQ(_render.DrawCalls(), 3);
    EXPECT_GT(_render.TriangleCount(), 200 * 50);
    // The first and last body are at different points of their hop, which shows that drawing
    // together did not make them move as one.
    EXPECT_GT(Distance(bodies.front()->LocalScale(), bodies.back()->LocalScale()), 0.05f);
}

TEST_F(DrawingTest, CamerasDrawTheirOwnLayersInOrderOfDepth)
{
    Add("block", {0, 0.5f, 0}, Color::Red());
    Add("block", {0, 0, 9}, Color::Green())->GetGameObject()->SetLayer(5);
    _camera->SetCullingMask(LayerMask::Of(5));
    // Clears depth but keeps the colours of the camera drawn before, so the green block covers the
    // red one although it stands 9 units farther back.
    _camera->SetClearMode(ClearMode::Depth);
    _camera->SetDepth(1);
    AddCamera()->SetCullingMask(LayerMask::Of(0));

    const Bitmap picture = _render.Capture();
    // Green spans rows 24 to 40 and red 32 to 48: row 36 lies in both, row 44 in red alone and row
    // 60 in neither.
    EXPECT_THAT(picture.At(24, 36), IsColor(Color::Green()));
    EXPECT_THAT(picture.At(24, 44), IsColor(Color::Red()));
    EXPECT_THAT(picture.At(24, 60), IsColor(Color::Blue()));
}

TEST_F(DrawingTest, InterfaceKeepsItsOrderAndScissorAndShowsChangedTextures)
{
    // Two texels, one above the other, with point filtering so that the halves keep a sharp
    // border.
    const auto texture = Make<Texture>(Bitmap(1, 2, kWhiteRgba), TextureFilter::Point);
    _overlay = [&](DrawList& list) {
        const auto cover = [&](const Brush& brush, Color color) {
            // A quad is given by its centre and its two half axes, so this one covers the whole 48
            // x 64 picture.
            list.AddQuad(brush, {24, 32, 0}, {24, 0, 0}, {0, 32, 0}, color);
        };
        cover({.material = _sprite.get(), .texture = texture.get()}, Color::White());
        cover({.material = _sprite.get(), .scissor = Rect{0, 0, 10, 64}}, Color::Red());
        cover({.material = _sprite.get(), .scissor = Rect{0, 0, 10, 64}}, Color::Black().WithAlpha(0.5f));
    };
    // One frame is drawn with the white texture first; the paste must then reach a texture already
    // in use.
    RunFrames();
    texture->Paste(Bitmap(1, 1, Rgba::From(Color::Green())), 0, 1);

    const Bitmap picture = _render.Capture();
    EXPECT_THAT(picture.At(9, 5), IsColor(Color{0.5f, 0, 0}));
    EXPECT_THAT(picture.At(10, 5), IsColor(Color::White()));
    EXPECT_THAT(picture.At(10, 60), IsColor(Color::Green()));
    // The two scissored quads share a brush and go out as one call, after the textured one.
    EXPECT_EQ(_render.DrawCalls(), 2);
}

TEST_F(DrawingTest, SplatsAreBlittedThroughKeywordsAndGlobals)
{
    _assets.Files().Add("dim.glsl", R"(#include "shaders/common"
        VARYING vec2 vUv;
        #ifdef VERTEX
        void main() { vUv = aUv; gl_Position = uViewProjection * vec4(aPosition, 1.0); }
        #else
        uniform sampler2D _MainTex;
        uniform float _Keep;
        void main() {
            fragColor = texture(_MainTex, vUv);
            #ifdef _DIM
            fragColor.rgb *= _Keep;
            #endif
        }
        #endif)");
    _assets.Files().Add("dimming.json", R"({"type": "Material", "_shader": "dim"})");
    const auto dimming = _assets.Load<Material>("dimming");
    const RenderTexture trails(8, 8);
    const RenderTexture faded(8, 8);
    DrawList splats;
    // Splats are placed in shares of the target, from 0 to 1. This one covers columns 0 to 3 and
    // rows 4 to 7 of 8, so (1, 6) is inside and (1, 1) outside.
    splats.AddQuad({.material = _sprite.get()}, {0.25f, 0.75f, 0}, kRight / 4.0f, kUp / 4.0f, Color::Red());
    _render.Splat(trails, splats);
    _render.Globals().SetFloat("_Keep", 0.5f);

    _render.Blit(&trails, faded, dimming.get());
    // The keyword is still off, so _Keep has no effect and the blit is a plain copy.
    EXPECT_THAT(_render.ReadPixels(faded).At(1, 6), IsColor(Color::Red()));
    dimming->EnableKeyword("_DIM");
    _render.Blit(&trails, faded, dimming.get());
    EXPECT_THAT(_render.ReadPixels(faded).At(1, 6), IsColor(Color{0.5f, 0, 0}));
    EXPECT_THAT(_render.ReadPixels(faded).At(1, 1), IsColor(Color::Clear()));
}

TEST_F(DrawingTest, PreviewsAndPortraitsShowInTheirFirstFrame)
{
    _assets.Files().Add("card.json",
                        R"({"type": "Portrait", "model": "block", "pose": {"tint": "#00ff00"}, "pixels": 32})");
    const auto portrait = _assets.Load<Sprite>("card");
    const auto preview = Make<RenderTexture>(16, 16);
    const Ref<Camera> previewCamera = AddCamera();
    previewCamera->SetTargetTexture(preview);
    previewCamera->SetBackgroundColor(Color::Clear());
    // Moved 100 units aside together with its block, so neither camera sees the other's scene.
    previewCamera->GetTransform()->Translate({100, 0, 0});
    Add("block", {100, 0, 0}, Color::Red());
    _overlay = [&](DrawList& list) {
        list.AddQuad({_sprite.get(), portrait->GetTexture().get()}, {16, 16, 0}, {16, 0, 0}, {0, 16, 0},
                     Color::White());
        list.AddQuad({_sprite.get(), preview.get()}, {16, 48, 0}, {16, 0, 0}, {0, 16, 0}, Color::White());
    };

    // No frame has run before, so portrait and preview must both be rendered before the interface
    // that shows them.
    const Bitmap picture = _render.Capture();
    EXPECT_THAT(picture.At(16, 16), IsColor(Color::Green()));
    EXPECT_THAT(picture.At(16, 48), IsColor(Color::Red()));
    EXPECT_THAT(picture.At(0, 0), IsColor(Color::Blue()));
    EXPECT_THAT(picture.At(0, 63), IsColor(Color::Blue()));
}

} // namespace
} // namespace engine
