/*
 * Keeps the elements of one layer in the order they were added and registers the layer with the
 * manager while it is enabled. Each held element is watched through OnContainerChanged, so moving
 * or parking it removes it here without a direct call. Hiding only starts the element's own
 * sequence; the list shrinks when that sequence parks it.
 */
#include "interface/elements/UiContainer.h"

#include "interface/elements/UiManager.h"

namespace game {

REGISTER_TYPES(UiContainer);

void UiContainer::Describe(TypeBuilder<UiContainer>& type)
{
    type.Field("_layerOrder", &UiContainer::_layerOrder);
}

void UiContainer::Construct(UiManager& uiManager)
{
    _uiManager = &uiManager;
}

void UiContainer::AddElement(Ref<UiElement> element)
{
    // An element shown again on its own layer keeps its place and is not subscribed twice.
    if (std::ranges::find(_elements, element) != _elements.end())
        return;
    // Subscribing only afterwards leaves the previous holder alone to hear of the move.
    element->SetContainer(this);
    element->OnContainerChanged.Subscribe(this, &UiContainer::RemoveElement);
    // Empty references are swept here, because RemoveElement matches only the element it is given.
    std::erase(_elements, nullptr);
    _elements.push_back(element);
}

void UiContainer::RemoveElement(UiElement& element)
{
    if (std::erase(_elements, &element) > 0)
        element.OnContainerChanged.Unsubscribe(this, &UiContainer::RemoveElement);
}

Ref<UiElement> UiContainer::FindElement(const Type& elementType) const
{
    for (const Ref<UiElement>& element : _elements) {
        if (element && element->GetType() == elementType)
            return element;
    }
    return nullptr;
}

void UiContainer::HideUiElement(Ref<UiElement> element)
{
    if (element)
        element->Hide().Forget();
    else if (!element.Id().IsSet())
        Log::Error("There is no interface element to hide");
}

void UiContainer::HideAllElements(const Type* elementType)
{
    // The copy keeps the loop valid if a hide ends at once and RemoveElement erases from the list.
    for (const Ref<UiElement>& element : std::vector(_elements)) {
        if (element && &element->GetType() == elementType)
            HideUiElement(element);
    }
}

void UiContainer::OnEnable()
{
    _uiManager->RegisterUiContainer(this);
}

void UiContainer::OnDisable()
{
    if (_uiManager)
        _uiManager->UnregisterUiContainer(this);
}

void UiContainer::HideNewestFirst(const Type* onlyType)
{
    for (const Ref<UiElement>& element : std::vector(_elements.rbegin(), _elements.rend())) {
        if (element && (!onlyType || element->GetType() == *onlyType))
            HideUiElement(element);
    }
}

} // namespace game
