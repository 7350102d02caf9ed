#pragma once

#include "attributes/bag/IAttributable.h"
#include "engine/scene/Component.h"

namespace game {

/// A bag that is a component of a scene object.
class AttributableComponent : public Component, public IAttributable {
public:
    static void Describe(TypeBuilder<AttributableComponent>& type);

protected:
    AttributableComponent() = default;
};

} // namespace game
