#pragma once

#include "attributes/handlers/AttributeHandler.h"
#include "combat/effects/EffectAttributes.h"
#include "engine/tween/Tween.h"

namespace engine {
class Animator;
class Image;
class ParticleSystem;
} // namespace engine

namespace game {

class GameplayManager;
class RageAttribute;
class RageSkillSpawner;

/// Shows a hero's rage meter, and when it is full puts the hero into a rage and calls for the rage shot.
/// The rage skill ends the rage; the meter is then emptied.
class RageAttributeHandler : public AttributeHandlerOf<EffectsTag, RageShotEffectAttribute> {
public:
    static void Describe(TypeBuilder<RageAttributeHandler>& type);
    void Construct(GameplayManager& gameplayManager);

private:
    void OnEnable() override;
    void OnDisable() override;
    void HandleRemoved() override;
    void OnRageChangedHandler(float value);
    void DisableRageImageHandler();

    bool IsInRage() const;
    Async<> RageActivate();
    bool HasRageSkillTarget() const;
    Async<> StartRageUIAnimation();
    Async<> ComboHits();
    void SetUltimatePose(bool isShown);

    Ref<Image> _rageBar;
    Ref<Image> _rageFill;
    Ref<Image> _rageFull;
    std::vector<Ref<Animator>> _animators;
    bool _comboRageSkill = false; // the hero swings once for each strike
    Ref<RageSkillSpawner> _rageSkillSpawner;
    Ref<ParticleSystem> _rageParticles;

    Ref<GameplayManager> _gameplayManager;
    Ref<RageAttribute> _rageAttribute; // full at 1
    Tween _uiShakeTween;
    Quaternion _rageRotation = kIdentity;
    bool _rageActive = false;
};

} // namespace game
