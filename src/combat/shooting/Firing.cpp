/*
 * Holds the small steps that shooters share: checking and setting their effects, waiting out an
 * interval, containing a failed shot and finding the unit behind a skill.
 */
#include "combat/shooting/Firing.h"

#include "attributes/values/NumberAttributes.h"
#include "battle/units/Unit.h"
#include "battle/units/UnitAttributes.h"
#include "battle/units/UnitsManager.h"
#include "engine/core/ContentError.h"
#include "frame/data/DataManager.h"

namespace game {

bool IsBusy(const IAttributable& shooter)
{
    return shooter.ContainAttribute<EffectsTag, ShootEffectAttribute>() ||
           shooter.ContainAttribute<EffectsTag, ReloadEffectAttribute>();
}

void RefreshIfRequired(IAttributable& shooter)
{
    if (shooter.ContainAttribute<EffectsTag, ReloadRequiredAttribute>())
        shooter.AddAttribute<EffectsTag, RefreshEffectAttribute>();
}

Async<> WaitOut(Ref<FloatAttribute> interval, double since)
{
    // The interval's value is read at each check. If it drops from 2 to 1.5 s, a wait since 10
    // ends at 11.5 and not at 12. A null interval counts as over.
    const auto isOver = [=] { return !interval || Time::Elapsed() >= since + interval->Value(); };
    if (!isOver())
        co_await WaitUntil(isOver);
}

Async<bool> Succeeds(Async<> shot)
{
    try {
        co_await shot;
    } catch (const std::exception& error) {
        Log::Error("A shot failed: {}", error.what());
        BrokenContent::ReportIfContent(std::current_exception());
        co_return false;
    }
    co_return true;
}

Ref<Unit> FindParentUnit(const IAttributable& skill, const UnitsManager& units, DataManager& data)
{
    // Goes by way of the skill's unit data, whose provider key is the one the owning unit is
    // published under.
    const Ref<UnitData> skillData = units.GetUnitData(skill.GetValueOr<ParametersTag, UnitAttribute>());
    return data.GetData<Unit>(skillData->GetValueOr<StaticsTag, DataProviderKeyAttribute>());
}

} // namespace game
