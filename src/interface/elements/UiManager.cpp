/*
 * Connects requests for an element class with the config, the asset loader and the registered
 * layers. A show first obtains the element, either a singleton already on a layer or a new one
 * from its contract, then adds it to a container and raises OnShowUIElement. Hides are passed on
 * to the containers. Loading and waiting are asynchronous, so the layers may change between the
 * request and the placing.
 */
#include "interface/elements/UiManager.h"

#include "frame/assets/AssetsManager.h"
#include "frame/startup/Installer.h"
#include "interface/elements/UiConfig.h"

namespace game {

class UiManagerInstaller : public ConfiguredInstaller<UiManager, UiConfig, "_uiConfig"> {};

REGISTER_TYPES(UiManager, UiManagerInstaller);

void UiManager::Construct(std::shared_ptr<UiConfig> uiConfig, AssetsManager& assetsManager)
{
    _uiConfig = std::move(uiConfig);
    _assetsManager = &assetsManager;
}

void UiManager::HideUiElement(Ref<UiElement> element)
{
    UiContainer::HideUiElement(element);
}

void UiManager::HideAllUiElements()
{
    // Hiding can run code that changes the registrations, so the loop walks a copy and each
    // container is checked again before use.
    for (const Ref<UiContainer>& container : std::vector(_uiContainers))
        HideAllUiElements(container);
}

void UiManager::HideAllUiElements(Ref<UiContainer> container)
{
    if (IsRegistered(container))
        container->HideAllElements();
}

void UiManager::HideAllUiElement(const Type* elementType)
{
    for (const Ref<UiContainer>& container : std::vector(_uiContainers)) {
        if (IsRegistered(container))
            container->HideAllElements(elementType);
    }
}

Ref<UiContainer> UiManager::GetUiContainer(int layerOrder) const
{
    if (_uiContainers.empty())
        throw Error("No interface layer is registered");
    // With layers 0, 10 and 20 registered in that order, 10 finds the second and 5 falls back to
    // layer 0. If two share a number, the one registered first wins.
    const auto found = std::ranges::find(_uiContainers, layerOrder, &UiContainer::LayerOrder);
    return found == _uiContainers.end() ? _uiContainers.front() : *found;
}

void UiManager::RegisterUiContainer(Ref<UiContainer> newContainer)
{
    if (newContainer && !IsRegistered(newContainer))
        _uiContainers.push_back(newContainer);
}

void UiManager::UnregisterUiContainer(Ref<UiContainer> container)
{
    std::erase(_uiContainers, container);
}

bool UiManager::IsRegistered(Ref<UiContainer> container) const
{
    return container && std::ranges::find(_uiContainers, container) != _uiContainers.end();
}

Ref<UiElement> UiManager::FindElement(const Type& elementType) const
{
    for (const Ref<UiContainer>& container : _uiContainers) {
        if (const Ref<UiElement> element = container->FindElement(elementType))
            return element;
    }
    return nullptr;
}

Async<Ref<UiElement>> UiManager::Obtain(const Type* elementType)
{
    const UiElementParameters parameters = _uiConfig->GetUiElementParameters(elementType);
    if (!parameters.Contract)
        throw Error("The interface config does not list {}", elementType->Name());

    // Looking again after the wait lets two shows that wait out one hide share the new element.
    while (const Ref<UiElement> shown = parameters.IsSingleton ? FindElement(*elementType) : nullptr) {
        // A singleton that is not hiding is returned as it is, and its show sequence is not played
        // again.
        if (!shown->IsExecutedBehaviours())
            co_return shown;
        shown->InterruptHideBehaviours();
        // The reference is tested too, so the wait also ends if the element is destroyed
        // meanwhile.
        co_await WaitWhile([shown] { return shown && shown->IsExecutedBehaviours(); });
    }

    const Ref<UiElement> element = co_await _assetsManager->GetAsset<UiElement>(parameters.Contract);
    if (!element)
        throw Error("There is no {} to show", elementType->Name());
    // The sequence is not awaited, so the caller can place the element while it plays.
    element->ExecuteShowBehaviours().Forget();
    co_return element;
}

void UiManager::Place(Ref<UiElement> element, UiContainer& container)
{
    // Added before the event, so a listener can already find the element on its layer.
    container.AddElement(element);
    OnShowUIElement.Raise();
}

} // namespace game
