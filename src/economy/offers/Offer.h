#pragma once

#include "attributes/bag/Attributable.h"

namespace game {

/// The saved record of a one-time offer.
class Offer : public Attributable {
public:
    explicit Offer(std::string id = {}, bool isExecuted = false);

    bool IsExecuted() const;
};

} // namespace game
