#pragma once

#include "engine/animation/Playhead.h"
#include "engine/animation/Poser.h"
#include "engine/animation/Rig.h"

namespace engine {

/// Plays one clip on its object, for things that have no states: a popup's entrance, a spinning coin.
class ClipPlayer : public Poser {
public:
    ClipPlayer() : Poser(Stage::Clips) {}

    static void Describe(TypeBuilder<ClipPlayer>& type);

    const std::shared_ptr<AnimationClip>& Clip() const { return _clip; }
    bool IsPlaying() const { return _isPlaying; }

    /// Starts from the beginning.
    void Play();
    /// Leaves the pose as it is.
    void Stop();
    /// Stops and shows the first pose, without events.
    void Rewind();
    /// Stops and shows the last pose, without events.
    void SkipToEnd();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Pose() override;

    Rig& Bind();
    void StopAt(float time);

    std::shared_ptr<AnimationClip> _clip;
    bool _playOnEnable = false;
    bool _isUnscaled = false;
    float _speed = 1.0f;

    std::optional<Rig> _rig;
    Rig::BoundClip _bound;
    Playhead _playhead;
    bool _isPlaying = false;
};

} // namespace engine
