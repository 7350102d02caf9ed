/*
 * Connects a scene object to the tutorial step named by its id. Enabling registers it with the
 * TutorialManager once injection has happened, and disabling unregisters it. The manager then
 * calls Activate and Deactivate, which pass the change on to the behaviours, while Complete
 * reports back to the manager.
 */
#include "progression/tutorial/TutorialStepAnchor.h"

#include "engine/inject/Container.h"
#include "progression/tutorial/ITutorialStepBehavior.h"
#include "progression/tutorial/TutorialManager.h"

namespace game {

REGISTER_TYPES(TutorialStepAnchor);

void TutorialStepAnchor::Describe(TypeBuilder<TutorialStepAnchor>& type)
{
    type.Field("_id", &TutorialStepAnchor::_id)
        .Field("_tutorialStepBehaviors", &TutorialStepAnchor::_tutorialStepBehaviors)
        .Shorthand("_id");
}

void TutorialStepAnchor::Construct(TutorialManager& tutorialManager, Container& container)
{
    for (const auto& behavior : _tutorialStepBehaviors)
        container.Inject(behavior);
    // Set last, since a non-null manager is the sign that lets registration, and thus activation,
    // go ahead.
    _tutorialManager = &tutorialManager;
}

void TutorialStepAnchor::Activate()
{
    for (const Ref<ITutorialStepBehavior> behavior : _tutorialStepBehaviors)
        behavior->Activate();
}

void TutorialStepAnchor::Deactivate()
{
    // Runs in the same order as activation, not in reverse.
    for (const Ref<ITutorialStepBehavior> behavior : _tutorialStepBehaviors)
        behavior->Deactivate();
}

void TutorialStepAnchor::Complete()
{
    Ref(_tutorialManager)->CompleteTutorialStep(_id);
}

void TutorialStepAnchor::OnEnable()
{
    RegisterOnceConstructed().Forget();
}

void TutorialStepAnchor::OnDisable()
{
    // Null if the anchor is disabled before its injection, when nothing has been registered yet.
    if (_tutorialManager)
        _tutorialManager->UnregisterTutorialAnchor(this);
}

void TutorialStepAnchor::Register()
{
    _tutorialManager->RegisterTutorialAnchor(this);
}

Async<> TutorialStepAnchor::RegisterOnceConstructed()
{
    if (!_tutorialManager)
        co_await WaitUntil([this] { return _tutorialManager != nullptr; }, EnabledToken());
    Register();
}

} // namespace game
