#pragma once

#include "engine/Core.h"

namespace engine {
class AudioSource;
}

namespace game {

class AssetsManager;
class AudioData;
class AudioManager;

/// Plays what its key names through an audio source.
class AudioPlayer : public Component {
public:
    static void Describe(TypeBuilder<AudioPlayer>& type);
    void Construct(AudioManager& audioManager, AssetsManager& assetsManager);

    /// Ends when the sound has ended.
    virtual Async<> Play() = 0;
    virtual Async<> Stop() = 0;
    virtual void SetKey(std::string key) = 0;
    void Pause();
    void Resume();
    void Mute();
    void Unmute();

protected:
    void OnDisable() override;

    /// Plays as soon as the player has been injected, unless it is disabled first.
    void PlayOnceConstructed();
    void StartSource();
    /// Waits until the source has neither a sound nor a paused one.
    Async<> WaitForSilence();

    Ref<AudioSource> _audioSource;
    std::string _key;
    AudioManager* _audioManager = nullptr;
    AssetsManager* _assetsManager = nullptr;
    std::shared_ptr<AudioData> _audioData;
    bool _isPlayed = false;

private:
    Async<> PlayAfterConstruction();
    bool IsSounding() const;

    bool _isConstructed = false;
    bool _isPaused = false;
};

} // namespace game
