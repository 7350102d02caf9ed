/*
 * Defines the ways in which a tutorial step can finish: after a delay, when a condition is met, at
 * the end of a dialogue, on a click, on a tap or on entering a trigger. Most kinds start listening
 * in `Activate`, after the base class has done its own part, and end by calling `Complete`. The
 * tap kind instead listens from registration until it is disabled.
 */
#include "progression/tutorial/AnchorKinds.h"

#include "attributes/conditions/Condition.h"
#include "engine/inject/Container.h"
#include "interface/pointer/InputManager.h"
#include "interface/pointer/Interactable.h"
#include "progression/narrative/NarrativeManager.h"
#include "progression/tutorial/TutorialManager.h"

namespace game {

REGISTER_TYPES(TutorialStepAutoAnchor, TutorialStepConditionAnchor, TutorialStepDialogueAnchor,
               TutorialStepInteractableAnchor, TutorialStepTapAnchor, TutorialStepTriggerAnchor);

void TutorialStepAutoAnchor::Describe(TypeBuilder<TutorialStepAutoAnchor>& type)
{
    type.Field("_delay", &TutorialStepAutoAnchor::_delay);
}

void TutorialStepAutoAnchor::Activate()
{
    TutorialStepAnchor::Activate();
    CompleteAfterDelay().Forget();
}

Async<> TutorialStepAutoAnchor::CompleteAfterDelay()
{
    // A delay of zero or less completes the step without waiting.
    if (_delay > 0)
        co_await Delay(_delay);
    Complete();
}

void TutorialStepConditionAnchor::Describe(TypeBuilder<TutorialStepConditionAnchor>& type)
{
    type.Field("_condition", &TutorialStepConditionAnchor::_condition);
}

void TutorialStepConditionAnchor::Construct(Container& container)
{
    // The condition comes from the scene data, so it is injected here, ahead of its `Initialize`
    // in `Activate`.
    container.Inject(_condition);
}

void TutorialStepConditionAnchor::Activate()
{
    TutorialStepAnchor::Activate();
    // Subscribed before `Initialize`, so that a signal raised while the condition initializes is
    // not missed.
    Ref(_condition)->OnSatisfied.Subscribe(this, &TutorialStepConditionAnchor::OnSatisfiedHandler);
    _condition->Initialize();
}

void TutorialStepConditionAnchor::OnSatisfiedHandler()
{
    // Unsubscribed before completing, so a condition that signals again does not complete the step
    // twice.
    _condition->OnSatisfied.Unsubscribe(this, &TutorialStepConditionAnchor::OnSatisfiedHandler);
    Complete();
}

void TutorialStepDialogueAnchor::Describe(TypeBuilder<TutorialStepDialogueAnchor>& type)
{
    type.Field("_dialogueId", &TutorialStepDialogueAnchor::_dialogueId);
}

void TutorialStepDialogueAnchor::Activate()
{
    TutorialStepAnchor::Activate();
    // The dialogue can outlast the anchor, so the callback holds a reference that it tests before
    // use.
    _narrativeManager->Play(_dialogueId, [anchor = Ref(this)] {
        if (anchor)
            anchor->DialogueComplete();
    });
}

void TutorialStepInteractableAnchor::Describe(TypeBuilder<TutorialStepInteractableAnchor>& type)
{
    type.Field("_interactable", &TutorialStepInteractableAnchor::_interactable);
}

void TutorialStepInteractableAnchor::Activate()
{
    TutorialStepAnchor::Activate();
    // The click goes straight to the base's `Complete`; `Deactivate` must name the same pair to
    // remove it.
    _interactable->OnPointerClick.Subscribe(this, &TutorialStepAnchor::Complete);
}

void TutorialStepInteractableAnchor::Deactivate()
{
    TutorialStepAnchor::Deactivate();
    _interactable->OnPointerClick.Unsubscribe(this, &TutorialStepAnchor::Complete);
}

void TutorialStepTapAnchor::Register()
{
    // Taps can reach the handler from here on, even before the step is activated.
    _inputManager->OnPointerDown.Subscribe(this, &TutorialStepTapAnchor::OnInputMangerPointerDownHandler);
    TutorialStepAnchor::Register();
}

void TutorialStepTapAnchor::OnDisable()
{
    // The input manager is still null if the anchor is disabled before it has been injected.
    if (_inputManager)
        _inputManager->OnPointerDown.Unsubscribe(this, &TutorialStepTapAnchor::OnInputMangerPointerDownHandler);
    TutorialStepAnchor::OnDisable();
}

void TutorialStepTriggerAnchor::Activate()
{
    TutorialStepAnchor::Activate();
    // Trigger callbacks are not subscribed to and can arrive at other times, so this flag limits
    // them to the span between `Activate` and `Deactivate`.
    _activated = true;
}

void TutorialStepTriggerAnchor::Deactivate()
{
    TutorialStepAnchor::Deactivate();
    _activated = false;
}

void TutorialStepTriggerAnchor::OnTriggerEnter(Collider&)
{
    // Entering before activation is ignored and not remembered: a body already inside must enter
    // again.
    if (_activated)
        Complete();
}

} // namespace game
