/*
 * Sets the alpha of a canvas group by whether an `Interactable` takes presses: 1 if it does,
 * `_dimmedAlpha` if not. It follows changes while enabled and leaves the alpha as it is on
 * disabling.
 */
#include "interface/effects/InteractableDimmer.h"

#include "engine/ui/CanvasGroup.h"
#include "interface/pointer/Interactable.h"

namespace game {

REGISTER_TYPES(InteractableDimmer);

void InteractableDimmer::Describe(TypeBuilder<InteractableDimmer>& type)
{
    type.Field("_interactable", &InteractableDimmer::_interactable)
        .Field("_canvasGroup", &InteractableDimmer::_canvasGroup)
        .Field("_dimmedAlpha", &InteractableDimmer::_dimmedAlpha);
}

void InteractableDimmer::OnEnable()
{
    _interactable->OnInteractionAvailabilityChanged.Subscribe(this, &InteractableDimmer::Show);
    // Changes made while this component was disabled were not heard, so the present state is read
    // here.
    Show(_interactable->IsInteractable());
}

void InteractableDimmer::OnDisable()
{
    _interactable->OnInteractionAvailabilityChanged.Unsubscribe(this, &InteractableDimmer::Show);
}

void InteractableDimmer::Show(bool isInteractable)
{
    _canvasGroup->SetAlpha(isInteractable ? 1.0f : _dimmedAlpha);
}

} // namespace game
