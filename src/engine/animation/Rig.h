#pragma once

#include "engine/animation/AnimatedProperty.h"

#include <vector>

namespace engine {

class AnimationClip;
class AnimationTrack;

/// The properties of one model that its clips drive, each with the value it had at rest. A pose is a sum of
/// departures from rest. What no playing clip keys is left to the game, after being put back to rest once.
class Rig {
public:
    /// A track that has found its property.
    struct BoundTrack {
        const AnimationTrack* track = nullptr;
        std::size_t channel = 0;
        /// Where the key after the last time asked for was, which is where the next search starts: each model plays
        /// a shared clip at its own time. Not part of what the binding is.
        mutable std::size_t nextKey = 0;
    };

    /// A clip whose tracks have found their properties.
    struct BoundClip {
        const AnimationClip* clip = nullptr;
        std::vector<BoundTrack> tracks;
    };

    explicit Rig(GameObject& root) : _root(root) {}

    BoundClip Bind(const AnimationClip& clip);

    /// Keeps the last pose for the next ones to fade from.
    void Freeze();

    /// Starts a pose from the given share of the frozen one.
    void Begin(float frozenShare = 0.0f);
    void Mix(const BoundClip& bound, float time, float weight);
    void Apply();

    /// Shows one moment of one clip, with the fields that its cues have set by then.
    void Sample(const BoundClip& bound, float time);

private:
    struct Departure {
        Vector4 amount;
        Vector4 axes; // 1 for those that are driven
    };

    struct Channel {
        AnimatedProperty property;
        Vector4 rest;
        Departure current;
        Departure frozen;
        Vector4 appliedAxes;
    };

    std::size_t ChannelOf(const AnimatedProperty& property);

    GameObject& _root;
    std::vector<Channel> _channels;
};

} // namespace engine
