/*
 * Clamps a saved number to its range and logs an error when that changes it.
 */
#include "frame/utilities/SavedNumbers.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace game {

int KeepSavedWithin(int value, int lowest, int highest, std::string_view key, std::string_view what)
{
    // std::clamp needs its ends in order. A range of 5 to 3 becomes 5 to 5.
    highest = std::max(lowest, highest);
    if (value >= lowest && value <= highest)
        return value;
    const int kept = std::clamp(value, lowest, highest);
    engine::Log::Error("The save \"{}\" holds {} for {}, outside {} to {}: {} is used", key, value, what, lowest,
                       highest, kept);
    return kept;
}

} // namespace game
