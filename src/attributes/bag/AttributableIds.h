#pragma once

#include "attributes/bag/IAttributable.h"

#include <ranges>
#include <string>

namespace game {

/// The bag's static `IdAttribute`; empty when it has none.
const std::string& IdOf(const IAttributable& attributable);

/// The first bag of the list with that id, or null.
template <class List>
std::ranges::range_value_t<List> FirstOrDefaultById(const List& attributables, std::string_view id)
{
    for (const auto& attributable : attributables) {
        if (attributable && IdOf(*attributable) == id)
            return attributable;
    }
    return nullptr;
}

} // namespace game
