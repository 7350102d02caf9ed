#include "progression/tutorial/AutomaticHintController.h"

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
    _activateAfterEnable = !IsActiveAndEnabled();
    if (_activateAfterEnable)
        return;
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
    if (_hint)
        _hint->SetActive(false);
}

Async<> AutomaticHintController::ShowAfterDelay(CancellationToken token)
{
    const auto isTeaching = [this] { return _tutorialManager->IsAnyTutorialActive(); };
    do {
        // The frame's grace lets one lesson hand over to the next.
        while (isTeaching()) {
            co_await WaitWhile(isTeaching, token);
            co_await NextFrame(token);
        }
        co_await Delay(_hintDelay, token);
    } while (isTeaching());
    _hint->SetActive(true);
}

void AutomaticHintController::OnClickHandler()
{
    _interactable->OnPointerClick.Unsubscribe(this, &AutomaticHintController::OnClickHandler);
    _hintCancellationToken.Cancel();
    _hint->SetActive(false);
}

} // namespace game
