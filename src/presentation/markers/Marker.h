#pragma once

#include "engine/math/Color.h"
#include "presentation/markers/VisibilityHandler.h"

namespace engine {
class Image;
class RectTransform;
class Sprite;
} // namespace engine

namespace game::Markers {

class IScreenLimits;

/// A pointer on an overlay canvas. It sits on its target, or as near as the margins allow, and then points the way.
class Marker : public Component {
public:
    static void Describe(TypeBuilder<Marker>& type);
    /// Of a unit vector, in degrees: 0 is to the right and 90 up.
    static float GetAngle(Vector3 direction);

    void Initialize(Ref<Camera> camera, std::shared_ptr<IScreenLimits> screenLimits);
    void SetVisibilityHandler(Ref<IVisibilityHandler> handler) { _targetVisibilityHandler = handler; }
    const std::string& TargetId() const { return _targetId; }
    void SetTargetId(std::string id) { _targetId = std::move(id); }

    void SetMarkerColor(Color color);
    void SetIconActive(bool active);
    void SetIconColor(Color color);
    void SetIconSprite(std::shared_ptr<Sprite> sprite);
    void SetRotateIcon(bool rotate) { _rotateIcon = rotate; }

private:
    /// The pixels that its centre stays between.
    struct Dimensions {
        Vector2 Min() const;
        Vector2 Max() const;

        Vector2 imageSize;
        std::shared_ptr<IScreenLimits> screenLimits;
    };

    void LateUpdate() override;
    Vector3 PinnedPosition(VisibilityState state) const;
    Vector3 PointingAngles(Vector2 position) const;

    Ref<RectTransform> _rectTransform;
    Ref<Transform> _iconTransform;
    Ref<Image> _iconImage;
    Ref<Image> _image;
    Vector3 _angleWhenVisible; // both in degrees
    Vector3 _deltaAngle;

    Ref<IVisibilityHandler> _targetVisibilityHandler;
    Ref<Camera> _camera; // none until it is initialised
    bool _rotateIcon = false;
    std::string _targetId;
    Dimensions _dimensions;
};

} // namespace game::Markers
