/*
 * Each frame, projects the label's resting place onto the screen, measures how far its top would
 * stand above the band's lower edge, and moves it down by that much. The place is always worked
 * out from the unit and never from the label's current position, so drops do not pile up from
 * frame to frame.
 */
#include "screens/health/TopBandClamp.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace game {

REGISTER_TYPES(TopBandClamp);

void TopBandClamp::Describe(TypeBuilder<TopBandClamp>& type)
{
    type.Field("_topBand", &TopBandClamp::_topBand);
}

// Most labels are far from the band, so those are let go after two projections and no writes.
void TopBandClamp::LateUpdate()
{
    const Camera* camera = Camera::Main();
    const Ref<Transform> unit = GetTransform()->Parent();
    if (!camera || !unit)
        return;
    const Vector3 rest = unit->TransformPoint(_restPosition);
    const Vector3 up = camera->GetTransform()->Up();
    const float restPixel = camera->WorldToScreenPoint(rest).y;
    // Pixels that one world unit along the camera's up covers at the label's depth; it turns the
    // reach into pixels and the drop back into units.
    const float pixelsPerUnit = camera->WorldToScreenPoint(rest + up).y - restPixel;
    const float limit =
        static_cast<float>(Screen::Height()) - _topBand * Canvas::ScaleFactorFor(Vector2(Screen::Size()));
    const float excess = pixelsPerUnit > 0 ? restPixel + Reach() * pixelsPerUnit - limit : 0;
    float drop = 0;
    if (excess > 0) {
        // With a limit of 1000, a rest at 950, a reach of 2 and 50 pixels per unit, the excess is
        // 950 + 100 - 1000 = 50. A foot at 920 leaves room for 30, so the drop is 30 / 50 = 0.6
        // units.
        const float room = restPixel - camera->WorldToScreenPoint(unit->Position()).y;
        drop = std::min(excess, std::max(room, 0.0f)) / pixelsPerUnit;
    }
    // The frame after the last drop still writes once, to bring the label back to rest.
    const bool wasDropped = std::exchange(_isDropped, drop > 0);
    if (drop > 0 || wasDropped)
        GetTransform()->SetPosition(rest - up * drop);
}

float TopBandClamp::Reach() const
{
    float reach = 0;
    for (const auto& child : GetGameObject()->Children()) {
        if (const RectTransform* part = child->IsActiveSelf() ? AsRect(child->GetTransform()) : nullptr)
            reach = std::max(reach, part->LocalPosition().y + part->LocalRect().Max().y * part->LocalScale().y);
    }
    return reach * GetTransform()->WorldScale().y;
}

} // namespace game
