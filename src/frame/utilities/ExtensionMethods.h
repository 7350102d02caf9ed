#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/math/Geometry.h"
#include "engine/math/LayerMask.h"
#include "engine/math/Random.h"
#include "engine/reflect/Type.h"

#include <iterator>
#include <string>
#include <vector>

namespace game {

template <class T>
void Shuffle(std::vector<T>& list)
{
    Random::Shuffle(list);
}

/// 0, 1, ... count - 1.
std::vector<int> GenerateNumsArray(int count);
std::vector<int> GenerateShuffledNumsArray(int count);

/// Picks a key with a chance in proportion to its weight; -1 when nothing weighs anything.
int GetRandomDictionaryKey(const OrderedMap<int, int>& weights);

/// An offset from the centre of the box.
Vector3 GetRandomPointInBounds(const Bounds& bounds);

/// Removes an element and returns it; an empty value when there is none at that position.
template <class Collection>
typename Collection::value_type SnatchAt(Collection& collection, size_t index)
{
    if (index >= collection.size())
        return {};
    const auto position = std::next(collection.begin(), static_cast<std::ptrdiff_t>(index));
    typename Collection::value_type element = std::move(*position);
    collection.erase(position);
    return element;
}

template <class Collection>
auto SnatchRandom(Collection& collection)
{
    return SnatchAt(collection, Random::Index(collection.size()));
}

template <class Collection>
auto SnatchFirst(Collection& collection)
{
    return SnatchAt(collection, 0);
}

/// The first object of exactly the class `T`, or null.
template <class T, class Objects>
auto FirstOfType(const Objects& objects) -> decltype(Cast<T>(*std::begin(objects)))
{
    for (const auto& object : objects) {
        if (IsExactly<T>(object))
            return Cast<T>(object);
    }
    return nullptr;
}

/// The elements at positions 0, step, 2 * step and so on.
template <class Sequence>
auto Every(const Sequence& sequence, int step)
{
    std::vector<std::iter_value_t<decltype(std::begin(sequence))>> picked;
    int position = 0;
    for (const auto& element : sequence) {
        if (step > 0 && position++ % step == 0)
            picked.push_back(element);
    }
    return picked;
}

inline bool ContainsLayer(LayerMask mask, int layer)
{
    return mask.Contains(layer & (LayerMask::kLayerCount - 1));
}

/// With exactly two decimals: "2.50".
std::string FormatToPriceString(float value);

/// Replaces every run of white space.
std::string ReplaceSpace(std::string_view text, std::string_view replacement);

// Without this the overload below would hide the engine's from the whole game.
using engine::InverseLerp;

/// Where the point's projection falls on the line from `a` (0) to `b` (1), not clamped.
float InverseLerp(Vector3 a, Vector3 b, Vector3 point);

} // namespace game
