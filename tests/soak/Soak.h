#pragma once

#include "support/Driver.h"

#include <cstdlib>
#include <optional>
#include <string_view>

namespace game {

/// The soak tests run briefly among the ordinary tests, and at length under `./dev soak`, which sets
/// MERGEHOLD_SOAK=long. MERGEHOLD_SOAK_SEED replays the one seed that a failure named.
struct Soak {
    static bool IsLong()
    {
        const char* length = std::getenv("MERGEHOLD_SOAK");
        return length && std::string_view(length) == "long";
    }

    /// A short or a long figure, as the run asks.
    template <class T>
    static T Pick(T brief, T whole)
    {
        return IsLong() ? whole : brief;
    }

    /// The seeds to play: 1 to the count, or the one to replay.
    static std::vector<std::uint32_t> Seeds(std::uint32_t count)
    {
        if (const char* replay = std::getenv("MERGEHOLD_SOAK_SEED"))
            return {static_cast<std::uint32_t>(std::strtoul(replay, nullptr, 10))};
        std::vector<std::uint32_t> seeds;
        for (std::uint32_t seed = 1; seed <= count; ++seed)
            seeds.push_back(seed);
        return seeds;
    }

    static DriverSettings Seeded(std::uint32_t seed)
    {
        DriverSettings settings;
        settings.seed = seed;
        return settings;
    }
};

} // namespace game
