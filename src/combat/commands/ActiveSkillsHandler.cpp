/*
 * Mirrors the unit's list of active skills in a map from item id to device. Enabling subscribes to
 * the list and spawns devices for the skills already in it; later changes arrive as events.
 * Spawning takes time, so whether a device is still wanted is decided when it arrives, and an
 * unwanted one goes straight back to the factory.
 */
#include "combat/commands/ActiveSkillsHandler.h"

#include "combat/devices/Device.h"
#include "combat/devices/DevicesFactory.h"
#include "combat/effects/GameplayAttributes.h"
#include "frame/factories/FactoriesManager.h"

namespace game {

REGISTER_TYPES(ActiveSkillsHandler);

void ActiveSkillsHandler::Describe(TypeBuilder<ActiveSkillsHandler>& type)
{
    type.Field("_skillsContainer", &ActiveSkillsHandler::_skillsContainer);
}

void ActiveSkillsHandler::Construct(FactoriesManager& factoriesManager)
{
    _devicesFactory = factoriesManager.GetFactory<DevicesFactory>();
}

void ActiveSkillsHandler::OnEnable()
{
    AttributeHandler::OnEnable();
    _activeSkillsAttribute = _attributable->GetAttribute<VariablesTag, ActiveSkillsAttribute>();
    // Subscribed before the present skills are spawned, so that a skill added during those waits
    // is not missed.
    _activeSkillsAttribute->OnValueAdded.Subscribe(this, &ActiveSkillsHandler::HandleSkillAdding);
    _activeSkillsAttribute->OnValueRemoved.Subscribe(this, &ActiveSkillsHandler::HandleSkillRemoving);
    InitializeSkillDevices(_activeSkillsAttribute->Value()).Forget();
}

void ActiveSkillsHandler::OnDisable()
{
    AttributeHandler::OnDisable();
    if (_activeSkillsAttribute) {
        _activeSkillsAttribute->OnValueAdded.Unsubscribe(this, &ActiveSkillsHandler::HandleSkillAdding);
        _activeSkillsAttribute->OnValueRemoved.Unsubscribe(this, &ActiveSkillsHandler::HandleSkillRemoving);
    }
    // The map is emptied before the first release, so anything a release sets off finds no device
    // recorded here.
    for (const auto& [itemId, device] : std::exchange(_activeSkillDevices, {}))
        ReleaseSkillDevice(device);
}

void ActiveSkillsHandler::HandleSkillAdding(const std::string& itemId)
{
    InitializeSkillDevice(itemId).Forget();
}

void ActiveSkillsHandler::HandleSkillRemoving(const std::string& itemId)
{
    // A skill removed while its device is still being spawned has no entry yet.
    // InitializeSkillDevice hands that device back when it arrives.
    ReleaseSkillDevice(_activeSkillDevices.GetOr(itemId));
    _activeSkillDevices.erase(itemId);
}

// Works on its own copy of the ids, because the live list can change while a spawn is awaited.
Async<> ActiveSkillsHandler::InitializeSkillDevices(std::vector<std::string> itemIds)
{
    for (const std::string& itemId : itemIds)
        co_await InitializeSkillDevice(itemId);
}

// The id is taken by value, since the coroutine can outlive the string that an event handler was
// given.
Async<> ActiveSkillsHandler::InitializeSkillDevice(std::string itemId)
{
    const Ref<Device> device = co_await _devicesFactory->SpawnDevice(itemId, _skillsContainer);
    if (device && NeedsDevice(itemId)) {
        _activeSkillDevices[itemId] = device;
        device->Activate(_attributable);
    } else {
        _devicesFactory->ReleaseDevice(device);
    }
}

bool ActiveSkillsHandler::NeedsDevice(const std::string& itemId) const
{
    // The handler may have been disabled during the spawn, the skill removed, or the id already
    // served. Disabling and enabling again in that time starts a second spawn for the same skill,
    // and the first device to arrive is kept.
    return IsActiveAndEnabled() && std::ranges::count(_activeSkillsAttribute->Value(), itemId) > 0 &&
           !_activeSkillDevices.contains(itemId);
}

void ActiveSkillsHandler::ReleaseSkillDevice(Ref<Device> device)
{
    if (device)
        device->Deactivate();
    _devicesFactory->ReleaseDevice(device);
}

} // namespace game
