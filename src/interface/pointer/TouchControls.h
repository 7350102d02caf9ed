/*
 * Declares the ten touch actions, the interface that hears them and the input object that owns
 * their wrapper. A listener implements IBasicActions and is handed to BasicActions, which
 * TouchControls exposes through Basic. Control schemes are looked up by name on request.
 */
#pragma once

#include "engine/input/InputActions.h"

namespace game {

/// Hears every notification of the ten touch actions.
class IBasicActions : public virtual Object {
public:
    // Called when the action starts, performs and is canceled, so the call alone does not tell
    // which of these happened.
    virtual void OnTouch1(const InputAction& action) = 0;
    virtual void OnTouch2(const InputAction& action) = 0;
    virtual void OnTouch3(const InputAction& action) = 0;
    virtual void OnTouch4(const InputAction& action) = 0;
    virtual void OnTouch5(const InputAction& action) = 0;
    virtual void OnTouch6(const InputAction& action) = 0;
    virtual void OnTouch7(const InputAction& action) = 0;
    virtual void OnTouch8(const InputAction& action) = 0;
    virtual void OnTouch9(const InputAction& action) = 0;
    virtual void OnTouch10(const InputAction& action) = 0;
};

/// The map "Basic": one action for each finger.
class BasicActions {
public:
    // Must agree with the number of OnTouch methods and with the handler table that is indexed by
    // it.
    static constexpr int kTouchCount = 10;

    // Keeps a reference to the map, which must outlive this object.
    explicit BasicActions(InputActionMap& map);

    /// The action "Touch #number", counted from 1.
    InputAction& Touch(int number) const { return *_touches.at(number - 1); }
    InputActionMap& Get() const { return _map; }
    bool IsEnabled() const { return _map.IsEnabled(); }
    void Enable() { _map.Enable(); }
    void Disable() { _map.Disable(); }

    void AddCallbacks(Ref<IBasicActions> listener);
    // Does nothing for a listener that was not added.
    void RemoveCallbacks(Ref<IBasicActions> listener);
    // Replaces all listeners with this one; null just removes them.
    void SetCallbacks(Ref<IBasicActions> listener);

private:
    InputActionMap& _map;
    // Filled by the constructor and not owned; index 0 holds "Touch #1".
    std::array<InputAction*, kTouchCount> _touches{};
    std::vector<Ref<IBasicActions>> _listeners;
};

/// The game's input actions.
class TouchControls : public InputActions {
public:
    TouchControls();

    BasicActions& Basic() { return _basic; }

    const ControlScheme& KeyboardMouseScheme() const { return Scheme("Keyboard&Mouse"); }
    const ControlScheme& GamepadScheme() const { return Scheme("Gamepad"); }
    const ControlScheme& TouchScheme() const { return Scheme("Touch"); }
    const ControlScheme& JoystickScheme() const { return Scheme("Joystick"); }
    const ControlScheme& XRScheme() const { return Scheme("XR"); }

private:
    const ControlScheme& Scheme(std::string_view name) const
    {
        // The range check in at() stops an index outside the list from being used.
        return ControlSchemes().at(FindControlSchemeIndex(name));
    }

    // Wraps a map that comes from the base class, so it relies on the base being constructed
    // first.
    BasicActions _basic;
};

} // namespace game
