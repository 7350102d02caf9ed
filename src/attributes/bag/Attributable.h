#pragma once

#include "attributes/bag/IAttributable.h"

namespace game {

/// A bag that is a plain object: an item stack, an offer, a quest. The only kind whose attributes are saved.
class Attributable : public IAttributable {
public:
    static void Describe(TypeBuilder<Attributable>& type);

protected:
    Attributable() = default;
};

/// A bag and nothing else.
class AttributableContainer : public Attributable {};

/// Base of plain bags that views show.
class AttributableData : public Attributable {
protected:
    AttributableData() = default;
};

} // namespace game
