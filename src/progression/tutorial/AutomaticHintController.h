#pragma once

#include "engine/Core.h"

namespace game {

class Interactable;
class TutorialManager;

/// Points at an element that the player has left alone for a while, but never during a lesson.
class AutomaticHintController : public Component {
public:
    static void Describe(TypeBuilder<AutomaticHintController>& type);
    void Construct(TutorialManager& tutorialManager) { _tutorialManager = &tutorialManager; }

    /// While disabled, this only arms the next enabling.
    void StartHintTimer();

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    Async<> ShowAfterDelay(CancellationToken token);
    void OnClickHandler();
    /// Whether something else, such as a pop-up, takes the presses at the middle of the element.
    bool IsCovered() const;

    Ref<GameObject> _hint;
    Ref<Interactable> _interactable;
    float _hintDelay = 0; // seconds of game time
    bool _activateAfterEnable = false;
    bool _isDue = false; // the delay is over, and the element has not been pressed since
    CancellationSource _hintCancellationToken;
    TutorialManager* _tutorialManager = nullptr;
};

} // namespace game
