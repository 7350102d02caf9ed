/*
 * Drives lessons from step to step and records the finished ones. Initialize loads the passed
 * lessons and queues the rest at their first step. Anchors register as they appear and are
 * activated if their step is current; their completions come back through CompleteTutorialStep,
 * which advances the queue, switches anchors and raises events. Anchors and listeners may call
 * back in at any of these points, so state is changed in a deliberate order.
 */
#include "progression/tutorial/TutorialManager.h"

#include "frame/saves/DatabaseManager.h"
#include "frame/startup/Installer.h"
#include "progression/tutorial/TutorialConfig.h"
#include "progression/tutorial/TutorialStepAnchor.h"

namespace game {
namespace {

bool Contains(const auto& list, const auto& value)
{
    return std::ranges::find(list, value) != list.end();
}

} // namespace

class TutorialManagerInstaller : public SharedConfigInstaller<TutorialManager, TutorialConfig, "_tutorialConfig"> {};

REGISTER_TYPES(TutorialManager, TutorialManagerInstaller);

void TutorialManager::Construct(std::shared_ptr<TutorialConfig> tutorialConfig, DatabaseManager& databaseManager)
{
    _tutorialConfig = std::move(tutorialConfig);
    _databaseManager = &databaseManager;
}

void TutorialManager::Initialize()
{
    if (auto passed = _databaseManager->Load<std::vector<std::string>>(_tutorialConfig->TutorialDatabaseKey()))
        _passedTutorialSequence = std::move(*passed);

    for (const Ref<TutorialSequence> sequence : _tutorialConfig->TutorialSequences()) {
        if (IsTutorialSequenceCompleted(sequence->Id()))
            continue;
        // The empty check comes first because front() below needs at least one step.
        if (sequence->TutorialSteps().empty() ||
            std::ranges::count(_tutorialStepsQueue, sequence, &Progress::sequence) > 0)
            throw Error("The lesson \"{}\" has no steps or is listed twice", sequence->Id());
        _tutorialStepsQueue.push_back({sequence, sequence->TutorialSteps().front()});
        SwitchAnchors(sequence->TutorialSteps().front(), &TutorialStepAnchor::Activate);
    }
}

void TutorialManager::CompleteTutorialStep(std::string id)
{
    // If lessons share a current step, one call advances only the first of them in the queue.
    const auto progress = std::ranges::find(_tutorialStepsQueue, id, &Progress::currentStep);
    if (progress == _tutorialStepsQueue.end())
        return;
    // Copied out of the entry, because a nested completion may erase entries and invalidate the
    // iterator.
    const Ref<TutorialSequence> sequence = progress->sequence;

    if (const std::string next = sequence->GetNextStep(id); !next.empty()) {
        // Set before the anchors switch, so that an anchor registering during the switch is
        // matched against the new step.
        progress->currentStep = next;
        SwitchAnchors(id, &TutorialStepAnchor::Deactivate);
        SwitchAnchors(next, &TutorialStepAnchor::Activate);
        OnStepCompleted.Raise(id);
        return;
    }

    SwitchAnchors(id, &TutorialStepAnchor::Deactivate);
    // The entry stays queued during the deactivation, so a nested call can finish the lesson
    // first. Erasing nothing reveals that, and keeps the lesson from being recorded and announced
    // twice.
    if (std::erase_if(_tutorialStepsQueue, [&](const Progress& other) { return other.sequence == sequence; }) == 0)
        return; // a deactivation finished it meanwhile
    // Recorded before the events, so listeners that ask already see the lesson as completed.
    _passedTutorialSequence.push_back(sequence->Id());
    OnStepCompleted.Raise(id);
    OnSequenceCompleted.Raise(sequence->Id());
    _databaseManager->SaveImmediately(_tutorialConfig->TutorialDatabaseKey(), _passedTutorialSequence);
}

void TutorialManager::RegisterTutorialAnchor(Ref<TutorialStepAnchor> anchor)
{
    if (Contains(_tutorialStepAnchors, anchor))
        return;
    // Listed before activation, so that a completion from within Activate can reach this anchor
    // with Deactivate.
    _tutorialStepAnchors.push_back(anchor);
    // Activates once per lesson waiting at this step. The count is taken beforehand, as Activate
    // may change the queue.
    for (auto lessons = std::ranges::count(_tutorialStepsQueue, anchor->Id(), &Progress::currentStep); lessons > 0;
         --lessons)
        anchor->Activate();
}

bool TutorialManager::IsAnyTutorialActive() const
{
    return std::ranges::any_of(_tutorialStepsQueue, [](const Progress& progress) {
        // A lesson still at its first step is only waiting, so a lesson of one step never counts.
        return progress.currentStep != progress.sequence->TutorialSteps().front();
    });
}

bool TutorialManager::IsTutorialSequenceCompleted(std::string_view sequenceId) const
{
    return Contains(_passedTutorialSequence, sequenceId);
}

bool TutorialManager::IsTutorialStepCompleted(std::string_view sequenceId, std::string_view stepId) const
{
    if (IsTutorialSequenceCompleted(sequenceId))
        return true;
    const auto progress = std::ranges::find_if(
        _tutorialStepsQueue, [&](const Progress& other) { return other.sequence->Id() == sequenceId; });
    if (progress == _tutorialStepsQueue.end())
        throw Error("Unknown sequence: [{}]", sequenceId);

    const std::vector<std::string>& steps = progress->sequence->TutorialSteps();
    if (!Contains(steps, stepId))
        throw Error("Unknown step id [{}] of sequence [{}]!", stepId, sequenceId);
    // With steps a, b, c and b current, a gives 0 < 1 and is completed, while b gives 1 < 1 and is
    // not.
    return std::ranges::find(steps, stepId) < std::ranges::find(steps, progress->currentStep);
}

void TutorialManager::SwitchAnchors(const std::string& stepId, void (TutorialStepAnchor::*change)())
{
    // Over a copy: a step may switch objects that carry other anchors. One that arrives is served as it registers.
    for (const Ref<TutorialStepAnchor>& anchor : std::vector(_tutorialStepAnchors)) {
        // The second lookup is in the live list: an earlier call in this loop may have
        // unregistered the anchor.
        if (anchor && anchor->Id() == stepId && Contains(_tutorialStepAnchors, anchor))
            (*anchor.*change)();
    }
}

} // namespace game
