/*
 * Records where the transform has been as ageing points and draws them as ribbons. LateUpdate ages
 * the points, then extends the trail or, when not emitting, ends the current stroke. Points stay
 * in order of age, and the first _expired of them have outlived _time and wait to be erased
 * together.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace engine {

REGISTER_TYPES(TrailRenderer);

void TrailRenderer::Describe(TypeBuilder<TrailRenderer>& type)
{
    type.Field("_time", &TrailRenderer::_time)
        .Field("_startWidth", &TrailRenderer::_startWidth)
        .Field("_endWidth", &TrailRenderer::_endWidth)
        .Field("_endColor", &TrailRenderer::_endColor)
        .Field("_minDistance", &TrailRenderer::_minDistance)
        .Field("_emitting", &TrailRenderer::_emitting)
        .Method("Clear", &TrailRenderer::Clear);
}

Bounds TrailRenderer::GetBounds() const
{
    Bounds bounds{GetTransform()->Position(), kZero};
    for (const Point& point : Points())
        bounds.Encapsulate(point.position);
    bounds.size += std::max(_startWidth, _endWidth);
    return bounds;
}

void TrailRenderer::OnDisable()
{
    EffectRenderer::OnDisable();
    Clear();
}

void TrailRenderer::LateUpdate()
{
    Age(Time::DeltaTime());
    // While nothing is emitted the newest point is marked as a stroke's end, so that no ribbon
    // bridges the gap once emission resumes.
    if (_emitting)
        Extend(GetTransform()->Position());
    else if (!Points().empty())
        _points.back().endsStroke = true;
}

void TrailRenderer::Age(float deltaTime)
{
    const std::span<Point> live = std::span(_points).subspan(_expired);
    for (Point& point : live)
        point.age += deltaTime;
    // All age alike and the oldest come first, so those that have lasted their time lead. They are dropped only once
    // they outnumber the rest, so that the points that remain are seldom moved.
    const auto young = std::ranges::find_if(live, [&](const Point& point) { return point.age < _time; });
    _expired += static_cast<std::size_t>(young - live.begin());
    // Of 10 points, 4 expired ones are left in place but 5 are erased, so an erasure moves no more
    // points than it drops.
    if (_expired >= _points.size() - _expired) {
        _points.erase(_points.begin(), _points.begin() + static_cast<std::ptrdiff_t>(_expired));
        _expired = 0;
    }
}

void TrailRenderer::Extend(Vector3 position)
{
    if (!Points().empty() && Approximately(_points.back().position, position))
        return;
    // The newest point rides with the transform until it is far enough from the one before to stay.
    const size_t count = _points.size();
    // With _minDistance 1 and points at 0 and 0.4, a move to 0.9 replaces 0.4, and a move to 1.2
    // replaces 0.9. The next move, to 1.5, finds 1.2 far enough from 0 and adds a point. A point
    // that ends a stroke, or is the first after such an end, is not replaced, or the strokes would
    // lose their ends.
    const bool isRiding = Points().size() >= 2 && !_points[count - 1].endsStroke && !_points[count - 2].endsStroke &&
                          Distance(_points[count - 2].position, _points[count - 1].position) < _minDistance;
    if (isRiding)
        _points.pop_back();
    _points.push_back({position});
}

void TrailRenderer::Paint(QuadPainter& painter, Quaternion view) const
{
    std::vector<QuadPainter::Joint> stroke;
    const std::span<const Point> points = Points();
    for (const Point& point : points) {
        // Runs from 0 for a new point to 1 at the end of its time: age 0.5 of 2 gives 0.25, so a
        // width going from 1 to 0 is 0.75 there.
        const float faded = InverseLerp(0, _time, point.age);
        stroke.push_back({point.position, Lerp(_startWidth, _endWidth, faded), Lerp(Color::White(), _endColor, faded)});
        // The last point carries no end mark while its stroke is still growing, so it is
        // recognised by its address.
        if (point.endsStroke || &point == &points.back()) {
            painter.AddRibbon(stroke, view * kForward);
            stroke.clear();
        }
    }
}

} // namespace engine
