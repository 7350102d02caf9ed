#pragma once

#include <cstddef>

namespace engine {

class AnimationClip;
class GameObject;

/// How far a clip has played, and which of its cues have fired.
class Playhead {
public:
    Playhead() = default;
    /// Cues before the starting time are passed over.
    explicit Playhead(const AnimationClip& clip, float time = 0.0f);

    /// Seconds into the clip.
    float Time() const;
    /// In lengths of the clip; it goes on past 1.
    float Progress() const;

    void Advance(float deltaTime) { _elapsed += deltaTime; }

    /// Fires the next cue that has been reached, if there is one. One at a time, because a cue may stop the clip.
    bool FireNextCue(GameObject& root);

private:
    const AnimationClip* _clip = nullptr;
    float _elapsed = 0.0f;
    std::size_t _firedCues = 0; // over all laps
};

} // namespace engine
