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
    // Dropped at once, so that a hit after the next enable starts a fresh routine.
    std::exchange(_flashRoutine, {}).Stop();
    if (_healthAttribute)
        _healthAttribute->OnValueChanged.UnsubscribeAll(this);
}

void RenderDamageVFXHandler::HandleHealthChanged(float health)
{
    if (health >= std::exchange(_lastHealth, health) || !IsActiveAndEnabled())
        return;
    // A flash still fading starts again from full white; its routine carries on rather than being made anew.
    _flashFrame = Time::FrameCount();
    _whiteness = 1;
    try {
        FadeFlash();
    } catch (...) {
        // As the routine's own error would be: logged, and the hit goes on without a flash.
        std::exchange(_flashRoutine, {}).Stop();
        Log::Exception(std::current_exception(), GetType().Name());
        return;
    }
    if (!_flashRoutine.IsRunning())
        _flashRoutine = StartRoutine(Flash(EnabledToken()));
}

Async<> RenderDamageVFXHandler::Flash(CancellationToken token)
{
    while (_whiteness > 0) {
        co_await NextFrame(token);
        // The frame that lit the flash has taken its step already.
        if (Time::FrameCount() != _flashFrame)
            FadeFlash();
    }
}

void RenderDamageVFXHandler::FadeFlash()
{
    _whiteness = MoveTowards(_whiteness, 0, Time::DeltaTime() / std::max(_duration, kShortestFlash));
    SetWhiteness(_whiteness);
}

void RenderDamageVFXHandler::SetWhiteness(float share) const
{
    for (const Ref<PropertyBlockController> controller : _propertyBlockControllers) {
        controller->SetFloat(kWhiteness, Clamp01(_targetValue * share));
        controller->ApplyPropertyBlocks();
    }
}

} // namespace game
