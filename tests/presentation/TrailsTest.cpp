/*
 * Compares the game's trail map, texel by texel and frame by frame, with a simple model of the
 * same rules. Six trail providers walk over and beyond the ground. In each frame they move first,
 * then the game runs, and then PlainTrails repeats the fading and stamping from the same positions
 * and frame time. One differing texel fails the test.
 */
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "motion/enemies/TrailProvider.h"
#include "presentation/colors/ColorAttributes.h"
#include "presentation/trails/TrailsController.h"
#include "support/game/BattleTest.h"

namespace game {
namespace {

constexpr float kTexelsPerUnit = 4;
// Measured in texels: 0.7 * 4 = 2.8.
constexpr float kRadius = 0.7f * kTexelsPerUnit; // the controller's own
constexpr float kFadeTime = 6;                   // seconds

constexpr char kTrail[] = R"({"components": {"Unit": {}, "TrailProvider": {"_attributable": ".", "randomOffset": 0}}})";

/// The slime map worked out the plain way: every texel faded, then every trail's circle stamped on every texel.
class PlainTrails {
public:
    // Holds two strengths for each texel, one per channel, and starts bare like the map of an
    // empty field.
    PlainTrails(Rect ground, int width, int height)
        : _ground(ground), _width(width), _height(height), _strengths(static_cast<std::size_t>(width) * height * 2)
    {}

    // Has to be called once after each game frame, because it reads that frame's time and the
    // providers' current positions.
    void Step(const std::vector<Ref<TrailProvider>>& providers)
    {
        // A texel at full strength is bare after six seconds without a new stamp.
        const float loss = Time::DeltaTime() / kFadeTime;
        for (float& strength : _strengths)
            strength = std::max(strength - loss, 0.0f);
        const float sqrRadius = kRadius * kRadius;
        for (const Ref<TrailProvider>& provider : providers) {
            if (!provider->IsActiveAndEnabled())
                continue;
            // Turns a place on the ground into texels. The half puts texel centres on whole
            // numbers: one unit from the edge gives 1 * 4 - 0.5 = 3.5, midway between texels 3 and
            // 4.
            const Vector2 center = (provider->Position() - _ground.Min()) * kTexelsPerUnit - 0.5f;
            // Any red in the provider's colour selects the first half of the strengths, otherwise
            // the second.
            float* channel = _strengths.data() + (provider->GetColor().r > 0 ? 0 : _strengths.size() / 2);
            for (int y = 0; y < _height; ++y) {
                const float rise = y - center.y;
                for (int x = 0; x < _width; ++x) {
                    const float run = x - center.x;
                    float& strength = channel[static_cast<std::size_t>(y) * _width + x];
                    // The stamp is 1 at its centre and falls to 0 at the radius. At 1.4 texels it
                    // is 1 - 1.96 / 7.84 = 0.75. Beyond the radius it is negative, so the maximum
                    // leaves the texel alone without a separate test. Overlapping stamps do not
                    // add up; the stronger one stays.
                    strength = std::max(strength, 1 - (run * run + rise * rise) / sqrRadius);
                }
            }
        }
    }

    /// The texels whose picture differs from the strengths.
    int Mismatches(const Bitmap& picture) const
    {
        int count = 0;
        const std::size_t half = _strengths.size() / 2;
        for (std::size_t texel = 0; texel < half; ++texel) {
            // The conversion cuts off the fraction, so 0.5 becomes 127. The comparison is exact,
            // and the game's picture has to be cut the same way.
            const Rgba expected{static_cast<std::uint8_t>(_strengths[texel] * 255),
                                static_cast<std::uint8_t>(_strengths[half + texel] * 255), 0, 255};
            count += picture.Data()[texel] != expected;
        }
        return count;
    }

private:
    Rect _ground;
    int _width;
    int _height;
    std::vector<float> _strengths; // red, then green
};

} // namespace

using Trails = BattleTest;

TEST_F(Trails, TheMapIsTheSameAsEveryTexelFadedAndStampedInTurn)
{
    LoadEmptyField();
    // Fetched once and read through all the frames, so the game has to keep painting into this
    // same texture.
    const std::shared_ptr<Texture> map = GetSystem<RenderSystem>().Globals().GetTexture("_TrailsMap");
    const Rect ground = Find<TrailsController>()->Ground();
    PlainTrails plain(ground, map->Width(), map->Height());

    // Across the map and out over each of its edges, in both channels, at speeds that leave gaps and that do not.
    struct Walk {
        Vector3 start;
        Vector3 step; // a frame's
    };
    const std::vector<Walk> walks = {
        {{ground.Min().x - 1, 0, ground.Center().y}, {0.05f, 0, 0.013f}},
        {{ground.Max().x + 1, 0, ground.Min().y + 1}, {-0.07f, 0, 0.021f}},
        {{ground.Center().x, 0, ground.Max().y + 1}, {0.004f, 0, -0.09f}},
        {{ground.Min().x + 0.3f, 0, ground.Min().y - 1}, {0, 0, 0.11f}},
        {{ground.Max().x - 0.2f, 0, ground.Max().y - 2}, {0.003f, 0, 0.02f}},
        {{ground.Center().x + 1.1f, 0, ground.Center().y}, {0, 0, 0}},
    };
    std::vector<Ref<TrailProvider>> providers;
    for (const Walk& walk : walks) {
        providers.push_back(Build(kTrail)->GetComponent<TrailProvider>());
        providers.back()->GetTransform()->SetPosition(walk.start);
        // The size is taken after the new provider is added, so the second, fourth and sixth walks
        // use the green channel.
        if (providers.size() % 2 == 0)
            providers.back()->SetColorChannel(ColorChannel::Color2);
    }

    // The last stands still and then leaves, so that its slime dries up and the map goes bare there.
    for (int frame = 0; frame < 480; ++frame) {
        for (std::size_t walk = 0; walk < walks.size(); ++walk) {
            const Ref<Transform> body = providers[walk]->GetTransform();
            body->SetPosition(body->Position() + walks[walk].step);
        }
        // It is switched off before the frame runs, so game and model stop stamping in the same
        // one. The remaining 420 frames leave its slime time to fade; at 60 frames a second they
        // last seven seconds against a fade of six.
        if (frame == 60)
            providers.back()->GetGameObject()->SetActive(false);
        RunFrames();
        plain.Step(providers);
        // Stops at the first frame that differs, since fading would carry the difference into the
        // frames after it.
        ASSERT_EQ(plain.Mismatches(map->Pixels()), 0) << "frame " << frame;
    }
}

} // namespace game
