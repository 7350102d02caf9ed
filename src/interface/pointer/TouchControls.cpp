/*
 * Loads the touch actions and connects listeners to them. BasicActions looks up its ten actions
 * once, then subscribes or unsubscribes a listener for the three notifications of each.
 */
#include "interface/pointer/TouchControls.h"

#include "engine/assets/Assets.h"
#include "interface/pointer/Pointer.h"

namespace game {

namespace {

constexpr std::array kNotifications{&InputAction::OnStarted, &InputAction::OnPerformed, &InputAction::OnCanceled};
// The order matters: the handler at index i serves the action "Touch #i+1".
constexpr std::array kHandlers{&IBasicActions::OnTouch1, &IBasicActions::OnTouch2, &IBasicActions::OnTouch3,
                               &IBasicActions::OnTouch4, &IBasicActions::OnTouch5, &IBasicActions::OnTouch6,
                               &IBasicActions::OnTouch7, &IBasicActions::OnTouch8, &IBasicActions::OnTouch9,
                               &IBasicActions::OnTouch10};

std::shared_ptr<InputActionsDefinition> LoadDefinition()
{
    // Registered before the load, so that the composite is known when the definition is read.
    PointerComposite::Register();
    return GetSystem<Assets>().Load<InputActionsDefinition>("input/touch_controls");
}

} // namespace

BasicActions::BasicActions(InputActionMap& map) : _map(map)
{
    for (int i = 0; i < kTouchCount; ++i)
        _touches[i] = &map.GetAction(fmt::format("Touch #{}", i + 1));
}

void BasicActions::AddCallbacks(Ref<IBasicActions> listener)
{
    // A listener added twice would otherwise hear each notification twice.
    if (!listener || std::ranges::find(_listeners, listener) != _listeners.end())
        return;
    _listeners.push_back(listener);
    for (int i = 0; i < kTouchCount; ++i) {
        for (const auto notification : kNotifications)
            (_touches[i]->*notification).Subscribe(listener.Get(), kHandlers[i]);
    }
}

void BasicActions::RemoveCallbacks(Ref<IBasicActions> listener)
{
    // The erase comes first so that a null entry also leaves the list; the loop in SetCallbacks
    // relies on this to end.
    if (std::erase(_listeners, listener) == 0 || !listener)
        return;
    for (int i = 0; i < kTouchCount; ++i) {
        for (const auto notification : kNotifications)
            (_touches[i]->*notification).Unsubscribe(listener.Get(), kHandlers[i]);
    }
}

void BasicActions::SetCallbacks(Ref<IBasicActions> listener)
{
    while (!_listeners.empty())
        RemoveCallbacks(_listeners.back());
    AddCallbacks(listener);
}

// The base is built first, so the loaded maps are there when GetMap runs.
TouchControls::TouchControls() : InputActions(LoadDefinition()), _basic(GetMap("Basic")) {}

} // namespace game
