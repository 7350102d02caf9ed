#include "presentation/hits/RenderDamageVFXHandler.h"

#include "attributes/values/Characteristics.h"
#include "presentation/shading/PropertyBlockController.h"

namespace game {
namespace {

constexpr float kShortestFlash = 0.001f; // seconds

} // namespace

REGISTER_TYPES(RenderDamageVFXHandler);

void RenderDamageVFXHandler::Describe(TypeBuilder<RenderDamageVFXHandler>& type)
{
    type.Field("_propertyBlockControllers", &RenderDamageVFXHandler::_propertyBlockControllers)
        .Field("_duration", &RenderDamageVFXHandler::_duration)
        .Field("_targetValue", &RenderDamageVFXHandler::_targetValue);
}

void RenderDamageVFXHandler::Awake()
{
    _healthAttribute = _attributable->GetAttribute<CharacteristicsTag, HealthAttribute>();
}

void RenderDamageVFXHandler::OnEnable()
{
    AttributeHandler::OnEnable();
    _lastHealth = _healthAttribute->Value();
    SetWhiteness(0);
    _healthAttribute->OnValueChanged.Subscribe(this, &RenderDamageVFXHandler::HandleHealthChanged);
}

void RenderDamageVFXHandler::OnDisable()
{
    AttributeHandler::OnDisable();
    if (_healthAttribute)
        _healthAttribute->OnValueChanged.UnsubscribeAll(this);
}

void RenderDamageVFXHandler::HandleHealthChanged(float health)
{
    if (health >= std::exchange(_lastHealth, health) || !IsActiveAndEnabled())
        return;
    _lastRoutine.Stop();
    _lastRoutine = StartRoutine(Flash(EnabledToken()));
}

Async<> RenderDamageVFXHandler::Flash(CancellationToken token)
{
    for (float share = 1;; co_await NextFrame(token)) {
        share = MoveTowards(share, 0, Time::DeltaTime() / std::max(_duration, kShortestFlash));
        SetWhiteness(share);
        if (share == 0)
            co_return;
    }
}

void RenderDamageVFXHandler::SetWhiteness(float share) const
{
    for (const Ref<PropertyBlockController> controller : _propertyBlockControllers) {
        controller->SetFloat(kWhiteness, Clamp01(_targetValue * share));
        controller->ApplyPropertyBlocks();
    }
}

} // namespace game
