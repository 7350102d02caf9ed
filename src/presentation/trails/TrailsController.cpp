#include "presentation/trails/TrailsController.h"

#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "frame/data/DataManager.h"
#include "motion/enemies/TrailProvider.h"

#include <array>
#include <bit>
#include <ranges>
#include <span>

namespace game {

namespace {

constexpr float kTexelsPerUnit = 4;
constexpr int kMaxTrails = 250;
constexpr Vector4 kUntiled{1, 1, 0, 0}; // a scale and an offset
constexpr float kFaintestShown = 0.28f; // shaders/trails draws nothing below this strength
constexpr PropertyId kTrailsEnabled = "_TrailsEnabled";
constexpr int kLanes = 4;        // the texels that one step of a vector loop takes
constexpr int kStampColumns = 8; // those of a stamp of the trails' own radius, once widened

struct Columns {
    int begin;
    int count;
};

/// Those from `first` to `last`, widened where the row has room to a whole number of lanes, so that none is left to a
/// slower loop. The texels that this adds lie outside the circle, which gives them no cover: they keep their strengths.
Columns ColumnsToStamp(int first, int last, int width)
{
    const int count = last - first + 1;
    const int lanes = (count + kLanes - 1) / kLanes * kLanes;
    if (count <= 0 || lanes > width)
        return {first, std::max(count, 0)};
    return {std::min(first, width - lanes), lanes};
}

/// The texels that a stamp covers in one channel, and the cover that it gives them.
struct StampArea {
    Vector2Int rows; // the first and the last
    Columns columns;
    Vector2 center;
    float sqrRadius;
    float strength;

    /// Raises the strengths to the cover. A texel outside the circle has no cover to give; whole rows of them are
    /// passed over, along rows that lie side by side. The squares of the runs, the same on every row, are taken once
    /// into `sqrRuns`, one for each column.
    template <std::size_t Extent>
    void Fill(float* channel, int width, std::span<float, Extent> sqrRuns) const
    {
        for (std::size_t column = 0; column < sqrRuns.size(); ++column) {
            const float run = columns.begin + static_cast<int>(column) - center.x;
            sqrRuns[column] = run * run;
        }
        for (int y = rows.x; y <= rows.y; ++y) {
            const float rise = y - center.y;
            const float sqrRise = rise * rise;
            if (sqrRise >= sqrRadius)
                continue;
            float* row = channel + static_cast<std::size_t>(y) * width + columns.begin;
            for (std::size_t column = 0; column < sqrRuns.size(); ++column) {
                const float cover = 1 - (sqrRuns[column] + sqrRise) / sqrRadius;
                row[column] = glm::max(row[column], strength * cover);
            }
        }
    }
};

/// Kept out of line, so that the usual stamp's loop does none of the preparations of this one's.
[[gnu::noinline]] void FillAnyWidth(const StampArea& area, float* channel, int width, std::span<float> sqrRuns)
{
    area.Fill(channel, width, sqrRuns);
}

/// A strength, which is never outside 0 to 1, as a byte.
std::uint32_t ToByte(float strength)
{
    return static_cast<std::uint32_t>(static_cast<std::int32_t>(strength * 255));
}

/// The bytes put together in a word, as a vector loop does it cheaply; in memory they come in the order of `Rgba`.
Rgba ToRgba(float red, float green)
{
    static_assert(std::endian::native == std::endian::little);
    return std::bit_cast<Rgba>(ToByte(red) | ToByte(green) << 8 | 0xff000000u);
}

} // namespace

REGISTER_TYPES(TrailsController);

void TrailsController::Describe(TypeBuilder<TrailsController>& type)
{
    type.Field("trailsTextureBounds", &TrailsController::_trailsTextureBounds)
        .Field("noiseMap", &TrailsController::_noiseMap)
        .Field("_trailRadius", &TrailsController::_trailRadius)
        .Field("_fadeTime", &TrailsController::_fadeTime);
}

void TrailsController::Construct(DataManager& dataManager)
{
    dataManager.SetData<TrailsController>(DataID, this);
}

void TrailsController::Initialize(Color color1, Color color2)
{
    const Vector2 size = _trailsTextureBounds.Size();
    const int width = RoundToInt(size.x * kTexelsPerUnit);
    const int height = RoundToInt(size.y * kTexelsPerUnit);
    _strengths.assign(static_cast<std::size_t>(width) * height * 2, 0.0f);
    _sqrRuns.assign(width, 0.0f);
    _trailsTexture = Make<Texture>(Bitmap(width, height));
    _upload = Bitmap(width, height);

    PropertyBlock& globals = GetSystem<RenderSystem>().Globals();
    globals.SetFloat(kTrailsEnabled, 1);
    globals.SetTexture("_NoiseMap", _noiseMap);
    globals.SetVector("_NoiseMap_ST", kUntiled);
    globals.SetTexture("_TrailsMap", _trailsTexture);
    globals.SetVector("_TrailsMap_ST", kUntiled);
    globals.SetVector("_TrailsMapParams", {_trailsTextureBounds.Min(), size});
    globals.SetColor("_RedChanelColor", color1);
    globals.SetColor("_GreenChanelColor", color2);
}

void TrailsController::Add(Ref<TrailProvider> provider)
{
    if (std::ranges::find(_allTrailsList, provider) == _allTrailsList.end())
        _allTrailsList.push_back(provider);
}

bool TrailsController::ShowsSlimeIn(const Rect& area) const
{
    if (!_trailsTexture)
        return false;
    const Vector2Int first = glm::max(Vector2Int(glm::floor(ToTexels(area.Min()))), 0);
    const Vector2Int last = glm::min(Vector2Int(glm::ceil(ToTexels(area.Max()))), LastTexel());
    const float* red = Channel(0);
    const float* green = Channel(1);
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            const int texel = y * _trailsTexture->Width() + x;
            if (std::max(red[texel], green[texel]) > kFaintestShown)
                return true;
        }
    }
    return false;
}

void TrailsController::LateUpdate()
{
    if (!_trailsTexture || (!Fade() && _allTrailsList.empty()))
        return;
    for (const Ref<TrailProvider>& provider : _allTrailsList | std::views::take(kMaxTrails))
        Stamp(*provider);
    Upload();
}

void TrailsController::OnDisable()
{
    GetSystem<RenderSystem>().Globals().SetFloat(kTrailsEnabled, 0);
}

Vector2 TrailsController::ToTexels(Vector2 point) const
{
    return (point - _trailsTextureBounds.Min()) * kTexelsPerUnit - 0.5f;
}

Vector2Int TrailsController::LastTexel() const
{
    return {_trailsTexture->Width() - 1, _trailsTexture->Height() - 1};
}

bool TrailsController::Fade()
{
    const float loss = Time::DeltaTime() / _fadeTime;
    // Without a branch, so that the loop runs several texels at a time: a bare texel stays at 0 all the same. A fade
    // stops at +0 and a stamp never lowers a strength, so none is below 0, nor -0: any that is above 0 shows in their
    // bits taken together.
    std::uint32_t bits = 0;
    for (float& strength : _strengths) {
        bits |= std::bit_cast<std::uint32_t>(strength);
        strength = glm::max(strength - loss, 0.0f);
    }
    return bits != 0;
}

void TrailsController::Stamp(const TrailProvider& provider)
{
    const int width = _trailsTexture->Width();
    const Vector2 center = ToTexels(provider.Position());
    const float radius = _trailRadius * kTexelsPerUnit;
    const Vector2Int first = glm::max(Vector2Int(center - radius), 0);
    const Vector2Int last = glm::min(Vector2Int(center + radius), LastTexel());
    const Vector2 channel{provider.GetColor().r, provider.GetColor().g};
    const Columns columns = ColumnsToStamp(first.x, last.x, width);

    // A channel at 0 would only keep the strengths that it has, so a trail stamps its own channel alone.
    for (int part = 0; part < 2; ++part) {
        if (channel[part] == 0)
            continue;
        const StampArea area{.rows = {first.y, last.y},
                             .columns = columns,
                             .center = center,
                             .sqrRadius = radius * radius,
                             .strength = channel[part]};
        // The trails' own radius fits a fixed number of columns, which the compiler keeps in registers.
        if (columns.count == kStampColumns) {
            std::array<float, kStampColumns> sqrRuns;
            area.Fill(Channel(part), width, std::span(sqrRuns));
        } else {
            FillAnyWidth(area, Channel(part), width, std::span(_sqrRuns).first(columns.count));
        }
    }
}

void TrailsController::Upload()
{
    const float* reds = Channel(0);
    const float* greens = Channel(1);
    std::transform(reds, greens, greens, _upload.Data(), ToRgba);
    _trailsTexture->Paste(_upload, 0, 0);
}

} // namespace game
