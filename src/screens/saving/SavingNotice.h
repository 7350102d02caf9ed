#pragma once

#include "engine/Core.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
} // namespace engine

namespace game {

/// Tells the player, over whatever screen is up, when what they do stops being saved, and again when it is saved once
/// more: once for each, in real time, and letting every press through to what is below.
class SavingNotice : public Component {
public:
    static void Describe(TypeBuilder<SavingNotice>& type);

private:
    void Awake() override;
    void OnSavingChanged(bool isSaving);
    Async<> Show(Ref<CanvasGroup> notice, float seconds, CancellationToken token);

    Ref<CanvasGroup> _notSaving;
    Ref<CanvasGroup> _savingAgain;
    float _notSavingTime = 7;   // seconds, fades included
    float _savingAgainTime = 3; // seconds, fades included
    float _fadeTime = 0.25f;
    CancellationSource _shown;
    Tween _fade;
    Tween _spring;
};

} // namespace game
