#pragma once

#include "engine/core/Event.h"
#include "engine/core/System.h"
#include "engine/input/Key.h"
#include "engine/math/Vector.h"

#include <array>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// What one finger, or the mouse, last reported. Pixels, from the bottom left of the screen.
struct PointerState {
    bool contact = false;
    Vector2 position{};
    Vector2 delta{}; // since the previous report
    float pressure = 0.0f;
};

/// Ten fingers, the mouse and the keyboard. Devices report at any time; every single change is then announced, in
/// order, at the start of the next frame.
class Input : public System {
public:
    static constexpr int kFingerCount = 10;

    /// A finger changed; the mouse counts as finger 0.
    Event<int, const PointerState&> OnPointerChanged;
    /// The mouse wheel turned, in notches; up and right are positive.
    Event<Vector2> OnScrolled;
    /// A key went down or repeats.
    Event<Key> OnKeyPressed;
    /// UTF-8 text was typed.
    Event<const std::string&> OnTextTyped;

    const PointerState& Finger(int finger) const { return _fingers.at(static_cast<std::size_t>(finger)); }
    const PointerState& Mouse() const { return _mouse; }
    bool IsKeyHeld(Key key) const { return _heldKeys.contains(key); }
    /// "Horizontal" or "Vertical", -1 to 1, from the arrow keys and W, A, S, D.
    float Axis(std::string_view name) const;

    /// Set by whoever wants typed text, so that a phone shows its keyboard.
    void SetTyping(bool isTyping) { _isTyping = isTyping; }
    bool IsTyping() const { return _isTyping; }

    void ReportFinger(int finger, bool contact, Vector2 position, float pressure = 0.0f);
    void ReportMouse(bool contact, Vector2 position);
    void ReportScroll(Vector2 notches);
    void ReportKey(Key key, bool isDown);
    void ReportText(std::string text);

    void Step(Phase phase) override;

private:
    struct FingerReport {
        int finger;
        PointerState state;
    };
    struct MouseReport {
        PointerState state;
    };
    struct ScrollReport {
        Vector2 notches;
    };
    struct KeyReport {
        Key key;
        bool isDown;
    };
    using Report = std::variant<FingerReport, MouseReport, ScrollReport, KeyReport, std::string>;

    void Apply(const FingerReport& report);
    void Apply(const MouseReport& report);
    void Apply(const ScrollReport& report);
    void Apply(const KeyReport& report);
    void Apply(const std::string& text);

    std::vector<Report> _reports;
    std::array<PointerState, kFingerCount> _fingers{};
    PointerState _mouse;
    std::set<Key> _heldKeys;
    bool _isTyping = false;
};

} // namespace engine
