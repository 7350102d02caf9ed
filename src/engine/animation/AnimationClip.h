#pragma once

#include "engine/animation/AnimationTrack.h"
#include "engine/assets/Asset.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

/// A movement: keys for the parts of a model, and the events and calls that go with them.
/// Parts that a model lacks are passed over, so one clip can serve many.
class AnimationClip : public Asset {
public:
    /// Something that happens at one moment of the clip.
    struct Cue {
        float time = 0.0f;
        std::function<void(GameObject& root)> fire;
        bool isPartOfPose = false; // sets a field that cannot be blended
    };

    static void Describe(TypeBuilder<AnimationClip>& type);

    float Length() const { return _length; }
    bool IsLooping() const { return _isLooping; }
    /// Whether positions and rotations add to the rest pose, and scales multiply it.
    bool IsRelative() const { return _isRelative; }
    std::span<const AnimationTrack> Tracks() const { return _tracks.keyed; }
    /// In order of time.
    std::span<const Cue> Cues() const { return _cues; }

    /// The moment of the clip that shows once it has played for so long.
    float TimeAfter(float elapsed) const;

    /// Poses an object once, without events. A relative clip starts from the pose that it finds;
    /// `Animator::Sample` starts from the rest pose.
    void Sample(GameObject& root, float time) const;

private:
    struct TrackList {
        static void Read(const Reader& tracks, TrackList& list);

        std::vector<AnimationTrack> keyed;
        std::vector<Cue> stepped;
    };

    void OnLoaded();

    float _length = 0.0f; // up to the last key or cue, unless given
    bool _isLooping = false;
    bool _isRelative = false;
    TrackList _tracks;
    std::vector<Cue> _events;
    std::vector<Cue> _calls;
    std::vector<Cue> _cues;
};

} // namespace engine
