#include "engine/ui/text/Utf8.h"

#include <bit>

namespace engine {
namespace {

constexpr char32_t kReplacement = U'\uFFFD';

char32_t TakeCharacter(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return kReplacement;

    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return kReplacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

} // namespace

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
    for (const char32_t code : text) {
        const int trailing = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        bytes += static_cast<char>(kLeads[trailing] | code >> 6 * trailing);
        for (int i = trailing - 1; i >= 0; --i)
            bytes += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
    }
    return bytes;
}

} // namespace engine
