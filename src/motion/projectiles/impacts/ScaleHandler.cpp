/*
 * On each enable this picks a radius attribute, waits until its value is set, and uses it as a
 * uniform local scale: a radius of 2.5 gives (2.5, 2.5, 2.5).
 */
#include "motion/projectiles/impacts/ScaleHandler.h"

#include "attributes/values/Characteristics.h"
#include "combat/effects/GameplayAttributes.h"

namespace game {

REGISTER_TYPES(ScaleHandler);

void ScaleHandler::Describe(TypeBuilder<ScaleHandler>& type)
{
    type.Field("_scaleTransform", &ScaleHandler::_scaleTransform);
}

void ScaleHandler::OnEnable()
{
    AttributeHandler::OnEnable();
    TryToScale().Forget();
}

Async<> ScaleHandler::TryToScale()
{
    const Ref<FloatAttribute> radius = FindRadius();
    if (!radius)
        throw Error("{} has no radius to be scaled to", ObjectName());

    // Zero counts as not yet known. The token ends the wait on disable, so a value that stays 0
    // never collapses the part.
    co_await WaitUntil([radius] { return radius->Value() != 0; }, EnabledToken());
    _scaleTransform->SetLocalScale(Vector3(radius->Value()));
}

Ref<FloatAttribute> ScaleHandler::FindRadius() const
{
    if (const auto radius = _attributable->GetAttribute<CharacteristicsTag, ExplosionRadiusAttribute>())
        return radius;
    return _attributable->GetAttribute<CharacteristicsTag, AttackDistanceAttribute>();
}

} // namespace game
