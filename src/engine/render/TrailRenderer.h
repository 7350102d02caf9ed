#pragma once

#include "engine/render/EffectRenderer.h"

#include <span>

namespace engine {

/// A fading ribbon along the way its transform has just come. Disabling it wipes the trail.
class TrailRenderer : public EffectRenderer {
public:
    static void Describe(TypeBuilder<TrailRenderer>& type);

    /// How long a point of the trail lasts, in seconds of game time.
    float GetTime() const { return _time; }
    void SetTime(float seconds) { _time = seconds; }
    float StartWidth() const { return _startWidth; }
    void SetStartWidth(float width) { _startWidth = width; }
    bool IsEmitting() const { return _emitting; }
    void SetEmitting(bool emitting) { _emitting = emitting; }

    int PositionCount() const { return static_cast<int>(Points().size()); }
    void Clear()
    {
        _points.clear();
        _expired = 0;
    }

    Bounds GetBounds() const override;

private:
    struct Point {
        Vector3 position;
        float age = 0;
        bool endsStroke = false; // emitting was switched off here
    };

    void OnDisable() override;
    void LateUpdate() override;
    void Paint(QuadPainter& painter, Quaternion view) const override;

    /// Those that have not yet lasted their time, oldest first.
    std::span<const Point> Points() const { return std::span(_points).subspan(_expired); }
    void Age(float deltaTime);
    void Extend(Vector3 position);

    float _time = 0.3f;
    float _startWidth = 0.3f;
    float _endWidth = 0;
    Color _endColor = Color::White().WithAlpha(0); // multiplies the colour at the tail
    float _minDistance = 0.1f;
    bool _emitting = true;
    std::vector<Point> _points; // oldest first
    std::size_t _expired = 0;   // points at the front that have lasted their time but are still kept
};

} // namespace engine
