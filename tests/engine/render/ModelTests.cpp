/*
 * Builds models from short JSON recipes and checks the geometry, colours, parts and refusals that
 * come of them, with no graphics context. ModelOf wraps one piece into a model file under a fresh
 * name and loads it. Shapes are judged by their enclosed volume, which catches holes and wrong
 * winding at once.
 */
#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/models/Model.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

/// Right only for a closed surface that is wound outwards everywhere.
float VolumeOf(const Geometry& geometry)
{
    const auto corner = [&](std::size_t i) {
        // The shift changes nothing for a closed surface. With a hole it does, even where the
        // missing face lies in a plane through the origin and would otherwise add 0.
        return geometry.vertices[geometry.indices[i]].position + Vector3(1, 2, 3);
    };
    float volume = 0;
    // Each triangle adds the signed volume of the tetrahedron it forms with the origin; inward
    // winding makes it negative.
    for (std::size_t i = 0; i < geometry.indices.size(); i += 3)
        volume += Dot(corner(i), Cross(corner(i + 1), corner(i + 2))) / 6;
    return volume;
}

class ModelTest : public EngineTest {
protected:
    ModelTest() : EngineTest({.contentRoots = {MERGEHOLD_CONTENT_DIR}}) {}

    // Names count up from model0 within a test, so a later piece can use an earlier one by its
    // number.
    std::shared_ptr<Model> ModelOf(std::string_view piece)
    {
        const std::string address = fmt::format("model{}", _count++);
        GetSystem<Assets>().Files().Add(address + ".json",
                                        fmt::format(R"({{"type": "Model", "pieces": [{}]}})", piece));
        return GetSystem<Assets>().Load<Model>(address);
    }

    int _count = 0;
};

TEST_F(ModelTest, ShapesAreClosedSolidsOfTheRightVolume)
{
    // The order of the rows matters: "model2" is the third, the box of volume 6. Scaled by -1, 1
    // and 0.5 it gives 3, and would give -3 if mirroring left the winding as it was.
    const std::pair<std::string_view, float> kShapes[] = {
        {R"({"sphere": [1, 2, 0.5]})", kPi * 4 / 3},
        {R"({"dome": 1})", kPi * 2 / 3},
        {R"({"box": [1, 2, 3]})", 6},
        {R"({"box": 2, "round": 1})", kPi * 4 / 3},
        {R"({"cylinder": 1, "height": 2, "arc": 90})", kPi / 2},
        {R"({"cone": [1, 0], "at": [1, 0, 0], "to": [1, 0, 3]})", kPi},
        {R"({"capsule": 1, "height": 3})", kPi * 7 / 3},
        {R"({"torus": [2, 0.5], "arc": 180})", kPi * kPi / 2},
        {R"({"lathe": [[0, 1], [1, 1], [1, 0], [0, 0]]})", kPi},
        {R"({"extrude": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], "depth": 0.5})", 1.5f},
        {R"({"box": 1, "at": [3, 0, 0], "repeat": 3, "step": [0, 2, 0], "mirror": true})", 6},
        {R"({"use": "model2", "scale": [-1, 1, 0.5]})", 3},
    };
    for (const auto& [piece, volume] : kShapes) {
        const MeshLevel& level = ModelOf(piece)->Level(200);
        // Two percent leaves room for round shapes made of flat faces.
        EXPECT_NEAR(VolumeOf(level.surface), volume, volume * 0.02f) << piece;
        EXPECT_NEAR(VolumeOf(level.hull), volume, volume * 0.02f) << piece;
    }
}

TEST_F(ModelTest, AColourReachesTintedPiecesThroughNestedModels)
{
    auto& files = GetSystem<Assets>().Files();
    files.Add("roof.json", R"({"type": "Model", "tint": "#0000ff", "pieces": [{"box": 1, "tint": true}]})");
    files.Add("tower.json", R"({"type": "Model", "pieces": [{"use": "roof", "tint": true}]})");
    const auto castle = ModelOf(R"({"use": "tower", "color": "#ff0000"})");
    const Rgba color = castle->Level(50).surface.vertices.front().color;
    EXPECT_EQ(color.r, 255);
    // The roof's own blue must be gone, replaced by the red handed down through the tower.
    EXPECT_EQ(color.b, 0);
}

TEST_F(ModelTest, FaultyRecipesAreRefused)
{
    // In turn: no shape, two shapes, a cylinder without height and a box without thickness.
    for (const char* piece :
         {R"({"color": "red"})", R"({"box": 1, "sphere": 1})", R"({"cylinder": 1})", R"({"box": [1, 0, 1]})"})
        EXPECT_THROW(ModelOf(piece), Error) << piece;
}

TEST_F(ModelTest, PartsBecomeNamedChildrenWhoseBoundsNeedNoGpu)
{
    GetSystem<Assets>().Files().Add("arms.json", R"({"type": "Model", "parts": {
        "Body": {"pivot": [0, 1, 0]},
        "Body/Right": {"pivot": [1, 2, 0], "pieces": [{"box": 1, "at": [2, 2, 0]}]},
        "Body/Left": {"mirror": "Body/Right"}}})");
    GetSystem<Assets>().Files().Add("figure.json", R"({"model": "arms"})");
    const Ref<GameObject> figure = GetSystem<Assets>().Load<Template>("figure")->Instantiate();
    const Ref<Transform> left = figure->GetTransform()->Find("Body/Left");
    const Ref<MeshRenderer> renderer = figure->GetComponent<MeshRenderer>();

    // Pivots are given in the model's space. The mirrored one is (-1, 2, 0), less the body's (0,
    // 1, 0).
    EXPECT_EQ(left->LocalPosition(), Vector3(-1, 1, 0));
    EXPECT_EQ(renderer->GetBounds(), (Bounds{{0, 2, 0}, {5, 1, 1}}));
    left->SetLocalEulerAngles({0, 0, -90});
    // The turn about the pivot at height 2 brings the box's centre from beside it to 1 above it,
    // so its top is at 3.5.
    EXPECT_NEAR(renderer->GetBounds().Max().y, 3.5f, 1e-4f);
    left->GetGameObject()->SetActive(false);
    // An inactive part no longer counts, which leaves the right box alone.
    EXPECT_EQ(renderer->GetBounds(), (Bounds{{2, 2, 0}, kOne}));
}

} // namespace
} // namespace engine
