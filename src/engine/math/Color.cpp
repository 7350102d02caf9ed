/*
 * Converts colors to and from hexadecimal text with a leading "#". Unreadable text gives no color,
 * and channels are clamped before they are written.
 */
#include "engine/math/Color.h"

#include <fmt/format.h>

#include <charconv>

namespace engine {

std::optional<Color> Color::FromHex(std::string_view text)
{
    if (!text.starts_with('#'))
        return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8)
        return std::nullopt;

    // Short forms have one digit per channel, whose top is 15: "8" gives 8/15, the same as "88"
    // with 136/255.
    const size_t digits = text.size() <= 4 ? 1 : 2;
    const float full = digits == 1 ? 15.0f : 255.0f;
    // Alpha stays 1 when the text has no fourth channel.
    Vector4 rgba(1.0f);
    for (int channel = 0; !text.empty(); ++channel, text.remove_prefix(digits)) {
        unsigned level = 0;
        const std::string_view part = text.substr(0, digits);
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), level, 16);
        // Stopping short means a character that is no hex digit, as in "1G".
        if (end != part.data() + part.size())
            return std::nullopt;
        rgba[channel] = static_cast<float>(level) / full;
    }
    return FromVector(rgba);
}

std::string Color::ToHex() const
{
    const auto hex = [](float channel) { return fmt::format("{:02X}", RoundToInt(Clamp01(channel) * 255.0f)); };
    return "#" + hex(r) + hex(g) + hex(b) + (a < 1.0f ? hex(a) : "");
}

} // namespace engine
