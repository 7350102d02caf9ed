/*
 * Starts, steers and lets go of one voice, which it shares with the audio system and the mixer.
 * The component keeps its own settings and copies them to the voice when one changes, as long as
 * the voice is not over. The system moves the voice's time on and ends it.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/math/Math.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

constexpr float kLowestPitch = 0.01f; // at zero a clip would never end

} // namespace

REGISTER_TYPES(AudioSource);

void AudioSource::Describe(TypeBuilder<AudioSource>& type)
{
    type.Field("_clip", &AudioSource::_clip)
        .Field("_volume", &AudioSource::_volume)
        .Field("_pitch", &AudioSource::_pitch)
        .Field("_loop", &AudioSource::_loop)
        .Field("_mute", &AudioSource::_mute)
        .Field("_playOnEnable", &AudioSource::_playOnEnable)
        .Field("_ringsOut", &AudioSource::_ringsOut)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop);
}

void AudioSource::Play()
{
    if (IsIn(Voice::State::Paused)) {
        _voice->state = Voice::State::Playing;
        return;
    }
    Stop();
    if (!_clip || !IsEnabled() || !GetGameObject()->IsActiveInHierarchy())
        return;
    _voice = GetSystem<AudioSystem>().Play({.clip = _clip});
    SteerVoice();
}

void AudioSource::Pause()
{
    if (IsPlaying())
        _voice->state = Voice::State::Paused;
}

void AudioSource::Stop()
{
    // A paused voice is never left to end: its time stands still, so it would stay in the system's
    // list for good.
    const bool isLeftToEnd = _ringsOut && !_loop && IsPlaying();
    if (_voice && !_voice->IsOver() && !isLeftToEnd)
        _voice->state = Voice::State::Stopped;
    // The system and the mixer hold their own references, so a voice left to end plays on, out of
    // reach of the setters.
    _voice.reset();
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip)
{
    if (clip == _clip)
        return;
    Stop();
    _clip = std::move(clip);
    GetSystem<AudioSystem>().Prepare(_clip);
}

void AudioSource::SetVolume(float volume)
{
    _volume = Clamp01(volume);
    SteerVoice();
}

void AudioSource::SetPitch(float pitch)
{
    _pitch = pitch;
    SteerVoice();
}

void AudioSource::SetLoop(bool loop)
{
    _loop = loop;
    SteerVoice();
}

void AudioSource::SetMute(bool mute)
{
    _mute = mute;
    SteerVoice();
}

void AudioSource::OnEnable()
{
    // Prepare ignores an empty pointer, so a source without a clip may be enabled.
    GetSystem<AudioSystem>().Prepare(_clip);
    if (_playOnEnable)
        Play();
}

void AudioSource::OnDisable()
{
    Stop();
}

void AudioSource::SteerVoice()
{
    if (!_voice || _voice->IsOver())
        return;
    // Muting leaves the clip's time running and _volume intact for later.
    _voice->volume = _mute ? 0 : _volume;
    _voice->pitch = std::max(_pitch, kLowestPitch);
    _voice->loop = _loop;
}

} // namespace engine
