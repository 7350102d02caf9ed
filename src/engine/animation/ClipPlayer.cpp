/*
 * Plays a single clip through a rig that is built on first use and then kept. `Play`, `Rewind` and
 * `SkipToEnd` stop the player and sample one pose at once, while `Pose` moves a running clip on
 * each frame and fires its cues.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/animation/AnimationClip.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace engine {

REGISTER_TYPES(ClipPlayer);

void ClipPlayer::Describe(TypeBuilder<ClipPlayer>& type)
{
    type.Field("_clip", &ClipPlayer::_clip)
        .Field("_playOnEnable", &ClipPlayer::_playOnEnable)
        .Field("_isUnscaled", &ClipPlayer::_isUnscaled)
        .Field("_speed", &ClipPlayer::_speed)
        .Method("Play", &ClipPlayer::Play)
        .Method("Stop", &ClipPlayer::Stop);
}

void ClipPlayer::Play()
{
    // Rewinding first also checks that there is a clip, before it is dereferenced below.
    Rewind();
    _playhead = Playhead(*_clip);
    // One that cannot run does not claim to play, or whoever waits for its end would wait for ever.
    _isPlaying = IsActiveAndEnabled();
}

void ClipPlayer::Stop()
{
    _isPlaying = false;
}

void ClipPlayer::Rewind()
{
    Bind();
    StopAt(0.0f);
}

void ClipPlayer::SkipToEnd()
{
    Bind();
    StopAt(_clip->Length());
}

void ClipPlayer::OnEnable()
{
    Poser::OnEnable();
    if (_playOnEnable)
        Play();
}

void ClipPlayer::OnDisable()
{
    Poser::OnDisable();
    Stop();
}

void ClipPlayer::Pose()
{
    if (!_isPlaying || !_rig)
        return;

    _playhead.Advance(Time::Delta(_isUnscaled) * _speed);
    _rig->Begin();
    _rig->Mix(_bound, _playhead.Time(), 1.0f);
    _rig->Apply();
    // A cue may call `Stop`, which also holds back the cues still due in this frame.
    while (_isPlaying && _playhead.FireNextCue(*GetGameObject())) {
    }

    // A looping clip's progress goes past 1 with every lap, so only the others end here.
    if (!_clip->IsLooping() && _playhead.Progress() >= 1.0f)
        Stop();
}

Rig& ClipPlayer::Bind()
{
    if (!_clip)
        throw Error("The clip player of \"{}\" has no clip", ObjectName());
    // The rig and the bound clip are made together, so having the one means having the other.
    if (!_rig)
        _bound = _rig.emplace(*GetGameObject()).Bind(*_clip);
    return *_rig;
}

void ClipPlayer::StopAt(float time)
{
    Stop();
    Bind().Sample(_bound, time);
}

} // namespace engine
