#pragma once

#include "engine/ui/InterfaceComponent.h"

namespace engine {

/// Fades everything under it as one. What is faded out still takes presses.
class CanvasGroup : public InterfaceComponent {
public:
    static void Describe(TypeBuilder<CanvasGroup>& type);

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
    /// When off, presses pass through everything under it.
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

private:
    void Awake() override { GetRectTransform().Parts().group = this; }

    float _alpha = 1;
    bool _blocksRaycasts = true;
};

} // namespace engine
