#pragma once

#include "engine/Core.h"
#include "engine/math/Color.h"
#include "frame/utilities/StopWatch.h"

namespace game {

class AttackData;
class CombatTarget;
class FactoriesManager;
class SimpleDamageReceiver;
class VFXFactory;

/// Sprays drops in the unit's colours back at whatever hits it, at most once for each cooldown.
class VisualizeDamageReceiver : public Component {
public:
    static void Describe(TypeBuilder<VisualizeDamageReceiver>& type);
    void Construct(FactoriesManager& factoriesManager);

    void SetColor(Color baseColor, Color glowColor, Color cubemapColor);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void HandleHit(Ref<AttackData> hit);
    Async<> Spray(Vector3 position, Vector3 direction);

    Ref<CombatTarget> _combatTarget;
    Ref<SimpleDamageReceiver> _simpleDamageReceiver;
    std::string _idBloodVFX;
    float _randomRange = 0;      // how far from the centre a hit without a direction shows
    float _spawnCoolDown = 0.1f; // seconds
    Color _baseColor = Color::White();
    Color _glowColor = Color::White();
    Color _cubemapColor = Color::White();
    StopWatch _coolDown;
    Ref<VFXFactory> _vfxFactory;
};

} // namespace game
