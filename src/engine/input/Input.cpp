/*
 * Queues what the devices report and applies it in the `Input` phase. The `Report` methods only
 * append to `_reports`; `Step` takes the queue and sends each entry to the `Apply` for its kind,
 * which updates the stored state first and then raises the event. Handlers therefore see state
 * that matches the change they are told of.
 */
#include "engine/input/Input.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

void Move(PointerState& pointer, const PointerState& reported)
{
    // Taken before the old position is overwritten: from (100, 50) to (110, 45) the delta is (10,
    // -5).
    const Vector2 delta = reported.position - pointer.position;
    pointer = reported;
    pointer.delta = delta;
}

/// The mouse and the first finger stand for one pointer, so the one not in use must not linger where it last was.
void ForgetIfIdle(PointerState& pointer)
{
    if (!pointer.contact)
        pointer = {};
}

} // namespace

float Input::Axis(std::string_view name) const
{
    // Two keys for one direction count once, and opposite directions cancel: Right with D gives 1,
    // Right with A gives 0.
    const auto held = [this](Key arrow, Key letter) { return IsKeyHeld(arrow) || IsKeyHeld(letter) ? 1.0f : 0.0f; };
    if (name == "Horizontal")
        return held(Key::Right, Key::D) - held(Key::Left, Key::A);
    if (name == "Vertical")
        return held(Key::Up, Key::W) - held(Key::Down, Key::S);
    throw Error("There is no input axis named \"{}\"", name);
}

void Input::ReportFinger(int finger, bool contact, Vector2 position, float pressure)
{
    // Other fingers are dropped here, because `Apply` indexes `_fingers` without a check.
    if (finger >= 0 && finger < kFingerCount)
        _reports.emplace_back(FingerReport{finger, {.contact = contact, .position = position, .pressure = pressure}});
}

void Input::ReportMouse(bool contact, Vector2 position)
{
    _reports.emplace_back(MouseReport{{.contact = contact, .position = position}});
}

void Input::ReportScroll(Vector2 notches)
{
    _reports.emplace_back(ScrollReport{notches});
}

void Input::ReportKey(Key key, bool isDown)
{
    _reports.emplace_back(KeyReport{key, isDown});
}

void Input::ReportText(std::string text)
{
    _reports.emplace_back(std::move(text));
}

void Input::Step(Phase phase)
{
    if (phase != Phase::Input)
        return;
    // The queue is emptied before it is applied, so a report made by a handler waits for the next
    // frame and does not disturb this loop. The guard is per report, so a failing handler does not
    // cost the remaining ones.
    for (const Report& report : std::exchange(_reports, {}))
        RunGuarded([&] { std::visit([this](const auto& change) { Apply(change); }, report); }, "Input");
}

void Input::Apply(const FingerReport& report)
{
    PointerState& finger = _fingers[report.finger];
    if (!finger.contact)
        finger.position = report.state.position; // a finger lands; it does not travel from where it was lifted
    Move(finger, report.state);
    if (report.finger == 0)
        ForgetIfIdle(_mouse);
    OnPointerChanged.Raise(report.finger, finger);
}

void Input::Apply(const MouseReport& report)
{
    // While the first finger is down, a mouse without contact is ignored, so it neither clears
    // that finger nor moves pointer 0.
    if (_fingers[0].contact && !_mouse.contact)
        return;
    Move(_mouse, report.state);
    ForgetIfIdle(_fingers[0]);
    OnPointerChanged.Raise(0, _mouse);
}

void Input::Apply(const ScrollReport& report)
{
    OnScrolled.Raise(report.notches);
}

void Input::Apply(const KeyReport& report)
{
    if (report.isDown) {
        // A repeat leaves the set unchanged but is announced again.
        _heldKeys.insert(report.key);
        OnKeyPressed.Raise(report.key);
    } else {
        // A release raises no event; it shows only through `IsKeyHeld`.
        _heldKeys.erase(report.key);
    }
}

void Input::Apply(const std::string& text)
{
    OnTextTyped.Raise(text);
}

} // namespace engine
