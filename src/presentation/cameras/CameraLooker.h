#pragma once

#include "engine/Core.h"

namespace engine {
class Camera;
}

namespace game {

class DataManager;

/// Keeps something flat, such as a health bar, square to a camera's view.
class CameraLooker : public Component {
public:
    static void Describe(TypeBuilder<CameraLooker>& type);
    void Construct(DataManager& dataManager);

private:
    void LateUpdate() override;
    void OnCameraChangedHandler(Ref<Camera> camera);

    std::string _cameraKey;
    Ref<Transform> _transform;
    Ref<Transform> _cameraTransform;
};

} // namespace game
