/*
 * Two conditions on tutorial progress that store only ids and keep no progress of their own. Each
 * reads the TutorialManager when asked, and listens to its events between StartListening and
 * StopListening.
 */
#pragma once

#include "attributes/conditions/MilestoneCondition.h"

namespace game {

class TutorialManager;

/// Holds once a lesson is passed.
class TutorialSequenceCompletedCondition : public MilestoneCondition {
public:
    static void Describe(TypeBuilder<TutorialSequenceCompletedCondition>& type);
    void Construct(TutorialManager& tutorialManager) { _tutorialManager = &tutorialManager; }

    bool IsSatisfying() const override;
    std::shared_ptr<Condition> CopyInstance() const override;

private:
    void StartListening() override;
    void StopListening() override;

    std::string _sequenceId;
    // Not owned, and null until Construct runs, which must come before any check or listening.
    TutorialManager* _tutorialManager = nullptr;
};

/// Holds once one step of a lesson is done.
class TutorialStepCompletedCondition : public MilestoneCondition {
public:
    static void Describe(TypeBuilder<TutorialStepCompletedCondition>& type);
    void Construct(TutorialManager& tutorialManager) { _tutorialManager = &tutorialManager; }

    bool IsSatisfying() const override;
    std::shared_ptr<Condition> CopyInstance() const override;

private:
    void StartListening() override;
    void StopListening() override;

    std::string _sequenceId;
    // Must be a step of the lesson in _sequenceId, or the check throws while that lesson is
    // unfinished.
    std::string _stepId;
    TutorialManager* _tutorialManager = nullptr;
};

} // namespace game
