/*
 * Registers the concrete command handlers, whose logic sits in their template base.
 */
#include "combat/commands/DeviceCommandHandlers.h"

namespace game {

REGISTER_TYPES(UseAttributeHandler, RefreshAttributeHandler, ExtraUseAttributeHandler);

} // namespace game
