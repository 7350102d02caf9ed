#pragma once

#include "attributes/values/ValueAttributes.h"

namespace game {

/// Where the player is steering the character.
class InputAxisAttribute : public Vector3Attribute {
public:
    using Vector3Attribute::Vector3Attribute;

    std::shared_ptr<IAttribute> CopyInstance() const override { return CopyAs<Vector3Attribute>(); }
};

} // namespace game
