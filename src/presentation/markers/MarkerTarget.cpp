/*
 * Decides whether a target wants a marker by comparing its handler's present state with the states
 * it cares about.
 */
#include "presentation/markers/MarkerTarget.h"

#include "engine/render/Sprite.h"

#include <numeric>

namespace game::Markers {

REGISTER_TYPES(MarkerTarget);

void MarkerTarget::Describe(TypeBuilder<MarkerTarget>& type)
{
    type.Field("_visibilityHandler", &MarkerTarget::_visibilityHandler)
        .Field("_id", &MarkerTarget::_id)
        .Field("_consideredStates", &MarkerTarget::_consideredStates)
        .Field("_markerColor", &MarkerTarget::_markerColor)
        .Field("_showIcon", &MarkerTarget::_showIcon)
        .Field("_rotateIcon", &MarkerTarget::_rotateIcon)
        .Field("_iconColor", &MarkerTarget::_iconColor)
        .Field("_iconSprite", &MarkerTarget::_iconSprite);
}

bool MarkerTarget::MustConsider() const
{
    // An inactive object is turned down before its handler is asked.
    return GetGameObject()->IsActiveSelf() && Overlaps(_visibilityHandler->GetState(), ConsideredStates());
}

VisibilityState MarkerTarget::ConsideredStates() const
{
    // The listed states are merged as flags, so duplicates change nothing and an empty list gives
    // None.
    return std::accumulate(_consideredStates.begin(), _consideredStates.end(), VisibilityState::None, std::bit_or());
}

} // namespace game::Markers
