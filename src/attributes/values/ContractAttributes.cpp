/*
 * Registers the contract attributes, whose behaviour comes entirely from the header's templates.
 */
#include "attributes/values/ContractAttributes.h"

#include "attributes/bag/AttributableSceneInstance.h"

namespace game {

REGISTER_TYPES(SceneObjectContractAttribute, AttributableSceneContractAttribute, ObjectificationAttribute);

} // namespace game
