#include "frame/utilities/SavedNumbers.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace game {
namespace {

template <class T>
T KeepWithin(T value, T lowest, T highest, std::string_view key, std::string_view what)
{
    highest = std::max(lowest, highest);
    if (value >= lowest && value <= highest)
        return value;
    // Not a number is neither below nor above, and is taken as the lower end.
    const T kept = value > highest ? highest : lowest;
    engine::Log::Error("The save \"{}\" holds {} for {}, outside {} to {}: {} is used", key, value, what, lowest,
                       highest, kept);
    return kept;
}

} // namespace

int KeepSavedWithin(int value, int lowest, int highest, std::string_view key, std::string_view what)
{
    return KeepWithin(value, lowest, highest, key, what);
}

float KeepSavedWithin(float value, float lowest, float highest, std::string_view key, std::string_view what)
{
    return KeepWithin(value, lowest, highest, key, what);
}

} // namespace game
