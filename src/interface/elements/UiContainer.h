#pragma once

#include "interface/elements/UiElement.h"

namespace game {

class UiManager;

/// The class that a generic call asks for: the given one, or else `T`.
template <class T>
const Type& ElementTypeOr(const Type* elementType)
{
    return elementType ? *elementType : TypeOf<T>();
}

/// One layer of the interface, holding the elements shown on it. Elements are matched by their exact class.
class UiContainer : public Component {
public:
    static void Describe(TypeBuilder<UiContainer>& type);
    void Construct(UiManager& uiManager);

    /// Only a key: layers are drawn in the order in which they stand in the scene.
    int LayerOrder() const { return _layerOrder; }

    void AddElement(Ref<UiElement> element);
    void RemoveElement(UiElement& element);

    /// The oldest element of the class, or null.
    Ref<UiElement> FindElement(const Type& elementType) const;

    template <class T>
    Ref<T> GetElement(const Type* elementType = nullptr) const
    {
        return Cast<T>(FindElement(ElementTypeOr<T>(elementType)));
    }

    template <class T>
    bool ContainsElement(const Type* elementType = nullptr) const
    {
        return FindElement(ElementTypeOr<T>(elementType)) != nullptr;
    }

    /// Starts the hide and returns. An element that is already destroyed is passed over.
    static void HideUiElement(Ref<UiElement> element);
    /// Newest first.
    void HideAllElements() { HideNewestFirst(nullptr); }
    /// Oldest first; a null class hides nothing.
    void HideAllElements(const Type* elementType);

    /// Newest first.
    template <class T>
    void HideAllElements(const Type* elementType = nullptr)
    {
        HideNewestFirst(&ElementTypeOr<T>(elementType));
    }

private:
    void OnEnable() override;
    void OnDisable() override;
    void HideNewestFirst(const Type* onlyType);

    int _layerOrder = 0;
    Ref<UiManager> _uiManager;
    std::vector<Ref<UiElement>> _elements; // oldest first
};

} // namespace game
