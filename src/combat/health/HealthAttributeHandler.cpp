/*
 * Turns the loss of health into death, and keeps a blocker's mesh in step with its health. The
 * base handler listens to the health attribute while enabled and adds the death attribute at zero
 * or below, which the death handlers act on. When disabled it refills the health, so the next life
 * starts full. The blocker handler adds a second listener to the same event, and its order of
 * unsubscribing matters.
 */
#include "combat/health/HealthAttributeHandler.h"

#include "attributes/values/Characteristics.h"
#include "combat/effects/EffectAttributes.h"
#include "engine/Core.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace game {

REGISTER_TYPES(HealthAttributeHandler, BlockerHealthAttributeHandler);

void HealthAttributeHandler::Describe(TypeBuilder<HealthAttributeHandler>& type)
{
    type.Field("_healthAttribute", &HealthAttributeHandler::_healthAttribute);
}

void HealthAttributeHandler::Awake()
{
    // A health attribute set through the field wins over the unit's own. OnEnable and OnDisable
    // use the pointer unchecked, so it has to be in place by then.
    if (!_healthAttribute)
        _healthAttribute = Share(_attributable->GetAttribute<CharacteristicsTag, HealthAttribute>());
}

void HealthAttributeHandler::OnEnable()
{
    _healthAttribute->OnValueChanged.Subscribe(this, &HealthAttributeHandler::HandleDamageTaking);
}

void HealthAttributeHandler::OnDisable()
{
    // Unsubscribing comes first, so the refill below doesn't reach HandleDamageTaking.
    _healthAttribute->OnValueChanged.Unsubscribe(this, &HealthAttributeHandler::HandleDamageTaking);
    _healthAttribute->SetValue(_healthAttribute->MaxValue());
}

void HealthAttributeHandler::HandleDamageTaking()
{
    if (_healthAttribute->Value() <= 0)
        _attributable->AddAttribute<EffectsTag, DeathAttribute>();
}

void BlockerHealthAttributeHandler::Describe(TypeBuilder<BlockerHealthAttributeHandler>& type)
{
    type.Field("_meshDisplay", &BlockerHealthAttributeHandler::_meshDisplay)
        .Field("_healthyMesh", &BlockerHealthAttributeHandler::_healthyMesh)
        .Field("_damagedMesh", &BlockerHealthAttributeHandler::_damagedMesh);
}

void BlockerHealthAttributeHandler::OnEnable()
{
    HealthAttributeHandler::OnEnable();
    // HandleBlockerHealthChange may have hidden the display in the previous life.
    _meshDisplay->GetGameObject()->SetActive(true);
    _healthAttribute->OnValueChanged.Subscribe(this, &BlockerHealthAttributeHandler::HandleBlockerHealthChange);
}

void BlockerHealthAttributeHandler::OnDisable()
{
    // The base refills the health while this class still listens, and that change puts the healthy
    // mesh back. Unsubscribing first would leave a cracked mesh for the next life.
    HealthAttributeHandler::OnDisable();
    _healthAttribute->OnValueChanged.Unsubscribe(this, &BlockerHealthAttributeHandler::HandleBlockerHealthChange);
}

// Between half and full health the mesh stays as it was. With a maximum of 100, a blocker at 70
// looks whole on the way down, cracks at 50, and still looks cracked when healed from 40 back to
// 70, until it reaches 100.
void BlockerHealthAttributeHandler::HandleBlockerHealthChange(float value)
{
    constexpr float kCrackedShare = 0.5f;
    const float health = _healthAttribute->Value();
    if (health >= _healthAttribute->MaxValue())
        _meshDisplay->SetSharedMesh(_healthyMesh);
    else if (health / _healthAttribute->MaxValue() <= kCrackedShare)
        _meshDisplay->SetSharedMesh(_damagedMesh);
    if (value < 0)
        _meshDisplay->GetGameObject()->SetActive(false);
}

} // namespace game
