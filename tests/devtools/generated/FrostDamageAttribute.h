/*
 * A DamageAttribute that copies itself as its own type and names that type as its identity class.
 */
#pragma once

#include "attributes/values/Characteristics.h"

namespace game {

class FrostDamageAttribute : public DamageAttribute {
public:
    std::shared_ptr<IAttribute> CopyInstance() const override { return CopyAs<FrostDamageAttribute>(); }

protected:
    const Type* IdentityClass() const override { return &TypeOf<FrostDamageAttribute>(); }
};

} // namespace game
