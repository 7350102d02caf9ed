/*
 * Makes a garment attribute of its own class, which copies as itself and is identified by its own
 * type.
 */
#pragma once

#include "economy/equipment/EquipmentAttributes.h"

namespace game {

class CloakAttribute : public GarmentAttribute {
public:
    std::shared_ptr<IAttribute> CopyInstance() const override { return CopyAs<CloakAttribute>(); }

protected:
    const Type* IdentityClass() const override { return &TypeOf<CloakAttribute>(); }
};

} // namespace game
