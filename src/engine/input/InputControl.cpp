/*
 * Turns a control path into a device, a finger and a quantity at construction, so that reading
 * only has to pick the pointer and one of its values. A path that names no known control throws.
 */
#include "engine/input/InputControl.h"

#include "engine/core/Error.h"
#include "engine/input/Input.h"

namespace engine {

namespace {

constexpr std::string_view kMouse = "<Mouse>";
constexpr std::string_view kTouchscreen = "<Touchscreen>";

} // namespace

InputControl::InputControl(std::string_view path)
{
    if (!TryParse(path))
        throw Error("There is no input control at \"{}\"", path);
}

bool InputControl::TryParse(std::string_view path)
{
    // Without a slash, rfind gives npos, and both source and name become the whole path, which
    // then matches no control.
    const std::size_t lastSlash = path.rfind('/');
    const std::string_view source = path.substr(0, lastSlash);
    const std::string_view name = path.substr(lastSlash + 1);

    _isMouse = source == kMouse;
    // _finger starts at 0 and counts up until the source fits: "<Touchscreen>/touch2" stops it at
    // 2.
    while (!_isMouse && source != fmt::format("{}/touch{}", kTouchscreen, _finger)) {
        if (++_finger == Input::kFingerCount)
            return false;
    }

    const std::array<std::string_view, 4> names{_isMouse ? "leftButton" : "press", "position", "delta", "pressure"};
    const auto found = std::ranges::find(names, name);
    // The names stand in the order of Quantity, so the index found is the enum value.
    _quantity = static_cast<Quantity>(found - names.begin());
    return found != names.end();
}

std::string_view InputControl::Device() const
{
    return _isMouse ? kMouse : kTouchscreen;
}

Vector2 InputControl::Read(const Input& input) const
{
    const PointerState& pointer = _isMouse ? input.Mouse() : input.Finger(_finger);
    switch (_quantity) {
    case Quantity::Contact: return {pointer.contact ? 1.0f : 0.0f, 0.0f};
    case Quantity::Position: return pointer.position;
    case Quantity::Delta: return pointer.delta;
    case Quantity::Pressure: return {pointer.pressure, 0.0f};
    }
    return {};
}

} // namespace engine
