#pragma once

#include "engine/physics/ITriggerListener.h"
#include "progression/tutorial/TutorialStepAnchor.h"

// The anchors that decide by themselves when their step is done.
namespace game {

class Condition;
class InputManager;
class Interactable;
class NarrativeManager;

/// Completes after a delay of game time.
class TutorialStepAutoAnchor : public TutorialStepAnchor {
public:
    static void Describe(TypeBuilder<TutorialStepAutoAnchor>& type);
    void Activate() override;

private:
    Async<> CompleteAfterDelay();

    float _delay = 0;
};

/// Completes when a condition is satisfied.
class TutorialStepConditionAnchor : public TutorialStepAnchor {
public:
    static void Describe(TypeBuilder<TutorialStepConditionAnchor>& type);
    void Construct(Container& container);
    void Activate() override;

private:
    void OnSatisfiedHandler();

    std::shared_ptr<Condition> _condition;
};

/// Plays a dialogue and completes at its end.
class TutorialStepDialogueAnchor : public TutorialStepAnchor {
public:
    static void Describe(TypeBuilder<TutorialStepDialogueAnchor>& type);
    void Construct(NarrativeManager& narrativeManager) { _narrativeManager = &narrativeManager; }
    void Activate() override;
    void DialogueComplete() { Complete(); }

private:
    std::string _dialogueId;
    NarrativeManager* _narrativeManager = nullptr;
};

/// Completes when something is clicked.
class TutorialStepInteractableAnchor : public TutorialStepAnchor {
public:
    static void Describe(TypeBuilder<TutorialStepInteractableAnchor>& type);
    void Activate() override;
    void Deactivate() override;

private:
    Ref<Interactable> _interactable;
};

/// Completes on a press anywhere.
class TutorialStepTapAnchor : public TutorialStepAnchor {
public:
    void Construct(InputManager& inputManager) { _inputManager = &inputManager; }

protected:
    void Register() override;
    void OnDisable() override;
    virtual void OnInputMangerPointerDownHandler() { Complete(); }

private:
    InputManager* _inputManager = nullptr;
};

/// Completes when anything enters its trigger.
class TutorialStepTriggerAnchor : public TutorialStepAnchor, public ITriggerListener {
public:
    void Activate() override;
    void Deactivate() override;
    void OnTriggerEnter(Collider& other) override;

private:
    bool _activated = false;
};

} // namespace game
