#pragma once

#include "interface/buttons/Button.h"

namespace game {

/// Calls the handler for every tap on the button, which may be absent.
template <class Owner>
void ListenToClicks(Ref<Button> button, Owner* owner, auto handler)
{
    if (button)
        button->OnPointerClick.Subscribe(owner, handler);
}

inline void IgnoreClicks(const Object* owner, std::initializer_list<Ref<Button>> buttons)
{
    for (const Ref<Button>& button : buttons) {
        if (button)
            button->OnPointerClick.UnsubscribeAll(owner);
    }
}

} // namespace game
