#include "engine/ui/text/Utf8.h"

#include <cstdint>
#include <cstring>

namespace engine {
namespace {

constexpr char32_t kReplacement = U'\uFFFD';
constexpr std::string_view kReplacementBytes = "\xEF\xBF\xBD";

struct LeadByte {
    int length = 0; // 0 for a byte that leads no character
    /// The range of the byte after it: narrower than that of other continuation bytes where the shorter forms of
    /// the same code points, the surrogates or the code points past U+10FFFF would start.
    unsigned char low = 0x80, high = 0xBF;
};

constexpr LeadByte Describe(unsigned char lead)
{
    if (lead >= 0xC2 && lead <= 0xDF)
        return {2};
    if (lead == 0xE0)
        return {3, 0xA0};
    if (lead == 0xED)
        return {3, 0x80, 0x9F};
    if (lead >= 0xE1 && lead <= 0xEF)
        return {3};
    if (lead == 0xF0)
        return {4, 0x90};
    if (lead == 0xF4)
        return {4, 0x80, 0x8F};
    if (lead >= 0xF1 && lead <= 0xF3)
        return {4};
    return {}; // a continuation byte, C0 and C1 (which could only start overlong forms), or F5 to FF
}

bool IsSurrogate(char32_t code)
{
    return code >= 0xD800 && code <= 0xDFFF;
}

} // namespace

char32_t TakeCharacter(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;
    const LeadByte form = Describe(lead);
    if (form.length == 0)
        return kReplacement;

    char32_t code = lead & (0x7F >> form.length);
    for (int i = 1; i < form.length; ++i) {
        const bool isFirst = i == 1;
        const unsigned char low = isFirst ? form.low : 0x80;
        const unsigned char high = isFirst ? form.high : 0xBF;
        // A byte that cannot go on the sequence is left for the next character to start at.
        const auto next = text.empty() ? 0 : static_cast<unsigned char>(text.front());
        if (next < low || next > high)
            return kReplacement;
        code = code << 6 | (next & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string codes;
    while (!text.empty())
        codes += TakeCharacter(text);
    return codes;
}

std::string EncodeUtf8(std::u32string_view text)
{
    constexpr unsigned kLeads[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string bytes;
    for (char32_t code : text) {
        if (IsSurrogate(code) || code > 0x10FFFF)
            code = kReplacement;
        const int trailing = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        bytes += static_cast<char>(kLeads[trailing] | code >> 6 * trailing);
        for (int i = trailing - 1; i >= 0; --i)
            bytes += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
    }
    return bytes;
}

std::size_t WellFormedUtf8Length(std::string_view text)
{
    // Most texts are plain ASCII, which goes by eight bytes at a time.
    constexpr std::uint64_t kTopBits = 0x8080808080808080;
    std::size_t length = 0;
    for (std::uint64_t word = 0; length + sizeof word <= text.size(); length += sizeof word) {
        std::memcpy(&word, text.data() + length, sizeof word);
        if (word & kTopBits)
            break;
    }
    for (std::string_view rest = text.substr(length); !rest.empty(); length = text.size() - rest.size()) {
        const std::string_view start = rest;
        if (TakeCharacter(rest) == kReplacement && !start.starts_with(kReplacementBytes))
            break;
    }
    return length;
}

std::string MendUtf8(std::string_view text)
{
    std::string mended;
    mended.reserve(text.size());
    while (!text.empty()) {
        const std::size_t wellFormed = WellFormedUtf8Length(text);
        mended.append(text.substr(0, wellFormed));
        text.remove_prefix(wellFormed);
        if (!text.empty()) {
            TakeCharacter(text);
            mended.append(kReplacementBytes);
        }
    }
    return mended;
}

} // namespace engine
