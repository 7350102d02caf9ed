#pragma once

#include <string_view>

namespace game {

/// The most that a count raised one at a time by play (wins, openings, drops, tokens) can be read as: past what years
/// of play could reach, and far from overflowing when it is raised again. A count that play may also lower below
/// nothing is read within the same distance on either side.
inline constexpr int kMostCountedInPlay = 100'000'000;

/// Brings a number read from a save within what play can produce. One outside is logged, naming the key and what
/// it counts, and taken as the nearer end: a damaged number costs only itself, and no rule is handed more than play
/// could have given it. A range whose ends are crossed counts as its lower end alone.
int KeepSavedWithin(int value, int lowest, int highest, std::string_view key, std::string_view what);

} // namespace game
