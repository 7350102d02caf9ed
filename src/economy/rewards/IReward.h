#pragma once

#include "frame/data/IData.h"

#include <string>

namespace game {

/// Something that the player can be given.
class IReward : public virtual IData {
public:
    virtual std::string ToString() const = 0;
};

/// What a handler can tell about a reward, such as what the last case held.
class IRewardStatus : public virtual Object {};

} // namespace game
