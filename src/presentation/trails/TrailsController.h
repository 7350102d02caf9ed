#pragma once

#include "engine/Core.h"
#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/render/Bitmap.h"

namespace engine {
class Texture;
}

namespace game {

class DataManager;
class TrailProvider;

/// Keeps a small, fading map of where enemies have smeared the ground, one channel for each colour scheme, and
/// publishes it to the shaders.
class TrailsController : public Component {
public:
    /// Its key in the data registry.
    static constexpr char DataID[] = "Trails Controller";

    static void Describe(TypeBuilder<TrailsController>& type);
    void Construct(DataManager& dataManager);

    /// Starts a clean map whose red and green channels show in these colours.
    void Initialize(Color color1, Color color2);
    void Add(Ref<TrailProvider> provider);
    void Remove(Ref<TrailProvider> provider) { std::erase(_allTrailsList, provider); }

    /// What the map covers, in world x and z.
    Rect Ground() const { return _trailsTextureBounds; }
    bool ShowsSlimeIn(const Rect& area) const;

private:
    void LateUpdate() override;
    void OnDisable() override;

    /// Whole numbers are the middles of texels.
    Vector2 ToTexels(Vector2 point) const;
    Vector2Int LastTexel() const;
    /// False when there was nothing left to fade.
    bool Fade();
    void Stamp(const TrailProvider& provider);
    void Upload();
    /// The strengths of one channel, row after row.
    float* Channel(int part) { return _strengths.data() + _strengths.size() / 2 * part; }
    const float* Channel(int part) const { return _strengths.data() + _strengths.size() / 2 * part; }

    Rect _trailsTextureBounds;          // in world x and z
    std::shared_ptr<Texture> _noiseMap; // optional, for ground shaders that fray the edges with a picture
    float _trailRadius = 0.7f;
    float _fadeTime = 6; // seconds

    std::vector<Ref<TrailProvider>> _allTrailsList;
    // The red channel's texels, then the green's; bytes would be too coarse for a slow fade.
    std::vector<float> _strengths;
    std::vector<float> _sqrRuns; // those of a stamp wider or narrower than the usual, one for each column it covers
    std::shared_ptr<Texture> _trailsTexture;
    Bitmap _upload; // the next picture of the strengths, kept so that a frame allocates none
};

} // namespace game
