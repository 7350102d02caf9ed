/*
 * Answers whether a lesson or one of its steps is done by asking the TutorialManager, which holds
 * all the progress. While listening, the manager's events prompt a new check, filtered by id so
 * that unrelated completions cost nothing more.
 */
#include "progression/tutorial/TutorialConditions.h"

#include "progression/tutorial/TutorialManager.h"

namespace game {

REGISTER_SAVED_TYPES("Implementations.Conditions", TutorialSequenceCompletedCondition, TutorialStepCompletedCondition);

void TutorialSequenceCompletedCondition::Describe(TypeBuilder<TutorialSequenceCompletedCondition>& type)
{
    type.Saved("_sequenceId", &TutorialSequenceCompletedCondition::_sequenceId).Shorthand("_sequenceId");
}

bool TutorialSequenceCompletedCondition::IsSatisfying() const
{
    return Ref(_tutorialManager)->IsTutorialSequenceCompleted(_sequenceId);
}

std::shared_ptr<Condition> TutorialSequenceCompletedCondition::CopyInstance() const
{
    const auto copy = CopyFlags<TutorialSequenceCompletedCondition>();
    // Only the id is carried over here; the manager pointer is set by Construct.
    copy->_sequenceId = _sequenceId;
    return copy;
}

void TutorialSequenceCompletedCondition::StartListening()
{
    Ref(_tutorialManager)->OnSequenceCompleted.Subscribe(this, [this](const std::string& id) {
        if (id == _sequenceId)
            CheckSatisfying();
    });
}

void TutorialSequenceCompletedCondition::StopListening()
{
    // The subscription is a lambda, so it is removed by its owner and not by naming a handler.
    _tutorialManager->OnSequenceCompleted.UnsubscribeAll(this);
}

void TutorialStepCompletedCondition::Describe(TypeBuilder<TutorialStepCompletedCondition>& type)
{
    type.Saved("_sequenceId", &TutorialStepCompletedCondition::_sequenceId)
        .Saved("_stepId", &TutorialStepCompletedCondition::_stepId);
}

bool TutorialStepCompletedCondition::IsSatisfying() const
{
    // Throws for an unknown lesson, or for an unknown step of an unfinished one.
    return Ref(_tutorialManager)->IsTutorialStepCompleted(_sequenceId, _stepId);
}

std::shared_ptr<Condition> TutorialStepCompletedCondition::CopyInstance() const
{
    const auto copy = CopyFlags<TutorialStepCompletedCondition>();
    copy->_sequenceId = _sequenceId;
    copy->_stepId = _stepId;
    return copy;
}

void TutorialStepCompletedCondition::StartListening()
{
    Ref(_tutorialManager)->OnStepCompleted.Subscribe(this, [this](const std::string& id) {
        // The event carries no lesson id, so a step of the same name in another lesson gets
        // through too. IsSatisfying then tells them apart, and the manager has already moved on
        // when it raises this.
        if (id == _stepId)
            CheckSatisfying();
    });
}

void TutorialStepCompletedCondition::StopListening()
{
    _tutorialManager->OnStepCompleted.UnsubscribeAll(this);
}

} // namespace game
