#pragma once

#include "attributes/bag/SceneObjectInstance.h"

namespace engine {
class Animator;
}

namespace game {

class AnimatorEventsListener;

/// The case that the opening screen shows. Its clips report "CaseSpawned" and "CaseOpened".
class CaseInstance : public SceneObjectInstance {
public:
    static void Describe(TypeBuilder<CaseInstance>& type);

    void CaseSpawn();
    void CaseOpen();
    /// Also hands it back to its pool.
    void CaseDespawn();

    void CaseSpawned() { OnCaseSpawned.Raise(); }
    void CaseOpened();

    Event<> OnCaseSpawned;
    Event<> OnCaseOpened;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnEventReceived(const std::string& text);

    Ref<Animator> _animator;
    Ref<AnimatorEventsListener> _eventsListener;
};

} // namespace game
