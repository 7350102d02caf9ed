#include "engine/ui/text/Utf8.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

constexpr char32_t X = U'\uFFFD';

std::string Hex(std::string_view bytes)
{
    std::string hex;
    for (const char byte : bytes)
        hex += fmt::format("{:02X} ", static_cast<unsigned char>(byte));
    return hex;
}

TEST(Utf8, EachIllFormedSequenceGivesOneReplacementAndReadingGoesOnAtTheNextLead)
{
    const struct {
        std::string_view bytes;
        std::u32string codes;
    } cases[] = {
        {"A\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", {U'A', 0xE9, 0x20AC, 0x1F600}},
        // The edges of the ranges, and a replacement character that was written as one.
        {"\xED\x9F\xBF\xEE\x80\x80\xF4\x8F\xBF\xBF\xEF\xBF\xBD", {0xD7FF, 0xE000, 0x10FFFF, X}},
        {"\xC0\xAF", {X, X}}, // an overlong "/"
        {"\xC1\xBF\xE0\x80\xAF", {X, X, X, X, X}},
        {"\xE0\x9F\xBF\xF0\x8F\xBF\xBF", {X, X, X, X, X, X, X}},
        {"\xED\xA0\x80\xED\xBF\xBF", {X, X, X, X, X, X}}, // the surrogates U+D800 and U+DFFF
        {"\xF4\x90\x80\x80", {X, X, X, X}},               // U+110000
        {"\xF5\x80\x80\x80\xF8\xFE\xFF", {X, X, X, X, X, X, X}},
        {"\x80\xBFz", {X, X, U'z'}}, // stray continuation bytes
        {"\xE2\x82", {X}},           // cut short at the end
        {"\xF0\x9F\x98z", {X, U'z'}},
        {"\xF0\x9F\x98\xC3\xA9", {X, 0xE9}}, // cut short by the lead of the next character
        {"\xC3", {X}},
        // One replacement for each longest start of a character, then each byte that starts none.
        {"w\xF1\x80\x80\xE1\x80\xC2x\x80y\x80\xBFz", {U'w', X, X, X, U'x', X, U'y', X, X, U'z'}},
    };
    for (const auto& [bytes, codes] : cases) {
        EXPECT_EQ(DecodeUtf8(bytes), codes) << Hex(bytes);
        EXPECT_EQ(DecodeUtf8(MendUtf8(bytes)), codes) << "mended: " << Hex(bytes);
        EXPECT_EQ(MendUtf8(bytes), EncodeUtf8(codes)) << Hex(bytes);
        EXPECT_EQ(WellFormedUtf8Length(bytes) == bytes.size(), MendUtf8(bytes) == bytes) << Hex(bytes);
    }
}

TEST(Utf8, WhatUtf8CannotCarryIsWrittenAsAReplacement)
{
    EXPECT_EQ(EncodeUtf8(U"a\u00e9\u20ac\U0001F600"), "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80");
    const std::u32string unwritable = {0xD800, 0xDFFF, 0x110000, 0x7FFFFFFF, U'z'};
    EXPECT_EQ(EncodeUtf8(unwritable), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBDz");
    EXPECT_EQ(WellFormedUtf8Length("plain ascii, then \xC3\xA9 and \xC0"), 25);
}

} // namespace
} // namespace engine
