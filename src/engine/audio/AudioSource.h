#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/Voice.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays one clip at a time, whatever the time scale. Disabling it stops the sound.
class AudioSource : public Component {
public:
    static void Describe(TypeBuilder<AudioSource>& type);

    ~AudioSource() override { Stop(); }

    /// Starts the clip from its beginning, or continues it when paused.
    void Play();
    void Pause();
    void Stop();
    /// False while paused.
    bool IsPlaying() const { return IsIn(Voice::State::Playing); }

    const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
    /// Another clip stops the one that is playing.
    void SetClip(std::shared_ptr<AudioClip> clip);
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop);
    bool Mute() const { return _mute; }
    void SetMute(bool mute);

private:
    void OnEnable() override;
    void OnDisable() override;

    bool IsIn(Voice::State state) const { return _voice && _voice->state == state; }
    void SteerVoice();

    std::shared_ptr<AudioClip> _clip;
    float _volume = 1;
    float _pitch = 1;
    bool _loop = false;
    bool _mute = false;
    bool _playOnEnable = false;
    bool _ringsOut = false; // stopping lets go of a clip that does not loop, and it is heard to its end
    std::shared_ptr<Voice> _voice;
};

} // namespace engine
