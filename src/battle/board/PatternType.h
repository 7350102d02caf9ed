#pragma once

namespace game {

/// A unit's footprint on the board: one cell, or two along the x or the z axis.
enum class PatternType { Point, Horizontal, Vertical };

} // namespace game
