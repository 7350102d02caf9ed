/*
 * Binds the fields of the aim and flashlight handlers and carries out the timed reload. A reload
 * waits, fills the magazine to its maximum and ends the effect; disabling the handler takes that
 * last step at once.
 */
#include "combat/commands/DeviceStateHandlers.h"

#include "attributes/values/Characteristics.h"

namespace game {

REGISTER_TYPES(AimAttributeHandler, FlashlightShineAttributeHandler, ReloadAttributeHandler);

void AimAttributeHandler::Describe(TypeBuilder<AimAttributeHandler>& type)
{
    type.Field("_weaponTransform", &AimAttributeHandler::_weaponTransform)
        .Field("_hipShootingPosition", &AimAttributeHandler::_hipShootingPosition)
        .Field("_aimShootingPosition", &AimAttributeHandler::_aimShootingPosition);
}

void FlashlightShineAttributeHandler::Describe(TypeBuilder<FlashlightShineAttributeHandler>& type)
{
    type.Field("_lightObject", &FlashlightShineAttributeHandler::_lightObject);
}

void ReloadAttributeHandler::Awake()
{
    _magazineCapacityAttribute = _attributable->GetAttribute<CharacteristicsTag, MagazineCapacityAttribute>();
    _reloadTimeAttribute = _attributable->GetAttribute<CharacteristicsTag, ReloadTimeAttribute>();
}

void ReloadAttributeHandler::OnDisable()
{
    AttributeHandler::OnDisable();
    // Cutting the wait short does not lose the reload: disabled 1 second into a 3 second reload,
    // the magazine is still filled.
    if (_attributable)
        FinishReload();
}

Async<> ReloadAttributeHandler::Reload()
{
    // The token ends the wait when the handler is disabled. Otherwise an old wait could run out
    // after the handler is enabled again and finish a newer reload too early.
    co_await Delay(_reloadTimeAttribute->Value(), EnabledToken());
    FinishReload();
}

void ReloadAttributeHandler::FinishReload()
{
    if (_magazineCapacityAttribute)
        _magazineCapacityAttribute->SetValue(_magazineCapacityAttribute->MaxValue());
    RemoveWatched();
}

} // namespace game
