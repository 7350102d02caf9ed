#pragma once

#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
} // namespace engine

namespace game {

class Interactable;

/// Greys a button out while it takes no presses, so that a player sees why a tap does nothing.
class InteractableDimmer : public Component {
public:
    static void Describe(TypeBuilder<InteractableDimmer>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Show(bool isInteractable);

    Ref<Interactable> _interactable;
    Ref<CanvasGroup> _canvasGroup;
    float _dimmedAlpha = 0.55f;
};

} // namespace game
