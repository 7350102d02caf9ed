/*
 * Lets a battle's flow finish a tutorial step by calling Complete on an anchor, which has no
 * effect unless that step is current.
 */
#include "battle/flow/IGameplayBehaviour.h"
#include "engine/inject/Container.h"
#include "progression/tutorial/TutorialStepAnchor.h"

namespace game {

/// A step of a battle that completes a tutorial step.
class CompleteTutorialStepBehaviour : public InstantGameplayBehaviour {
public:
    static void Describe(TypeBuilder<CompleteTutorialStepBehaviour>& type)
    {
        type.Field("_tutorialStepAnchor", &CompleteTutorialStepBehaviour::_tutorialStepAnchor)
            .Shorthand("_tutorialStepAnchor");
    }

    // Complete goes through the manager that the anchor receives by injection, so the anchor must
    // be injected before Run.
    void Construct(Container& container) { container.Inject(_tutorialStepAnchor); }

private:
    void Run() override { _tutorialStepAnchor->Complete(); }

    Ref<TutorialStepAnchor> _tutorialStepAnchor;
};

REGISTER_TYPES(CompleteTutorialStepBehaviour);

} // namespace game
