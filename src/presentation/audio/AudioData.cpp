/*
 * Describes the data behind an audio key, either a single sound or a playlist of keys, and draws
 * the pitch for a play.
 */
#include "presentation/audio/AudioData.h"

namespace game {

REGISTER_TYPES(AudioData, SingleAudioData, PlaylistAudioData);

void SingleAudioData::Describe(TypeBuilder<SingleAudioData>& type)
{
    // A fade time of 0 means no fade. Otherwise the curve is read from 0 to 1 and scales _volume:
    // 1 s into a 2 s fade, the volume is _volume times the curve at 0.5.
    type.Field("_audioClipContract", &SingleAudioData::_audioClipContract)
        .Field("_volume", &SingleAudioData::_volume)
        .Field("_pitch", &SingleAudioData::_pitch)
        .Field("_randomPitch", &SingleAudioData::_randomPitch)
        .Field("_pitchAmplitude", &SingleAudioData::_pitchAmplitude)
        .Field("_loop", &SingleAudioData::_loop)
        .Field("_reusable", &SingleAudioData::_reusable)
        .Field("_fadeInTime", &SingleAudioData::_fadeInTime)
        .Field("_fadeInCurve", &SingleAudioData::_fadeInCurve)
        .Field("_fadeOutTime", &SingleAudioData::_fadeOutTime)
        .Field("_fadeOutCurve", &SingleAudioData::_fadeOutCurve);
}

float SingleAudioData::DrawPitch() const
{
    // With a pitch of 1 and an amplitude of 0.2, each call draws anew between 0.8 and 1.2.
    return _randomPitch ? Random::Range(_pitch - _pitchAmplitude, _pitch + _pitchAmplitude) : _pitch;
}

void PlaylistAudioData::Describe(TypeBuilder<PlaylistAudioData>& type)
{
    type.Field("_keys", &PlaylistAudioData::_keys)
        .Field("_randomSequence", &PlaylistAudioData::_randomSequence)
        .Field("_loop", &PlaylistAudioData::_loop)
        .Field("_autoPlayNext", &PlaylistAudioData::_autoPlayNext);
}

} // namespace game
