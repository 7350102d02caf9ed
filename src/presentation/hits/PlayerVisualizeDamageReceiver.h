#pragma once

#include "engine/Core.h"

namespace engine {
class Animator;
class ParticleSystem;
} // namespace engine

namespace game {

class AttackData;
class EventsManager;
class GameplayManager;
class PopUpTextController;
class SimpleDamageReceiver;
class Unit;

/// Makes a hit on the player's character felt: a jolt, a red number, a shaking camera and a burst of particles.
class PlayerVisualizeDamageReceiver : public Component {
public:
    static void Describe(TypeBuilder<PlayerVisualizeDamageReceiver>& type);
    void Construct(EventsManager& eventsManager, GameplayManager& gameplayManager);

private:
    void OnEnable() override;
    void OnDisable() override;
    void HandleDamageReceived(Ref<AttackData> hit);
    Async<> PlayParticles(CancellationToken token);

    Ref<Unit> _player;
    Ref<SimpleDamageReceiver> _simpleDamageReceiver;
    Ref<Animator> _animator;
    Ref<ParticleSystem> _damageParticles;
    Ref<PopUpTextController> _popUpTextController;
    float _particleDuration = 0.0f; // seconds
    Ref<EventsManager> _eventsManager;
    Ref<GameplayManager> _gameplayManager;
    CancellationSource _cancellationTokenSource;
    bool _lastDamageShown = false;
};

} // namespace game
