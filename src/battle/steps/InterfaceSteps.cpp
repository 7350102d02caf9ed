/*
 * Shows a configured screen on a configured layer and remembers it, so that Release can hide it,
 * or the preload variant can hide it as soon as it has been shown.
 */
#include "battle/steps/InterfaceSteps.h"

#include "interface/elements/UiElement.h"
#include "interface/elements/UiManager.h"

namespace game {

REGISTER_TYPES(LoadUIElementBehaviour, PreloadUIElementBehaviour);

void LoadUIElementBehaviour::Describe(TypeBuilder<LoadUIElementBehaviour>& type)
{
    type.Field("_type", &LoadUIElementBehaviour::_type).Field("_layer", &LoadUIElementBehaviour::_layer);
}

void LoadUIElementBehaviour::Construct(UiManager& uiManager)
{
    _uiManager = &uiManager;
}

Async<bool> LoadUIElementBehaviour::Execute(CancellationToken)
{
    _element = co_await _uiManager->ShowUiElement(_layer, _type);
    _element->Initialize();
    co_return true;
}

void LoadUIElementBehaviour::HideElement()
{
    if (_element)
        _uiManager->HideUiElement(_element);
}

Async<bool> PreloadUIElementBehaviour::Execute(CancellationToken token)
{
    // Has to be awaited: until the base step has stored the element, HideElement finds nothing to
    // hide.
    co_await LoadUIElementBehaviour::Execute(token);
    HideElement();
    co_return true;
}

} // namespace game
