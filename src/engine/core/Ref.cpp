/*
 * Raises the error for using a null `Ref`, naming it by the pointer type's name without its last
 * character.
 */
#include "engine/core/Ref.h"

#include "engine/core/Error.h"
#include "engine/reflect/Type.h"

namespace engine {

void ThrowNullReference(const std::type_info& pointerType)
{
    std::string name = Type::Of(pointerType).Name();
    name.pop_back();
    throw Error("Null reference: {} is empty or its object was destroyed", name);
}

} // namespace engine
