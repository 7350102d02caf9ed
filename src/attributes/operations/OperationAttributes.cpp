/*
 * Registers two attribute types for saving, though the controller reference in one is not a saved
 * value.
 */
#include "attributes/operations/OperationAttributes.h"

#include "attributes/operations/OperationsController.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

REGISTER_SAVED_TYPES("Implementations.Operations", OperationSetIdAttribute, OperationsControllerAttribute);

} // namespace game
