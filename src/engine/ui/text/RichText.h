#pragma once

#include "engine/math/Color.h"

#include <optional>
#include <string_view>
#include <vector>

namespace engine {

/// One character of a text, with what the tags around it ask for.
struct Letter {
    char32_t code = 0;
    std::optional<Color> color;
    float alpha = 1;
    float scale = 1; // of the font size
    bool isBold = false;
};

/// Reads <color=name or #hex>, <size=pixels or percent>, <b> and <alpha=#hex>. Tags may be left open or closed out of
/// order; anything else in angle brackets is ordinary text.
std::vector<Letter> ParseRichText(std::string_view text, float fontSize);
std::vector<Letter> ParsePlainText(std::string_view text);

} // namespace engine
