#pragma once

#include "engine/Core.h"

namespace engine {
class Container;
}

namespace game {

class ITutorialStepBehavior;
class TutorialManager;

/// Stands for one tutorial step in a scene, and applies its behaviours while that step is current.
class TutorialStepAnchor : public Component {
public:
    static void Describe(TypeBuilder<TutorialStepAnchor>& type);
    void Construct(TutorialManager& tutorialManager, Container& container);

    const std::string& Id() const { return _id; }
    virtual void Activate();
    virtual void Deactivate();

    /// Does nothing unless the step is current.
    void Complete();

protected:
    void OnEnable() override;
    /// What the behaviours changed stays changed.
    void OnDisable() override;

    /// Runs while enabled, as soon as the anchor has been injected.
    virtual void Register();

private:
    Async<> RegisterOnceConstructed();

    std::string _id;
    std::vector<std::shared_ptr<ITutorialStepBehavior>> _tutorialStepBehaviors;
    TutorialManager* _tutorialManager = nullptr;
};

} // namespace game
