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

void TopBandClamp::LateUpdate()
{
    const Camera* camera = Camera::Main();
    const Ref<Transform> unit = GetTransform()->Parent();
    if (!camera || !unit)
        return;
    const Vector3 rest = unit->TransformPoint(_restPosition);
    const Vector3 up = camera->GetTransform()->Up();
    const float restPixel = camera->WorldToScreenPoint(rest).y;
    const float pixelsPerUnit = camera->WorldToScreenPoint(rest + up).y - restPixel;
    const float limit =
        static_cast<float>(Screen::Height()) - _topBand * Canvas::ScaleFactorFor(Vector2(Screen::Size()));
    const float excess = restPixel + Reach() * pixelsPerUnit - limit;
    const float room = restPixel - camera->WorldToScreenPoint(unit->Position()).y;
    const float drop = pixelsPerUnit > 0 ? Clamp(excess, 0.0f, std::max(room, 0.0f)) / pixelsPerUnit : 0;
    const Vector3 position = rest - up * drop;
    if (!Approximately(GetTransform()->Position(), position))
        GetTransform()->SetPosition(position);
}

float TopBandClamp::Reach() const
{
    const RectTransform& label = RectOf(*this);
    float reach = 0;
    for (const RectTransform* part : label.ActiveChildRects())
        reach = std::max(reach, part->BoundsIn(label).Max().y);
    return reach * label.WorldScale().y;
}

} // namespace game
