#pragma once

#include "attributes/bag/AttributableAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/math/Curve.h"
#include "frame/assets/AssetContracts.h"

namespace game {

/// What an audio key names.
class AudioData : public AttributableScriptableData {
protected:
    AudioData() = default;
};

/// One clip and how it is played.
class SingleAudioData : public AudioData {
public:
    static void Describe(TypeBuilder<SingleAudioData>& type);

    const std::shared_ptr<AddressableLoadContract<AudioClip>>& AudioClipContract() const { return _audioClipContract; }
    float Volume() const { return _volume; }
    float Pitch() const { return _pitch; }
    bool RandomPitch() const { return _randomPitch; }
    float PitchAmplitude() const { return _pitchAmplitude; }
    bool Loop() const { return _loop; }
    /// The clip stays loaded when a player lets go of it.
    bool Reusable() const { return _reusable; }
    float FadeInTime() const { return _fadeInTime; }
    const Curve& FadeInCurve() const { return _fadeInCurve; }
    float FadeOutTime() const { return _fadeOutTime; }
    const Curve& FadeOutCurve() const { return _fadeOutCurve; }

    /// The pitch for one play.
    float DrawPitch() const;

private:
    std::shared_ptr<AddressableLoadContract<AudioClip>> _audioClipContract;
    float _volume = 1;
    float _pitch = 1;
    bool _randomPitch = false;
    float _pitchAmplitude = 0;
    bool _loop = false;
    bool _reusable = false;
    float _fadeInTime = 0; // seconds of game time
    Curve _fadeInCurve;
    float _fadeOutTime = 0;
    Curve _fadeOutCurve;
};

/// The keys of single sounds, played one after another.
class PlaylistAudioData : public AudioData {
public:
    static void Describe(TypeBuilder<PlaylistAudioData>& type);

    const std::vector<std::string>& Keys() const { return _keys; }
    bool RandomSequence() const { return _randomSequence; }
    bool Loop() const { return _loop; }
    bool AutoPlayNext() const { return _autoPlayNext; }

private:
    std::vector<std::string> _keys;
    bool _randomSequence = false;
    bool _loop = false;
    bool _autoPlayNext = false;
};

} // namespace game
