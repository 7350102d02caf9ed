#include "FrostDamageAttribute.h"

namespace game {

REGISTER_TYPES(FrostDamageAttribute);

} // namespace game
