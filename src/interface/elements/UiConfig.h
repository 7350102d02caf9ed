#pragma once

#include "engine/core/OrderedMap.h"
#include "frame/ScriptableNodeObject.h"
#include "frame/assets/AssetContracts.h"
#include "interface/elements/UiContainer.h"

namespace game {

/// Where the elements of one class come from, and whether a second show reuses the first element.
struct UiElementParameters {
    static void Describe(TypeBuilder<UiElementParameters>& type);

    std::shared_ptr<AddressableInstantiateContract<UiElement>> Contract;
    bool IsSingleton = false;
};

/// Lists the elements that can be shown by class.
class UiConfig : public ScriptableNodeObject {
public:
    static void Describe(TypeBuilder<UiConfig>& type);

    /// No contract for a class that is not listed.
    template <class T = UiElement>
    UiElementParameters GetUiElementParameters(const Type* elementType = nullptr) const
    {
        return _elementsContracts.GetOr(&ElementTypeOr<T>(elementType));
    }

private:
    OrderedMap<const Type*, UiElementParameters> _elementsContracts;
};

} // namespace game
