#pragma once

#include <string>

namespace engine {

/// Where a saved text names the types of its values.
enum class SaveProfile {
    Typed, // on every object and collection
    Auto,  // only where a value's class differs from the one its place declares, and never at the top
    Plain, // nowhere; names met while reading are skipped
};

/// Yields the name of a collection's type in saved text. Only called when that name is needed.
using SavedNameSource = std::string (*)();

} // namespace engine
