#include "CloakAttribute.h"

namespace game {

REGISTER_TYPES(CloakAttribute);

} // namespace game
