/*
 * Indexes the configured unit data by id once, in Construct, and answers lookups from that index.
 * Lists by kind are instead filtered afresh from the config on each call. The installer also
 * registers the enemy health multipliers, which depend on this manager.
 */
#include "battle/units/UnitsManager.h"

#include "battle/units/UnitAttributes.h"
#include "battle/waves/EnemiesHealthMultipliers.h"
#include "frame/startup/Installer.h"

namespace game {

class UnitsManagerInstaller : public ConfiguredInstaller<UnitsManager, UnitsConfig, "_unitsConfig"> {
public:
    void Install(ContainerBuilder& builder) override
    {
        ConfiguredInstaller::Install(builder);
        builder.Register<EnemiesHealthMultipliers>();
    }
};

REGISTER_TYPES(UnitsManager, UnitsManagerInstaller);

void UnitsManager::Construct(std::shared_ptr<UnitsConfig> unitsConfig)
{
    _unitsConfig = std::move(unitsConfig);
    for (const std::shared_ptr<UnitData>& data : AllDatas()) {
        // Data without an id stays out of the index but can still appear in the lists by kind.
        const Ref<IdAttribute> id = data ? data->GetAttribute<StaticsTag, IdAttribute>() : nullptr;
        // emplace refuses a second entry, so an id must be unique across enemies and players
        // together.
        if (id && !_unitsDatas.emplace(id->Value(), data).second)
            throw Error("Two units have the id \"{}\"", id->Value());
    }
}

Ref<UnitData> UnitsManager::GetUnitData(std::string_view id) const
{
    const auto found = _unitsDatas.find(id);
    return id.empty() || found == _unitsDatas.end() ? nullptr : found->second;
}

UnitDataList UnitsManager::GetEnemyDatas() const
{
    return GetUnitByType<EnemyTypeAttribute>();
}

UnitDataList UnitsManager::GetPlayerDatas() const
{
    return GetUnitByType<PlayerTypeAttribute>();
}

UnitDataList UnitsManager::AllDatas() const
{
    // This is a copy, so callers can erase from it without changing the config.
    UnitDataList datas = _unitsConfig->EnemyUnitsData();
    std::ranges::copy(_unitsConfig->PlayerUnitsData(), std::back_inserter(datas));
    return datas;
}

} // namespace game
