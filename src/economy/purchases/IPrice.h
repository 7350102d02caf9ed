#pragma once

#include "frame/data/IData.h"

#include <string>

namespace game {

/// What something costs.
class IPrice : public virtual IData {
public:
    virtual std::string ToString() const = 0;
};

/// What a handler can tell about a price.
class IPriceStatus : public virtual Object {};

} // namespace game
