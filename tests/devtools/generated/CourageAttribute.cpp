#include "CourageAttribute.h"

namespace game {

REGISTER_TYPES(CourageAttribute);

} // namespace game
