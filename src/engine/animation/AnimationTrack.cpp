/*
 * Reads the keys of one animated property and works out its value at any time. Loading fixes the
 * axes, reads keys and easing words, and then finds the slopes, which need all keys in place.
 * Evaluation finds the first key later than the time and blends from the one before it. The caller
 * keeps the index of that key between calls, so the track itself stays unchanged while it is
 * evaluated.
 */
#include "engine/animation/AnimationTrack.h"

#include "engine/math/Color.h"
#include "engine/serial/Codec.h"

namespace engine {

// Switches step by default and other properties are smoothed; an easing word among the keys
// replaces that default.
AnimationTrack::AnimationTrack(const Reader& keys, MemberPath path, const AnimatedProperty::Description& what)
    : _path(std::move(path)), _what(what), _easing(what.IsSwitch() ? Easing::Step : Easing::Smooth)
{
    ReadAxes(keys);
    for (const Reader& element : keys.Elements())
        element.IsText() ? ReadEasing(element) : ReadKey(element);
    if (_keys.empty())
        keys.FailExpecting("at least one key");
    FindSlopes();
}

Vector4 AnimationTrack::Evaluate(float time, std::size_t& nextKey) const
{
    nextKey = KeyAfter(time, nextKey);
    const auto next = _keys.begin() + static_cast<std::ptrdiff_t>(nextKey);
    // Times before the first key hold its value, and times from the last key on hold the last one.
    if (next == _keys.begin())
        return next->value;

    const Key& from = *std::prev(next);
    if (next == _keys.end() || _easing == Easing::Step)
        return from.value;

    const float duration = next->time - from.time;
    const float t = (time - from.time) / duration;
    if (_easing == Easing::Linear)
        return LerpUnclamped(from.value, next->value, t);

    // Slopes are per second, hence the factor of duration. With both at zero, going from 0 to 10
    // gives 1.5625 at t = 0.25, a slow start.
    const Vector4 lean = (from.slope * (1.0f - t) - next->slope * t) * (duration * t * (1.0f - t));
    return LerpUnclamped(from.value, next->value, t * t * (3.0f - 2.0f * t)) + lean;
}

/// The first key later than the time, as a binary search finds it. A clip plays on from where it was, so that is
/// most often the one found the last time or the one after it.
std::size_t AnimationTrack::KeyAfter(float time, std::size_t guess) const
{
    const std::size_t count = _keys.size();
    // The index past the end counts as later than any time, so a time beyond the last key yields
    // the key count.
    const auto isAfter = [&](std::size_t index) { return index == count || time < _keys[index].time; };
    const auto isPartition = [&](std::size_t index) { return (index == 0 || !isAfter(index - 1)) && isAfter(index); };
    if (guess <= count && isPartition(guess))
        return guess;
    if (guess < count && isPartition(guess + 1))
        return guess + 1;
    return static_cast<std::size_t>(std::ranges::upper_bound(_keys, time, {}, &Key::time) - _keys.begin());
}

void AnimationTrack::ReadAxes(const Reader& place)
{
    for (int axis = 0; axis < _what.size; ++axis) {
        // Either set of letters works: "a" and "w" both mean the fourth number. On a property of
        // three numbers neither matches, and loading fails.
        const bool isNamed = _path.axis == std::string{"xyzw"[axis]} || _path.axis == std::string{"rgba"[axis]};
        _axes[axis] = _path.axis.empty() || isNamed;
    }
    if (IsZero(_axes))
        place.Fail(fmt::format("\"{}\" has no axis \"{}\"", _path.member, _path.axis));
}

void AnimationTrack::ReadEasing(const Reader& word)
{
    if (word.AsText() != "linear" && word.AsText() != "step")
        word.FailExpecting("a key, \"linear\" or \"step\"");
    // One easing holds for the whole track, wherever the word stands; the last word wins.
    _easing = word.AsText() == "linear" ? Easing::Linear : Easing::Step;
}

void AnimationTrack::ReadKey(const Reader& key)
{
    const std::vector<Reader> parts = key.Elements();
    if (parts.size() < 2)
        key.FailExpecting("[time, value]");

    const float time = parts.front().AsFloat();
    // Equal times are refused too, which keeps the divisions by the time between two keys away
    // from zero.
    if (!_keys.empty() && time <= EndTime())
        key.Fail("keys must be in order of time");
    _keys.push_back({.time = time, .value = ReadValue(key, std::span(parts).subspan(1))});
}

Vector4 AnimationTrack::ReadValue(const Reader& key, std::span<const Reader> numbers) const
{
    if (numbers.size() == 1) {
        const Reader& only = numbers.front();
        if (only.IsText() && _what.size == 4)
            return only.As<Color>().ToVector();
        // One number fills all four places, so [0.5, 2] scales every axis to 2.
        return Vector4(only.IsBool() ? static_cast<float>(only.AsBool()) : only.AsFloat());
    }
    // A track that names an axis takes a single value per key.
    if (!_path.axis.empty() || std::ssize(numbers) != _what.size)
        key.Fail("a key holds a time and then one value, or one for each axis");

    Vector4 value;
    for (int axis = 0; axis < _what.size; ++axis)
        value[axis] = numbers[axis].AsFloat();
    return value;
}

/// The curve rests at its ends and turning points and flows through the other keys, so it never overshoots one.
void AnimationTrack::FindSlopes()
{
    const auto slopeBetween = [](const Key& a, const Key& b) { return (b.value - a.value) / (b.time - a.time); };
    for (std::size_t i = 1; i + 1 < _keys.size(); ++i) {
        const Vector4 before = slopeBetween(_keys[i - 1], _keys[i]);
        const Vector4 after = slopeBetween(_keys[i], _keys[i + 1]);
        for (int axis = 0; axis < _what.size; ++axis) {
            // Slopes of 2 and 6 give 2 * 2 * 6 / 8 = 3, nearer the gentler one. Opposite signs or
            // a flat side fail the test, which also rules out a zero sum.
            if (before[axis] * after[axis] > 0.0f)
                _keys[i].slope[axis] = 2.0f * before[axis] * after[axis] / (before[axis] + after[axis]);
        }
    }
}

} // namespace engine
