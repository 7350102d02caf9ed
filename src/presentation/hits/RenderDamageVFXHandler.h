#pragma once

#include "attributes/handlers/AttributeHandler.h"
#include "engine/Core.h"

namespace game {

class HealthAttribute;
class PropertyBlockController;

/// Flashes a unit white whenever its health drops.
class RenderDamageVFXHandler : public AttributeHandler {
public:
    static void Describe(TypeBuilder<RenderDamageVFXHandler>& type);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void HandleHealthChanged(float health);
    Async<> Flash(CancellationToken token);
    /// One frame's step of the flash towards no whiteness.
    void FadeFlash();
    void SetWhiteness(float share) const;

    std::vector<Ref<PropertyBlockController>> _propertyBlockControllers;
    float _duration = 0.5f;    // seconds
    float _targetValue = 0.5f; // how white a flash starts
    Ref<HealthAttribute> _healthAttribute;
    Routine _flashRoutine;
    float _whiteness = 0;
    std::int64_t _flashFrame = -1;
    float _lastHealth = 0;
};

} // namespace game
