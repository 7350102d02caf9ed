/*
 * Shows a hint object once the player has left an element unpressed for a set delay, and hides it
 * on a press. StartHintTimer subscribes to the press and starts ShowAfterDelay, which marks the
 * hint as due. From then on LateUpdate refreshes its visibility.
 */
#include "progression/tutorial/AutomaticHintController.h"

#include "engine/ui/InterfaceSystem.h"
#include "engine/ui/RectTransform.h"
#include "interface/pointer/Interactable.h"
#include "progression/tutorial/TutorialManager.h"

namespace game {

REGISTER_TYPES(AutomaticHintController);

void AutomaticHintController::Describe(TypeBuilder<AutomaticHintController>& type)
{
    using Self = AutomaticHintController;
    type.Field("_hint", &Self::_hint)
        .Field("_interactable", &Self::_interactable)
        .Field("_hintDelay", &Self::_hintDelay)
        .Field("_activateAfterEnable", &Self::_activateAfterEnable)
        .Method("StartHintTimer", &Self::StartHintTimer);
}

void AutomaticHintController::StartHintTimer()
{
    // A call while disabled only sets the flag, and OnEnable then makes the call again.
    _activateAfterEnable = !IsActiveAndEnabled();
    if (_activateAfterEnable)
        return;
    // Resets the previous run first: calling this twice leaves one subscription and one running
    // delay.
    OnClickHandler();
    _interactable->OnPointerClick.Subscribe(this, &AutomaticHintController::OnClickHandler);
    ShowAfterDelay(_hintCancellationToken.Restart(EnabledToken())).Forget();
}

void AutomaticHintController::OnEnable()
{
    if (_activateAfterEnable)
        StartHintTimer();
}

void AutomaticHintController::OnDisable()
{
    _isDue = false;
    if (_hint)
        _hint->SetActive(false);
}

Async<> AutomaticHintController::ShowAfterDelay(CancellationToken token)
{
    const auto isTeaching = [this] { return _tutorialManager->IsAnyTutorialActive(); };
    do {
        // The frame's grace lets one lesson hand over to the next.
        while (isTeaching()) {
            // The check repeats after the extra frame, because the next lesson may have begun in
            // it.
            co_await WaitWhile(isTeaching, token);
            co_await NextFrame(token);
        }
        // A lesson found running when the delay ends restarts the whole wait. With a delay of 5,
        // one that starts at 3 and still runs at 5 means a fresh 5 after it ends.
        co_await Delay(_hintDelay, token);
    } while (isTeaching());
    _isDue = true;
    _hint->SetActive(!IsCovered());
}

// A hand that points at a button under a pop-up would draw the eye away from the pop-up, to what cannot be pressed.
void AutomaticHintController::LateUpdate()
{
    if (_isDue)
        _hint->SetActive(!IsCovered());
}

bool AutomaticHintController::IsCovered() const
{
    const RectTransform* rect = AsRect(_interactable->GetTransform());
    if (!rect)
        return false;
    const std::vector<Ref<RectTransform>> hits = GetSystem<InterfaceSystem>().Raycast(rect->ScreenRect().Center());
    // The search climbs from the topmost hit, so a label inside the button counts as the button.
    return !hits.empty() && hits.front()->GetComponentInParent<Interactable>() != _interactable;
}

void AutomaticHintController::OnClickHandler()
{
    _interactable->OnPointerClick.Unsubscribe(this, &AutomaticHintController::OnClickHandler);
    _hintCancellationToken.Cancel();
    _isDue = false;
    _hint->SetActive(false);
}

} // namespace game
