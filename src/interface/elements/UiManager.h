#pragma once

#include "engine/inject/EntryPoints.h"
#include "interface/elements/UiContainer.h"

namespace game {

class AssetsManager;
class UiConfig;

/// Shows and hides every screen and panel, by exact class, on numbered layers. In the generic calls a null class
/// stands for `T`.
class UiManager : public IInitializable {
public:
    void Construct(std::shared_ptr<UiConfig> uiConfig, AssetsManager& assetsManager);
    void Initialize() override {}

    /// Raised at the end of every show, also when a singleton is reused.
    Event<> OnShowUIElement;

    template <class T = UiElement>
    Async<Ref<T>> ShowUiElement(int layerOrder, const Type* elementType = nullptr)
    {
        const Ref<UiElement> element = co_await Obtain(&ElementTypeOr<T>(elementType));
        Place(element, *GetUiContainer(layerOrder));
        co_return Cast<T>(element);
    }

    /// Null, and nothing is loaded, when the container is missing or not registered.
    template <class T = UiElement>
    Async<Ref<T>> ShowUiElement(Ref<UiContainer> container, const Type* elementType = nullptr)
    {
        if (!IsRegistered(container))
            co_return nullptr;
        const Ref<UiElement> element = co_await Obtain(&ElementTypeOr<T>(elementType));
        Place(element, *container);
        co_return Cast<T>(element);
    }

    void HideUiElement(Ref<UiElement> element);
    void HideAllUiElements();
    void HideAllUiElements(Ref<UiContainer> container);
    /// A null class hides nothing.
    void HideAllUiElement(const Type* elementType);

    template <class T>
    void HideAllUiElements(const Type* elementType = nullptr)
    {
        for (const Ref<UiContainer>& container : std::vector(_uiContainers))
            HideAllUiElements<T>(container, elementType);
    }

    template <class T>
    void HideAllUiElements(Ref<UiContainer> container, const Type* elementType = nullptr)
    {
        if (IsRegistered(container))
            container->HideAllElements<T>(elementType);
    }

    template <class T>
    Ref<T> GetUiElement(const Type* elementType = nullptr) const
    {
        return Cast<T>(FindElement(ElementTypeOr<T>(elementType)));
    }

    template <class T>
    Ref<T> GetUiElement(Ref<UiContainer> container, const Type* elementType = nullptr) const
    {
        return container->GetElement<T>(elementType);
    }

    template <class T>
    bool ContainsUiElement(const Type* elementType = nullptr) const
    {
        return FindElement(ElementTypeOr<T>(elementType)) != nullptr;
    }

    template <class T>
    bool ContainsUiElement(Ref<UiContainer> container, const Type* elementType = nullptr) const
    {
        return container->ContainsElement<T>(elementType);
    }

    /// The first registered container when none has that number; an error when there is none at all.
    Ref<UiContainer> GetUiContainer(int layerOrder) const;
    void RegisterUiContainer(Ref<UiContainer> newContainer);
    void UnregisterUiContainer(Ref<UiContainer> container);

private:
    bool IsRegistered(Ref<UiContainer> container) const;
    Ref<UiElement> FindElement(const Type& elementType) const;
    /// The singleton on show, or a new element whose show sequence has started.
    Async<Ref<UiElement>> Obtain(const Type* elementType);
    void Place(Ref<UiElement> element, UiContainer& container);

    std::shared_ptr<UiConfig> _uiConfig;
    AssetsManager* _assetsManager = nullptr;
    std::vector<Ref<UiContainer>> _uiContainers; // in the order of registration
};

} // namespace game
