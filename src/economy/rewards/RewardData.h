#pragma once

#include "attributes/bag/Attributable.h"

namespace game {

class AmountAttribute;
class NameAttribute;
class SpriteAttribute;

/// One line of rewards on the win and lose screens.
class RewardData : public AttributableData {
public:
    RewardData(Ref<NameAttribute> name, Ref<AmountAttribute> amount, Ref<SpriteAttribute> sprite);
};

} // namespace game
