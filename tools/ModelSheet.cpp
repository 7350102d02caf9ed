// model_sheet OUT.png PREFIX...: draws every model and portrait whose address starts with one of the prefixes.

#include "engine/Core.h"
#include "engine/assets/Assets.h"
#include "engine/platform/Window.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/View.h"
#include "engine/render/models/Model.h"
#include "engine/render/models/Portrait.h"

namespace engine {
namespace {

constexpr int kTile = 220;
constexpr int kViews = 4;
constexpr float kFieldPitch = 55;
// The scale of the field view: a tile of 220 pixels shows 4.4 units.
constexpr float kFieldPixelsPerUnit = 50;
constexpr Color kGrass{0.56f, 0.8f, 0.42f};
constexpr Color kCard{0.55f, 0.72f, 0.95f};

// Each call draws into a square target of its own and reads the pixels back, so the tiles are
// independent of one another.
Bitmap Render(const DrawList& list, const View& view, const Color& background)
{
    const RenderTexture target(kTile, kTile);
    GetSystem<RenderSystem>().Render(target, list, view, background);
    return GetSystem<RenderSystem>().ReadPixels(target);
}

Bitmap DrawPicture(const Texture& picture)
{
    const auto material = GetSystem<Assets>().Load<Material>("materials/sprite");
    DrawList list;
    // The quad is centred at (1, 1) to suit the flat view of 2 by 2 units.
    list.AddQuad({.material = material.get(), .texture = &picture}, {1, 1, 0}, kRight, kUp, Color::White());
    return Render(list, View::Flat({2, 2}), kCard);
}

Bitmap DrawOnField(const Model& model, float halfSide, const std::vector<std::pair<Vector3, float>>& placesAndHeadings)
{
    const auto shadow = GetSystem<Assets>().Load<Material>("materials/shadow");
    const float radius = model.ShadowRadius();
    DrawList list;
    for (const auto& [place, heading] : placesAndHeadings) {
        // The mesh is added once for each material, in the same pose, so that all its layers show.
        for (const auto& material : model.Materials())
            list.AddMesh({.material = material.get()}, model, PoseMatrix(place, Euler(0, heading, 0)));
        list.AddQuad({.material = shadow.get()}, place, kRight * radius, kForward * radius, Color::White());
    }
    // Only the height of the centre is kept. The camera thus aims at the vertical axis through the
    // origin, around which the places are laid out.
    const Vector3 center = kUp * model.GetBounds().center;
    return Render(list, View::Orthographic(center, Euler(kFieldPitch, 0, 0), Vector2(halfSide), -100, 100), kGrass);
}

std::vector<Bitmap> DrawViews(const std::shared_ptr<Model>& model)
{
    const Bounds bounds = model->GetBounds();
    // Ask for the mesh level that suits the field's scale, so the printed count is that of the
    // mesh at that size. Three indices make a triangle, and the hull counts too.
    const MeshLevel& level = model->Level(kFieldPixelsPerUnit);
    fmt::print("{}: {:.2f} x {:.2f} x {:.2f}, {} triangles on the field\n", model->Address(), bounds.size.x,
               bounds.size.y, bounds.size.z, (level.surface.indices.size() + level.hull.indices.size()) / 3);

    // The distance of the centre from the vertical axis is added because the camera looks at that
    // axis, not at the model.
    const float close = Length(bounds.Extents()) * 0.9f + Length(Flat(bounds.center));
    // Spacing grows with the wider horizontal side but is at least 1: a side of 1 gives 1, a side
    // of 3 gives 1.8.
    const float apart = std::max(1.0f, std::max(bounds.size.x, bounds.size.z) * 0.6f);
    // These are kViews tiles: the picture, two close views from different headings, and four
    // copies at field scale. The half side of the last is 220 / 50 / 2 = 2.2 units, whatever the
    // size of the model.
    return {DrawPicture(ModelPicture(model, {}, kTile)), DrawOnField(*model, close, {{kZero, 180}}),
            DrawOnField(*model, close, {{kZero, 40}}),
            DrawOnField(*model, kTile / kFieldPixelsPerUnit / 2,
                        {{{-apart, 0, apart * 1.2f}, 180},
                         {{apart, 0, apart * 1.2f}, 130},
                         {{-apart, 0, -apart * 1.2f}, 270},
                         {{apart, 0, -apart * 1.2f}, 0}})};
}

std::vector<Bitmap> DrawTiles(const std::string& address)
{
    // A prefix may also match assets of other kinds; they add no tiles.
    const std::shared_ptr<Asset> asset = GetSystem<Assets>().Load(address);
    if (const auto model = Cast<Model>(asset))
        return DrawViews(model);
    if (const auto portrait = Cast<Portrait>(asset)) {
        fmt::print("{}\n", address);
        return {DrawPicture(*portrait->GetTexture())};
    }
    return {};
}

void SaveSheet(const std::vector<Bitmap>& tiles, const std::filesystem::path& path)
{
    const int count = static_cast<int>(tiles.size());
    // Beyond 16 tiles the sheet doubles its width, so that two sets of views fit side by side.
    const int columns = count > kViews * 4 ? kViews * 2 : kViews;
    // Rounds up, so a last row that is not full still gets its space: 20 tiles in 8 columns need
    // 27 / 8 = 3 rows.
    const int rows = (count + columns - 1) / columns;
    Bitmap sheet(columns * kTile, rows * kTile);
    // Rows are filled from the highest y down: with 3 rows the first tile goes to y = 440 and the
    // last row to y = 0.
    for (int i = 0; i < count; ++i)
        sheet.Paste(tiles[i], i % columns * kTile, (rows - 1 - i / columns) * kTile);
    sheet.SavePng(path);
}

void Run(std::span<char*> arguments)
{
    if (arguments.size() < 2)
        throw Error("Usage, in the folder that holds content/: model_sheet OUT.png ADDRESS_PREFIX...");
    // The window is made before the application and, as a local, outlives it.
    const Window window({.title = "Model sheet", .isOffscreen = true});
    const Application application({.contentRoots = {"content"}});
    GetSystem<RenderSystem>().EnableDrawing();

    std::vector<Bitmap> tiles;
    for (const char* prefix : arguments.subspan(1)) {
        for (const std::string& address : GetSystem<Assets>().Files().Addresses(prefix))
            std::ranges::move(DrawTiles(address), std::back_inserter(tiles));
    }
    // Stop here, since no tiles would mean a sheet with zero rows.
    if (tiles.empty())
        throw Error("No model or portrait has such an address");
    SaveSheet(tiles, arguments.front());
}

} // namespace
} // namespace engine

int main(int count, char** arguments)
{
    try {
        // Drops the program's name, so that the output path comes first and the prefixes follow.
        engine::Run(std::span(arguments, count).subspan(1));
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
