/*
 * Both steps wait inside `Run`, and `Stop` lets that wait end normally instead of breaking it off.
 */
#include "interface/behaviours/WaitBehaviours.h"

#include "interface/buttons/Button.h"

namespace game {

REGISTER_TYPES(Behaviours::DelayBehaviour, WaitButonClickBehaviour);

void Behaviours::DelayBehaviour::Describe(TypeBuilder<DelayBehaviour>& type)
{
    type.Field("_delay", &DelayBehaviour::_delay);
}

Async<> Behaviours::DelayBehaviour::Run()
{
    // An earlier `Stop` may have cancelled the old source, so each run takes a new one.
    _cancellationSource = {};
    // Cancelling ends the wait as if the time were up; nothing is thrown at whoever awaits the
    // step.
    co_await Delay(_delay, _cancellationSource.Token()).SuppressCancellation();
}

void Behaviours::DelayBehaviour::Stop()
{
    _cancellationSource.Cancel();
}

void WaitButonClickBehaviour::Describe(TypeBuilder<WaitButonClickBehaviour>& type)
{
    type.Field("_button", &WaitButonClickBehaviour::_button);
}

Async<> WaitButonClickBehaviour::Run()
{
    _isClicked = false;
    // A release calls `Stop` itself, so a click and an interruption end the wait in the same way.
    _button->OnPointerUp.Subscribe(this, &WaitButonClickBehaviour::Stop);
    co_await WaitUntil([this] { return _isClicked; });
}

void WaitButonClickBehaviour::Stop()
{
    _isClicked = true;
    _button->OnPointerUp.UnsubscribeAll(this);
}

} // namespace game
