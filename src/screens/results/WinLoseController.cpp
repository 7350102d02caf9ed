/*
 * Plays the end of a battle in the scene, driven by the won and lost events that it listens to
 * while enabled. Both outcomes go through CloseIn, which clears the view and turns on the closing
 * camera; a win then adds particles and an animation, while a loss stops there.
 */
#include "screens/results/WinLoseController.h"

#include "battle/events/GameEvents.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/VirtualCamera.h"
#include "frame/events/EventsManager.h"
#include "interface/elements/UiManager.h"
#include "screens/hud/GameplayScreen.h"

namespace game {

REGISTER_TYPES(WinLoseController);

void WinLoseController::Describe(TypeBuilder<WinLoseController>& type)
{
    type.Field("_particles", &WinLoseController::_particles)
        .Field("_animator", &WinLoseController::_animator)
        .Field("_camera", &WinLoseController::_camera)
        .Field("_objectsToDisable", &WinLoseController::_objectsToDisable)
        .Field("_startDelay", &WinLoseController::_startDelay)
        .Field("_cameraDelay", &WinLoseController::_cameraDelay);
}

void WinLoseController::Construct(EventsManager& eventsManager, UiManager& uiManager)
{
    _eventsManager = &eventsManager;
    _uiManager = &uiManager;
}

void WinLoseController::OnEnable()
{
    _eventsManager->Subscribe<GameWonEvent>(this, &WinLoseController::OnGameWonEventHandler);
    _eventsManager->Subscribe<GameLostEvent>(this, &WinLoseController::OnGameLostEventHandler);
}

void WinLoseController::OnDisable()
{
    _eventsManager->Unsubscribe<GameWonEvent>(this, &WinLoseController::OnGameWonEventHandler);
    _eventsManager->Unsubscribe<GameLostEvent>(this, &WinLoseController::OnGameLostEventHandler);
}

Async<> WinLoseController::OnGameWonEventHandler()
{
    // With the default delays, the camera is switched on 0.5 s after the event and the celebration
    // starts 2 s later, at about 2.5 s.
    co_await CloseIn();
    co_await Delay(_cameraDelay);
    for (const Ref<ParticleSystem>& particles : _particles)
        particles->Play();
    _animator->SetTrigger("Win");
}

// Shared by both handlers, so a change here alters a loss as well as a win.
Async<> WinLoseController::CloseIn()
{
    co_await Delay(_startDelay);
    _uiManager->HideAllUiElements<GameplayScreen>();
    for (const Ref<GameObject>& object : _objectsToDisable)
        object->SetActive(false);
    _camera->GetGameObject()->SetActive(true);
}

} // namespace game
