#include "screens/health/ScreenEdgeClamp.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace game {
namespace {

/// How far a span of the screen, [low, high] in pixels, must move to lie within [min, max]; a span too wide for it
/// keeps its low end in.
float ShiftInto(float low, float high, float min, float max)
{
    if (low < min)
        return min - low;
    return high > max ? std::max(max - high, min - low) : 0;
}

/// What the labels read of the camera and the screen, shared by all the labels of a frame. The screen keeps its size
/// through a frame; the rest is read again whenever the camera, its pose or its lens may have changed.
class Sight {
public:
    static const Sight& Of(const Camera& camera)
    {
        static Sight sight;
        const Key key = KeyOf(camera);
        if (key != sight._key)
            sight = Sight(camera, key);
        return sight;
    }

    Vector3 up;
    Vector3 across;
    Camera::Projection projection;
    Vector2 screen;
    float scale = 0;

private:
    struct Key {
        const Application* application = nullptr;
        std::int64_t frame = -1;
        ObjectId camera;
        std::uint32_t pose = 0;
        bool isOrthographic = false;
        float orthographicSize = 0;
        float fieldOfView = 0;
        const RenderTexture* texture = nullptr;
        Vector2Int textureSize{0};

        bool operator==(const Key&) const = default;
    };

    Sight() = default;

    Sight(const Camera& camera, const Key& key)
        : up(camera.GetTransform()->Up()),
          across(camera.GetTransform()->Right()),
          projection(camera.GetProjection()),
          screen(Screen::Size()),
          scale(Canvas::ScaleFactorFor(screen)),
          _key(key)
    {}

    static Key KeyOf(const Camera& camera)
    {
        const RenderTexture* texture = camera.TargetTexture().get();
        return {.application = &Application::Current(),
                .frame = Time::FrameCount(),
                .camera = camera.InstanceId(),
                .pose = camera.GetTransform()->ChangeCount(),
                .isOrthographic = camera.IsOrthographic(),
                .orthographicSize = camera.OrthographicSize(),
                .fieldOfView = camera.FieldOfView(),
                .texture = texture,
                .textureSize = texture ? Vector2Int(texture->Width(), texture->Height()) : Vector2Int(0)};
    }

    Key _key;
};

} // namespace

REGISTER_TYPES(ScreenEdgeClamp);

void ScreenEdgeClamp::Describe(TypeBuilder<ScreenEdgeClamp>& type)
{
    type.Field("_topBand", &ScreenEdgeClamp::_topBand).Field("_sideMargin", &ScreenEdgeClamp::_sideMargin);
}

// Most labels are far from every edge, so those are let go after a few projections and no writes.
void ScreenEdgeClamp::LateUpdate()
{
    const Camera* camera = Camera::Main();
    const Ref<Transform> unit = GetTransform()->Parent();
    if (!camera || !unit)
        return;
    const Vector3 rest = unit->TransformPoint(_restPosition);
    const Sight& sight = Sight::Of(*camera);
    const Vector3 up = sight.up;
    const Vector3 across = sight.across;
    const Camera::Projection projection = sight.projection;
    const Vector2 screen = sight.screen;
    const float scale = sight.scale;
    const Vector2 restPixel = projection.WorldToScreenPoint(rest);
    const float pixelsPerUnit = projection.WorldToScreenPoint(rest + up).y - restPixel.y;
    if (pixelsPerUnit <= 0)
        return;
    const Rect area = Area(*unit);

    const float excess = restPixel.y + area.Max().y * pixelsPerUnit - (screen.y - _topBand * scale);
    const float left = restPixel.x + area.Min().x * pixelsPerUnit;
    const float right = left + area.width * pixelsPerUnit;
    float shift = ShiftInto(left, right, _sideMargin * scale, screen.x - _sideMargin * scale);
    float drop = 0;
    if (excess > 0 || shift != 0) {
        // The label keeps some of itself over the unit.
        const Vector2 foot = projection.WorldToScreenPoint(unit->Position());
        drop = excess > 0 ? std::min(excess, std::max(restPixel.y - foot.y, 0.0f)) : 0;
        shift = shift > 0 ? std::min(shift, std::max(foot.x - left, 0.0f))
                          : std::max(shift, std::min(foot.x - right, 0.0f));
    }

    const bool wasMoved = std::exchange(_isMoved, drop > 0 || shift != 0);
    if (_isMoved || wasMoved)
        GetTransform()->SetPosition(rest + (across * shift - up * drop) / pixelsPerUnit);
}

// Parts that are hidden for now count too, so that a bar that appears with the first wound is already in place.
Rect ScreenEdgeClamp::Area(const Transform& unit)
{
    if (!_localArea) {
        Vector2 min(kInfinity);
        Vector2 max(-kInfinity);
        std::vector<const GameObject*> parts;
        const auto addChildren = [&parts](const GameObject& object) {
            for (const auto& child : object.Children())
                parts.push_back(child.get());
        };
        addChildren(*GetGameObject());
        while (!parts.empty()) {
            const GameObject* part = parts.back();
            parts.pop_back();
            addChildren(*part);
            if (const RectTransform* rect = AsRect(part->GetTransform())) {
                const Rect box = rect->BoundsIn(*GetTransform());
                min = glm::min(min, box.Min());
                max = glm::max(max, box.Max());
            }
        }
        _localArea = min.x > max.x ? Rect{} : Rect::FromMinMax(min, max);
    }
    // The label's own world pose goes stale whenever its unit moves, and is worked out again where it is needed;
    // its scale is the unit's times its own all the same.
    const Vector2 scale(unit.WorldScale() * GetTransform()->LocalScale());
    return Rect::FromMinMax(_localArea->Min() * scale, _localArea->Max() * scale);
}

} // namespace game
