/*
 * Holds small helpers for number lists, weighted picks, text and vector maths. The random ones
 * draw from the shared Random stream.
 */
#include "frame/utilities/ExtensionMethods.h"

#include <fmt/format.h>

#include <cctype>
#include <numeric>

namespace game {

std::vector<int> GenerateNumsArray(int count)
{
    // A negative count gives an empty list; converted to a size unchecked, it would become
    // enormous.
    std::vector<int> numbers(std::max(count, 0));
    std::iota(numbers.begin(), numbers.end(), 0);
    return numbers;
}

std::vector<int> GenerateShuffledNumsArray(int count)
{
    std::vector<int> numbers = GenerateNumsArray(count);
    Shuffle(numbers);
    return numbers;
}

int GetRandomDictionaryKey(const OrderedMap<int, int>& weights)
{
    int total = 0;
    for (const auto& [key, weight] : weights)
        total += weight;

    int roll = Random::Range(0, total);
    for (const auto& [key, weight] : weights) {
        // Each key owns a stretch of the roll as wide as its weight. With weights 2, 0 and 3, a
        // roll of 2 fails the first, drops to 0, fails the second because 0 < 0 is false, and
        // picks the third.
        if (roll < weight)
            return key;
        roll -= weight;
    }
    return -1;
}

Vector3 GetRandomPointInBounds(const Bounds& bounds)
{
    const Vector3 extents = bounds.Extents();
    return {Random::Range(-extents.x, extents.x), Random::Range(-extents.y, extents.y),
            Random::Range(-extents.z, extents.z)};
}

std::string FormatToPriceString(float value)
{
    return fmt::format("{:.2f}", Round(value * 100.0f) / 100.0);
}

std::string ReplaceSpace(std::string_view text, std::string_view replacement)
{
    std::string result;
    bool inRun = false;
    for (const char character : text) {
        const bool isSpace = std::isspace(static_cast<unsigned char>(character)) != 0;
        if (!isSpace)
            result += character;
        else if (!inRun)
            result += replacement;
        // Remembering the last character gives one replacement per run: two spaces between "a" and
        // "b" with "-" yield "a-b".
        inRun = isSpace;
    }
    return result;
}

float InverseLerp(Vector3 a, Vector3 b, Vector3 point)
{
    const float sqrLength = SqrDistance(a, b);
    // Coinciding ends would divide by zero, so they give 0. From (0,0,0) to (4,0,0), the point
    // (1,3,0) gives 4 / 16 = 0.25.
    return sqrLength > 0.0f ? Dot(point - a, b - a) / sqrLength : 0.0f;
}

} // namespace game
