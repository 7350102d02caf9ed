/*
 * Ties devices to skill ids from the handler's enabling to its disabling, with coroutines for the
 * spawns and a check on each device that arrives.
 */
#pragma once

#include "attributes/handlers/AttributeHandler.h"

namespace game {

class ActiveSkillsAttribute;
class Device;
class DevicesFactory;
class FactoriesManager;

/// Keeps one device, active for its unit, for each of the unit's active skills.
class ActiveSkillsHandler : public AttributeHandler {
public:
    static void Describe(TypeBuilder<ActiveSkillsHandler>& type);
    void Construct(FactoriesManager& factoriesManager);

private:
    void OnEnable() override;
    void OnDisable() override;
    void HandleSkillAdding(const std::string& itemId);
    void HandleSkillRemoving(const std::string& itemId);
    Async<> InitializeSkillDevices(std::vector<std::string> itemIds);
    Async<> InitializeSkillDevice(std::string itemId);
    bool NeedsDevice(const std::string& itemId) const;
    void ReleaseSkillDevice(Ref<Device> device);

    Ref<Transform> _skillsContainer;
    Ref<DevicesFactory> _devicesFactory;
    // Fetched again at each enabling, and kept so that OnDisable unsubscribes from the same
    // object.
    Ref<ActiveSkillsAttribute> _activeSkillsAttribute;
    // By item id. Holds activated devices; a spawn under way has no entry.
    OrderedMap<std::string, Ref<Device>> _activeSkillDevices;
};

} // namespace game
