/*
 * Makes a float attribute of its own class, so that copies and comparisons keep it apart from
 * others.
 */
#pragma once

#include "attributes/values/ValueAttributes.h"

namespace game {

class CourageAttribute : public FloatAttribute {
public:
    std::shared_ptr<IAttribute> CopyInstance() const override { return CopyAs<CourageAttribute>(); }

protected:
    const Type* IdentityClass() const override { return &TypeOf<CourageAttribute>(); }
};

} // namespace game
