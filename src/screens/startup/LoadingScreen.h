#pragma once

#include "interface/elements/UiElement.h"

namespace engine {
class Text;
}

namespace game {

/// Covers the game while scenes load.
class LoadingScreen : public AbstractScreen {
public:
    static void Describe(TypeBuilder<LoadingScreen>& type);

    /// Loads are too short for a bar: the caption's dots are all the progress that is shown.
    void SetProgress(float) {}

private:
    void OnEnable() override;
    Async<> AnimateLoadingText(CancellationToken token);

    Ref<Text> _loadingText;
    float _dotAnimationDuration = 0.5f; // seconds
};

} // namespace game
