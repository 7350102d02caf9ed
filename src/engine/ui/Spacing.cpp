/*
 * Turns the short forms that content uses for padding and anchors into full values, and alignments
 * into points from 0 to 1. Both codecs share ReadTwoPairs for lists of numbers.
 */
#include "engine/ui/Spacing.h"

#include "engine/serial/Codec.h"
#include "engine/serial/Reader.h"

namespace engine {
namespace {

const std::pair<std::string_view, Anchors> kStretches[] = {
    {"Stretch", {{0, 0}, {1, 1}}},        {"StretchTop", {{0, 1}, {1, 1}}},   {"StretchBottom", {{0, 0}, {1, 0}}},
    {"StretchLeft", {{0, 0}, {0, 1}}},    {"StretchRight", {{1, 0}, {1, 1}}}, {"StretchX", {{0, 0.5f}, {1, 0.5f}}},
    {"StretchY", {{0.5f, 0}, {0.5f, 1}}},
};

/// Two numbers stand for the same pair twice.
Vector4 ReadTwoPairs(const Reader& reader)
{
    const auto numbers = reader.As<std::vector<float>>();
    if (numbers.size() != 2 && numbers.size() != 4)
        reader.FailExpecting("two or four numbers");
    // Counting the last two from the end serves both lengths: [a, b] becomes a, b, a, b.
    return {numbers[0], numbers[1], numbers[numbers.size() - 2], numbers.back()};
}

} // namespace

Vector2 AlignmentPoint(Alignment alignment)
{
    // Relies on the order of the enum, three to a row from the top. TopRight is 2, so row 0 and
    // column 2 give (1, 1); BottomLeft is 6 and gives (0, 0).
    const auto [row, column] = std::div(static_cast<int>(alignment), 3);
    return Vector2(column, 2 - row) * 0.5f;
}

void Codec<Padding>::Read(const Reader& reader, Padding& padding)
{
    const Vector4 sides = reader.IsNumber() ? Vector4(reader.AsFloat()) : ReadTwoPairs(reader);
    padding = {sides.x, sides.y, sides.z, sides.w};
}

void Codec<Anchors>::Read(const Reader& reader, Anchors& anchors)
{
    if (!reader.IsText()) {
        const Vector4 corners = ReadTwoPairs(reader);
        anchors = {{corners.x, corners.y}, {corners.z, corners.w}};
        return;
    }
    for (const auto& [name, stretch] : kStretches) {
        if (name == reader.AsText()) {
            anchors = stretch;
            return;
        }
    }
    // A name that is no stretch is read as an alignment, with both anchors on one point.
    anchors.min = anchors.max = AlignmentPoint(reader.As<Alignment>());
}

} // namespace engine
