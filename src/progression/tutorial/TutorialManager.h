#pragma once

#include "engine/Core.h"
#include "engine/inject/EntryPoints.h"

namespace game {

class DatabaseManager;
class TutorialConfig;
class TutorialSequence;
class TutorialStepAnchor;

/// Remembers which lessons are passed, keeps the current step of the others, and switches the scene's anchors to match.
class TutorialManager : public IInitializable {
public:
    void Construct(std::shared_ptr<TutorialConfig> tutorialConfig, DatabaseManager& databaseManager);
    void Initialize() override;

    /// Ignored unless the step is current in some lesson.
    void CompleteTutorialStep(std::string id);

    /// Activates the anchor if its step is current. Unregistering does not deactivate it.
    void RegisterTutorialAnchor(Ref<TutorialStepAnchor> anchor);
    void UnregisterTutorialAnchor(Ref<TutorialStepAnchor> anchor) { std::erase(_tutorialStepAnchors, anchor); }

    /// Whether some lesson is past its first step and not finished.
    bool IsAnyTutorialActive() const;
    bool IsTutorialSequenceCompleted(std::string_view sequenceId) const;
    bool IsTutorialStepCompleted(std::string_view sequenceId, std::string_view stepId) const;

    Event<std::string> OnStepCompleted;
    Event<std::string> OnSequenceCompleted;

private:
    struct Progress {
        Ref<TutorialSequence> sequence;
        std::string currentStep;
    };

    void SwitchAnchors(const std::string& stepId, void (TutorialStepAnchor::*change)());

    std::shared_ptr<TutorialConfig> _tutorialConfig;
    DatabaseManager* _databaseManager = nullptr;
    std::vector<std::string> _passedTutorialSequence;
    std::vector<Progress> _tutorialStepsQueue; // the unfinished lessons, in the config's order
    std::vector<Ref<TutorialStepAnchor>> _tutorialStepAnchors;
};

} // namespace game
