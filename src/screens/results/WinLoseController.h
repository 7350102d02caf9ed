#pragma once

#include "engine/Core.h"

namespace engine {
class Animator;
class ParticleSystem;
class VirtualCamera;
} // namespace engine

namespace game {

class EventsManager;
class UiManager;

/// Stages the end of a battle on the field: the HUD goes, the camera closes in and a win is celebrated.
class WinLoseController : public Component {
public:
    static void Describe(TypeBuilder<WinLoseController>& type);
    void Construct(EventsManager& eventsManager, UiManager& uiManager);

private:
    void OnEnable() override;
    void OnDisable() override;
    Async<> OnGameWonEventHandler();
    Async<> OnGameLostEventHandler() { return CloseIn(); }
    Async<> CloseIn();

    std::vector<Ref<ParticleSystem>> _particles;
    Ref<Animator> _animator;
    Ref<VirtualCamera> _camera;
    std::vector<Ref<GameObject>> _objectsToDisable;
    float _startDelay = 0.5f;
    float _cameraDelay = 2;
    EventsManager* _eventsManager = nullptr;
    UiManager* _uiManager = nullptr;
};

} // namespace game
