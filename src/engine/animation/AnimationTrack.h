#pragma once

#include "engine/animation/AnimatedProperty.h"

#include <vector>

namespace engine {

/// The keys of one property, or of one of its axes, over time.
class AnimationTrack {
public:
    /// Reads `[[time, value...], ...]`, which may end with "linear" or "step".
    AnimationTrack(const Reader& keys, MemberPath path, const AnimatedProperty::Description& what);

    const MemberPath& Path() const { return _path; }
    const AnimatedProperty::Description& What() const { return _what; }
    /// 1 for each axis that the track drives, 0 for the others.
    const Vector4& Axes() const { return _axes; }
    float EndTime() const { return _keys.back().time; }

    /// `nextKey` is where the key after the time was found before: the search starts from there, and leaves where it
    /// is now. Any value is safe.
    Vector4 Evaluate(float time, std::size_t& nextKey) const;

private:
    enum class Easing { Smooth, Linear, Step };

    struct Key {
        float time = 0.0f;
        Vector4 value;
        Vector4 slope;
    };

    void ReadAxes(const Reader& place);
    void ReadEasing(const Reader& word);
    void ReadKey(const Reader& key);
    Vector4 ReadValue(const Reader& key, std::span<const Reader> numbers) const;
    void FindSlopes();
    std::size_t KeyAfter(float time, std::size_t guess) const;

    MemberPath _path;
    AnimatedProperty::Description _what;
    Vector4 _axes;
    Easing _easing = Easing::Smooth;
    std::vector<Key> _keys;
};

} // namespace engine
