#pragma once

#include "battle/flow/IGameplayBehaviour.h"

namespace game {

class UiElement;
class UiManager;

/// Shows a screen for as long as the battle's scene lasts.
class LoadUIElementBehaviour : public IGameplayBehaviour {
public:
    static void Describe(TypeBuilder<LoadUIElementBehaviour>& type);
    void Construct(UiManager& uiManager);

    Async<bool> Execute(CancellationToken token = {}) override;
    void Release() override { HideElement(); }

protected:
    void HideElement();

private:
    const Type* _type = nullptr;
    int _layer = 0;
    Ref<UiManager> _uiManager;
    Ref<UiElement> _element;
};

/// Shows a screen and hides it at once, so that it appears quickly when it is needed.
class PreloadUIElementBehaviour : public LoadUIElementBehaviour {
public:
    Async<bool> Execute(CancellationToken token = {}) override;
};

} // namespace game
