/*
 * Holds what the audio players share: looking up the data of their key, pausing, muting and
 * waiting for a sound to end. Derived players set up the source, call StartSource and then await
 * WaitForSilence, which relies on _isPlayed and _isPaused to tell a paused sound from a finished
 * one.
 */
#include "presentation/audio/AudioPlayer.h"

#include "engine/audio/AudioSource.h"
#include "frame/assets/AssetsManager.h"
#include "presentation/audio/AudioManager.h"

namespace game {

REGISTER_TYPES(AudioPlayer);

void AudioPlayer::Describe(TypeBuilder<AudioPlayer>& type)
{
    type.Field("_audioSource", &AudioPlayer::_audioSource)
        .Field("_key", &AudioPlayer::_key)
        .Method("Play", &AudioPlayer::Play)
        .Method("Stop", &AudioPlayer::Stop);
}

void AudioPlayer::Construct(AudioManager& audioManager, AssetsManager& assetsManager)
{
    _audioManager = &audioManager;
    _assetsManager = &assetsManager;
    _audioData = audioManager.GetAudioData(_key);
    // Set after the lookup, so that a play waiting for this flag finds the data in place.
    _isConstructed = true;
    if (!_audioData && !_key.empty())
        Log::Error("No sound has the key \"{}\" ({})", _key, GetGameObject()->Path());
}

void AudioPlayer::Pause()
{
    if (_isPaused || !_audioSource->IsPlaying())
        return;
    _audioSource->Pause();
    _isPaused = true;
}

void AudioPlayer::Resume()
{
    // Stopping clears _isPlayed, so a sound stopped during its pause does not come back here.
    if (_isPaused && _isPlayed)
        StartSource();
}

void AudioPlayer::Mute()
{
    _audioSource->SetMute(true);
}

void AudioPlayer::Unmute()
{
    _audioSource->SetMute(false);
}

void AudioPlayer::OnDisable()
{
    Stop().Forget();
}

void AudioPlayer::PlayOnceConstructed()
{
    // A pooled effect is enabled over and over long after its injection: it plays on the spot, without a routine.
    if (_isConstructed)
        Play().Forget();
    else
        PlayAfterConstruction().Forget();
}

Async<> AudioPlayer::PlayAfterConstruction()
{
    co_await WaitUntil([this] { return _isConstructed; }, EnabledToken());
    Play().Forget();
}

void AudioPlayer::StartSource()
{
    _audioSource->Play();
    _isPlayed = true;
    _isPaused = false;
}

Async<> AudioPlayer::WaitForSilence()
{
    if (IsSounding())
        co_await WaitWhile([this] { return IsSounding(); });
}

bool AudioPlayer::IsSounding() const
{
    // A paused source reports that it is not playing, so the flags keep the wait going until
    // Resume or a stop. The source is checked first because the wait has no token and may outlast
    // it.
    return _audioSource && (_audioSource->IsPlaying() || (_isPlayed && _isPaused));
}

} // namespace game
