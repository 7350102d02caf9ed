#pragma once

#include "engine/core/Event.h"
#include "engine/ui/InterfaceComponent.h"

namespace engine {

struct PointerState;

/// Lets a finger or the wheel slide a content rectangle behind a viewport. It glides on after a flick and springs back
/// from beyond its ends, all in real time.
class ScrollView : public InterfaceComponent {
public:
    static void Describe(TypeBuilder<ScrollView>& type);

    /// Carries the new normalised position.
    Event<Vector2> OnValueChanged;

    Ref<RectTransform> Content() const { return _content; }
    Ref<RectTransform> Viewport() const { return _viewport ? _viewport : Ref(&GetRectTransform()); }

    /// 0 shows the left or bottom end of the content, 1 the right or top end. Setting it stops a glide.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Axis axis, float position);
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float position) { SetNormalizedPosition(Vertical, position); }

    /// Of the content, in interface units per second.
    Vector2 Velocity() const { return _velocity; }
    void SetVelocity(Vector2 velocity) { _velocity = velocity; }
    bool IsDragging() const { return _grip && _grip->isDragging; }

private:
    struct Grip {
        int finger = 0;
        Vector2 fingerStart; // in the viewport
        Vector2 contentStart;
        bool isDragging = false;
    };

    /// The anchored positions of the content at normalised 1 and at normalised 0.
    struct Travel {
        Vector2 min;
        Vector2 max;
    };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void OnPointerChanged(int finger, const PointerState& state);
    void OnScrolled(Vector2 notches);

    bool IsUnder(Vector2 screenPoint) const;
    void Drag(Grip& grip, Vector2 fingerPoint);
    void Glide(float deltaTime);
    Travel GetTravel() const;
    Vector2 FreeAxes() const { return Vector2(_horizontal, _vertical); }

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;
    bool _horizontal = false;
    bool _vertical = true;
    bool _elastic = true;

    std::optional<Grip> _grip;
    std::uint32_t _fingersDown = 0;
    Vector2 _velocity;
    Vector2 _lastPosition;
};

} // namespace engine
