#pragma once

#include "engine/Core.h"
#include "engine/assets/Template.h"
#include "engine/core/OrderedMap.h"

#include <deque>

namespace engine {
class Camera;
}

namespace game {
class DataManager;
}

namespace game::Markers {

class IScreenLimits;
class Marker;
class MarkerTarget;

/// Gives each registered target that wants one a marker, from a pool of bounded size.
class MarkersController : public Component {
public:
    static void Describe(TypeBuilder<MarkersController>& type);
    void Construct(DataManager& dataManager);

    /// The first target with an id keeps it.
    void Register(Ref<MarkerTarget> target);
    void UnRegister(Ref<MarkerTarget> target);
    /// In use and pooled.
    int MarkersCount() const { return static_cast<int>(_activeMarkers.size() + _inactiveMarkers.size()); }
    void Refresh();

private:
    void Update() override;
    void HandleCameraChanged(Ref<Camera> camera);
    bool WantsMarker(const std::string& id) const;
    bool HasMarker(const std::string& id) const;
    /// Null at the limit.
    Ref<Marker> TakeMarker();

    TemplateOf<Marker> _markerTemplate;
    std::string _markersControllerDataManagerKey;
    std::string _mainCameraDataManagerKey;
    int _maxMarkersCount = 0;
    std::shared_ptr<IScreenLimits> _screenLimits;

    OrderedMap<std::string, Ref<MarkerTarget>> _targets;
    std::vector<Ref<Marker>> _activeMarkers;
    std::deque<Ref<Marker>> _inactiveMarkers;
    Ref<Camera> _camera;
};

} // namespace game::Markers
