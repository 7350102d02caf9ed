/*
 * Keeps registered targets by id and lends them markers. Each Update with a camera calls Refresh,
 * which first takes markers back from targets that no longer want one and then binds markers to
 * those that do. Markers move between the active list and the inactive queue and are not destroyed
 * here, so both count towards the limit.
 */
#include "presentation/markers/MarkersController.h"

#include "engine/render/Camera.h"
#include "frame/data/DataManager.h"
#include "presentation/markers/Marker.h"
#include "presentation/markers/MarkerTarget.h"
#include "presentation/markers/ScreenLimits.h"

namespace game::Markers {
namespace {

void Bind(Marker& marker, const MarkerTarget& target, const std::string& id)
{
    marker.SetVisibilityHandler(target.GetVisibilityHandler());
    marker.SetMarkerColor(target.MarkerColor());
    marker.SetTargetId(id);
    marker.SetIconActive(target.ShowIcon());
    // The other icon settings can stay as an earlier target left them, since the icon is hidden
    // and the next target to show one sets them afresh.
    if (!target.ShowIcon())
        return;
    marker.SetIconColor(target.IconColor());
    marker.SetRotateIcon(target.RotateIcon());
    marker.SetIconSprite(target.IconSprite());
}

} // namespace

REGISTER_TYPES(MarkersController);

void MarkersController::Describe(TypeBuilder<MarkersController>& type)
{
    type.Field("_markerTemplate", &MarkersController::_markerTemplate)
        .Field("_markersControllerDataManagerKey", &MarkersController::_markersControllerDataManagerKey)
        .Field("_mainCameraDataManagerKey", &MarkersController::_mainCameraDataManagerKey)
        .Field("_maxMarkersCount", &MarkersController::_maxMarkersCount)
        .Field("_screenLimits", &MarkersController::_screenLimits);
}

void MarkersController::Construct(DataManager& dataManager)
{
    // The camera first: whoever waits for the controller registers targets the moment it is published.
    _camera = dataManager.GetData<Camera>(_mainCameraDataManagerKey, this, &MarkersController::HandleCameraChanged);
    dataManager.SetData<MarkersController>(_markersControllerDataManagerKey, this);
}

void MarkersController::Register(Ref<MarkerTarget> target)
{
    if (_targets.GetOr(target->Id()))
        return;
    // The camera may still be null here; HandleCameraChanged activates the handler again once
    // there is one.
    target->GetVisibilityHandler()->Activate(_camera);
    _targets[target->Id()] = target;
}

void MarkersController::UnRegister(Ref<MarkerTarget> target)
{
    // The marker is not taken back here: the next Refresh finds no target for its id and pools it.
    if (_targets.erase(target->Id()))
        target->GetVisibilityHandler()->Deactivate();
}

void MarkersController::Refresh()
{
    // Taking back comes first so that freed markers serve this same pass: at a limit of 3 with all
    // in use, one given up can go to a new target at once.
    std::erase_if(_activeMarkers, [this](Ref<Marker> marker) {
        if (WantsMarker(marker->TargetId()))
            return false;
        marker->GetGameObject()->SetActive(false);
        _inactiveMarkers.push_back(marker);
        return true;
    });

    for (const auto& [id, target] : _targets) {
        if (HasMarker(id) || !WantsMarker(id))
            continue;
        // At the limit the target goes without, and is tried again at the next Refresh.
        if (const Ref<Marker> marker = TakeMarker()) {
            Bind(*marker, *target, id);
            _activeMarkers.push_back(marker);
        }
    }
}

void MarkersController::Update()
{
    // A marker keeps the camera it is given when made, so Update makes none before there is one.
    if (_camera)
        Refresh();
}

void MarkersController::HandleCameraChanged(Ref<Camera> camera)
{
    if (std::exchange(_camera, camera))
        return;
    // Targets that came before any camera have had nothing to look through.
    for (const auto& [id, target] : _targets) {
        if (target)
            target->GetVisibilityHandler()->Activate(camera);
    }
}

bool MarkersController::WantsMarker(const std::string& id) const
{
    const Ref<MarkerTarget> target = _targets.GetOr(id);
    return target && target->MustConsider();
}

bool MarkersController::HasMarker(const std::string& id) const
{
    return std::ranges::any_of(_activeMarkers, [&](Ref<Marker> marker) { return marker->TargetId() == id; });
}

Ref<Marker> MarkersController::TakeMarker()
{
    if (!_inactiveMarkers.empty()) {
        // Markers return to the back of the queue, so the one idle longest goes first.
        const Ref<Marker> marker = _inactiveMarkers.front();
        _inactiveMarkers.pop_front();
        marker->GetGameObject()->SetActive(true);
        return marker;
    }
    // The queue is empty here, so the count is that of markers in use. With the default limit of 0
    // none is made.
    if (MarkersCount() >= _maxMarkersCount)
        return nullptr;
    const Ref<Marker> marker = _markerTemplate.Instantiate(GetTransform());
    marker->Initialize(_camera, _screenLimits);
    return marker;
}

} // namespace game::Markers
