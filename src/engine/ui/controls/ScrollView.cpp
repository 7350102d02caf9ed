/*
 * Slides a content rectangle by writing its anchored position, kept within the two limits that
 * GetTravel works out afresh for each use. Pointer events make and advance a grip, which turns
 * into a drag once the finger has moved far enough; wheel events move the content directly.
 * LateUpdate runs after them: during a drag it measures the velocity, otherwise Glide spends that
 * velocity or springs the content back. It then compares with _lastPosition, so listeners hear at
 * most once a frame, whatever moved the content.
 */
#include "engine/ui/controls/ScrollView.h"

#include "engine/input/Input.h"
#include "engine/ui/InterfaceSystem.h"

namespace engine {
namespace {

// Lengths are in interface units.
constexpr float kDragThreshold = 16;
constexpr float kWheelStep = 140;
constexpr float kMaxStretch = 260;
constexpr float kRestSpeed = 30;
// Serves both as the overshoot that Glide leaves alone and as the range that NormalizedPosition
// must exceed before it divides.
constexpr float kRestDistance = 0.5f;
constexpr float kSpeedLeftAfterASecond = 0.05f;
constexpr float kSpringTime = 0.09f;
constexpr float kSpeedTrackingRate = 20; // per second

/// Gives less and less the further it is pulled.
Vector2 Stretch(Vector2 pull)
{
    // Small pulls move the content half as far, and no pull reaches kMaxStretch: 100 gives about
    // 42, 520 gives 130. Only the divisor takes the absolute value, so the direction survives.
    return pull * kMaxStretch / (glm::abs(pull) + kMaxStretch * 2);
}

} // namespace

REGISTER_TYPES(ScrollView);

void ScrollView::Describe(TypeBuilder<ScrollView>& type)
{
    type.Field("_content", &ScrollView::_content)
        .Field("_viewport", &ScrollView::_viewport)
        .Field("_horizontal", &ScrollView::_horizontal)
        .Field("_vertical", &ScrollView::_vertical)
        .Field("_elastic", &ScrollView::_elastic);
}

Vector2 ScrollView::NormalizedPosition() const
{
    const Travel travel = GetTravel();
    Vector2 position;
    for (const Axis axis : {Horizontal, Vertical})
        if (const float range = travel.max[axis] - travel.min[axis]; range > kRestDistance)
            position[axis] = (travel.max[axis] - _content->AnchoredPosition()[axis]) / range;
    return position;
}

void ScrollView::SetNormalizedPosition(Axis axis, float position)
{
    // Comes before GetTravel, so that the limits are read from the updated interface.
    GetSystem<InterfaceSystem>().ForceUpdate();
    const Travel travel = GetTravel();
    Vector2 anchored = _content->AnchoredPosition();
    // The limits are swapped because the content moves against the view: with limits 0 and 600,
    // position 0.25 anchors it at 450.
    anchored[axis] = LerpUnclamped(travel.max[axis], travel.min[axis], position);
    _content->SetAnchoredPosition(anchored);
    _velocity[axis] = 0;
}

void ScrollView::Awake()
{
    GetRectTransform().Parts().scrollView = this;
}

void ScrollView::OnEnable()
{
    Input& input = GetSystem<Input>();
    input.OnPointerChanged.Subscribe(this, &ScrollView::OnPointerChanged);
    input.OnScrolled.Subscribe(this, &ScrollView::OnScrolled);
    // Fingers that are already down are noted here, so that their next event does not pass for a
    // press.
    _fingersDown = 0;
    for (int finger = 0; finger < Input::kFingerCount; ++finger)
        _fingersDown |= std::uint32_t{input.Finger(finger).contact} << finger;
    _lastPosition = _content->AnchoredPosition();
}

void ScrollView::OnDisable()
{
    Input& input = GetSystem<Input>();
    input.OnPointerChanged.Unsubscribe(this, &ScrollView::OnPointerChanged);
    input.OnScrolled.Unsubscribe(this, &ScrollView::OnScrolled);
    _grip.reset();
    _velocity = {};
}

void ScrollView::LateUpdate()
{
    const float deltaTime = Time::UnscaledDeltaTime();
    if (deltaTime <= 0)
        return;
    // At 60 frames a second the velocity moves a third of the way to the measured one each frame,
    // so a finger held still for six frames before it lifts leaves about 9% of the flick.
    if (IsDragging())
        _velocity =
            Lerp(_velocity, (_content->AnchoredPosition() - _lastPosition) / deltaTime, kSpeedTrackingRate * deltaTime);
    else
        Glide(deltaTime);
    if (std::exchange(_lastPosition, _content->AnchoredPosition()) != _content->AnchoredPosition())
        OnValueChanged.Raise(NormalizedPosition());
}

void ScrollView::OnPointerChanged(int finger, const PointerState& state)
{
    const std::uint32_t bit = 1u << finger;
    // Must be worked out before the next line overwrites the finger's old state.
    const bool isPress = state.contact && !(_fingersDown & bit);
    _fingersDown = state.contact ? _fingersDown | bit : _fingersDown & ~bit;
    // A grip follows its own finger alone. Without one, only a new press on this view counts, not
    // a finger that slides in.
    if (_grip ? _grip->finger != finger : !isPress || !IsUnder(state.position))
        return;

    const auto point = Viewport()->ScreenPointToLocal(state.position);
    if (!point || !state.contact) {
        // The velocity is kept, for Glide to carry on with.
        _grip.reset();
    } else if (_grip) {
        Drag(*_grip, *point);
    } else {
        _grip = Grip{finger, *point, {}};
        _velocity = {};
    }
}

void ScrollView::OnScrolled(Vector2 notches)
{
    if (_grip || !IsUnder(GetSystem<Input>().Mouse().position))
        return;
    const Travel travel = GetTravel();
    // A view that only scrolls sideways takes the vertical wheel as well.
    const Vector2 step = _vertical ? -notches : Vector2(notches.y - notches.x, 0);
    const Vector2 position = _content->AnchoredPosition();
    const Vector2 target = glm::clamp(position + step * kWheelStep, travel.min, travel.max);
    // Scaling the step by FreeAxes leaves a locked axis where it is, even outside its limits.
    _content->SetAnchoredPosition(position + (target - position) * FreeAxes());
    _velocity = {};
}

bool ScrollView::IsUnder(Vector2 screenPoint) const
{
    const auto hits = GetSystem<InterfaceSystem>().Raycast(screenPoint);
    return !hits.empty() && hits.front()->IsChildOf(GetTransform());
}

void ScrollView::Drag(Grip& grip, Vector2 fingerPoint)
{
    if (!grip.isDragging) {
        const Vector2 moved = fingerPoint - grip.fingerStart;
        if (Length(moved) < kDragThreshold)
            return;
        // A swipe across is left to a scroll view inside or around this one.
        if (!(std::abs(moved.x) > std::abs(moved.y) ? _horizontal : _vertical)) {
            // This destroys the object that `grip` refers to, so nothing may touch it before the
            // return.
            _grip.reset();
            return;
        }
        // Leaves the threshold out of the pull, so that the content does not jump: after a move of
        // 20 the first pull is 4.
        grip.fingerStart += Normalized(moved) * kDragThreshold;
        grip.contentStart = _content->AnchoredPosition();
        grip.isDragging = true;
    }
    const Travel travel = GetTravel();
    const Vector2 pull = fingerPoint - grip.fingerStart;
    const Vector2 wanted = grip.contentStart + pull;
    const Vector2 allowed = glm::clamp(wanted, travel.min, travel.max);
    const Vector2 target = _elastic ? allowed + Stretch(wanted - allowed) : allowed;
    _content->SetAnchoredPosition(glm::mix(grip.contentStart, target, FreeAxes()));
}

void ScrollView::Glide(float deltaTime)
{
    const Travel travel = GetTravel();
    Vector2 position = _content->AnchoredPosition();
    for (const Axis axis : {Horizontal, Vertical}) {
        if (FreeAxes()[axis] == 0)
            continue;
        float& place = position[axis];
        float& speed = _velocity[axis];
        const float limit = Clamp(place, travel.min[axis], travel.max[axis]);
        // Glide may run past an end at speed; the next frame lands here, and SmoothDamp takes that
        // speed over.
        if (_elastic && std::abs(place - limit) > kRestDistance) {
            place = SmoothDamp(place, limit, speed, kSpringTime, deltaTime);
            continue;
        }
        // The power makes the slowdown independent of the frame rate: 1000 falls to 50 in one
        // second.
        speed = std::abs(speed) < kRestSpeed ? 0 : speed * std::pow(kSpeedLeftAfterASecond, deltaTime);
        place += speed * deltaTime;
        const float stop = Clamp(place, travel.min[axis], travel.max[axis]);
        if (!_elastic && stop != place) {
            place = stop;
            speed = 0;
        }
    }
    _content->SetAnchoredPosition(position);
}

ScrollView::Travel ScrollView::GetTravel() const
{
    // Measured in the content's own parent, so that it holds while a screen is scaled in from nothing.
    const RectTransform& parent = *Ref(_content->ParentRect());
    const Rect view = Viewport() == &parent ? parent.LocalRect() : Viewport()->BoundsIn(parent);
    // Content smaller than the view counts as large as the view, which makes both limits equal.
    const Vector2 size = glm::max(_content->Size() * Vector2(_content->LocalScale()), view.Size());
    const Vector2 anchor = Vector2(_content->LocalPosition()) - _content->AnchoredPosition();
    // Puts the content's lower left corner on the view's. With a view of 400 from 0, content of
    // 1000, pivot 1 and anchor 400, this is 600, and the other limit is 0.
    const Vector2 atStart = view.Min() + size * _content->Pivot() - anchor;
    return {atStart - (size - view.Size()), atStart};
}

} // namespace engine
