/*
 * Turns the two flanks of a slash outward when it is enabled, by an angle read from the unit's
 * cone.
 */
#include "combat/shooting/SlashFan.h"

#include "attributes/bag/IAttributable.h"
#include "attributes/values/Characteristics.h"

namespace game {

REGISTER_TYPES(SlashFan);

void SlashFan::Describe(TypeBuilder<SlashFan>& type)
{
    type.Field("_attributable", &SlashFan::_attributable)
        .Field("_left", &SlashFan::_left)
        .Field("_right", &SlashFan::_right)
        .Field("_drawnAngle", &SlashFan::_drawnAngle);
}

void SlashFan::OnEnable()
{
    // Each flank makes up half of what the drawn slash lacks: a cone of 90 with 60 drawn turns
    // them by -15 and 15 degrees. A cone no wider than the drawing gives zero or less, which hides
    // them.
    const float spread = (_attributable->GetValueOr<CharacteristicsTag, ConeAngleAttribute>() - _drawnAngle) / 2;
    for (const auto& [flank, yaw] : {std::pair(_left, -spread), std::pair(_right, spread)}) {
        flank->GetGameObject()->SetActive(spread > 0);
        flank->SetLocalRotation(Euler(0, yaw, 0));
    }
}

} // namespace game
