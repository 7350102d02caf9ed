#pragma once

#include "engine/Core.h"
#include "engine/math/Geometry.h"

namespace engine {
class Camera;
}

namespace game {

class DataManager;

namespace Markers {

class MarkersController;
class MarkerTarget;

/// Holds a view to try markers against.
class Test : public Component {
public:
    enum class Eye { Mono, Left, Right };

    static void Describe(TypeBuilder<Test>& type);

private:
    Ref<Camera> _camera;
    float _z = 0;
    Rect _viewport{0, 0, 1, 1};
    Eye _eye = Eye::Mono;
};

} // namespace Markers

/// Registers example targets with every markers controller that is published under a key.
class MarkersWorkshop : public Component {
public:
    static void Describe(TypeBuilder<MarkersWorkshop>& type);
    void Construct(DataManager& dataManager);

private:
    void OnMarkersControllerChangedHandler(Ref<Markers::MarkersController> controller);
    void AddTargets();

    std::string _markersControllerKey;
    std::vector<Ref<Markers::MarkerTarget>> _exampleTargets;
    Ref<Markers::MarkersController> _markersController;
};

/// Moves a target sideways and up with the arrow keys.
class TargetMovement : public Component {
public:
    static void Describe(TypeBuilder<TargetMovement>& type);

private:
    void FixedUpdate() override;

    float _speed = 0; // units per fixed step
    Ref<Transform> _transform;
};

} // namespace game
