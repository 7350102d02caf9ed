#pragma once

#include "attributes/bag/IAttributable.h"
#include "frame/ScriptableNodeObject.h"

namespace game {

/// A bag that is a data asset. All its readers share it, changes included.
class AttributableAsset : public ScriptableNodeObject, public IAttributable {
public:
    static void Describe(TypeBuilder<AttributableAsset>& type);

protected:
    AttributableAsset() = default;
};

/// Base of the data assets that describe items, cards, cases and the like to views.
class AttributableScriptableData : public AttributableAsset {
protected:
    AttributableScriptableData() = default;
};

} // namespace game
