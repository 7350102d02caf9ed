/*
 * Plays a playlist entry by entry. Awake turns the keys into entries, and Play advances the index,
 * loads the clip if the entry changed, starts the source and waits for silence before it may call
 * itself for the next one. Each Play restarts the _play token and Stop cancels it, so an older
 * routine sees after its waits that it was overtaken and leaves the shared state alone.
 */
#include "presentation/audio/PlaylistAudioPlayer.h"

#include "engine/audio/AudioSource.h"
#include "frame/assets/AssetsManager.h"
#include "frame/utilities/ExtensionMethods.h"
#include "presentation/audio/AudioManager.h"

namespace game {

REGISTER_TYPES(PlaylistAudioPlayer, AutoPlaylistAudioPlayer);

Async<> PlaylistAudioPlayer::Play()
{
    // _isPlayed is tested first, so a call during a sound does not advance the index. It is still
    // false while a clip loads, so a call then moves on to the next entry.
    if (_isPlayed || !UpdateOrderIndex())
        co_return;

    const CancellationToken stopped = _play.Restart();
    const std::shared_ptr<SingleAudioData> entry = _playlist[_orderIndex];
    if (entry != _lastEntry)
        co_await ConfigureAudioSource(entry);
    if (stopped.IsCancelled())
        co_return;
    // Drawn on each play, since a repeated entry skips the configuration and would keep its old
    // pitch.
    if (entry->RandomPitch())
        _audioSource->SetPitch(entry->DrawPitch());
    StartSource();

    // If the source did not start, the wait ends at once, and chaining on would race through the
    // entries without a sound.
    const bool hasStarted = _audioSource->IsPlaying();
    co_await WaitForSilence();
    if (stopped.IsCancelled())
        co_return;
    // Cleared before the next Play, which would otherwise return at once.
    _isPlayed = false;
    if (hasStarted && _audioSource && _playlistAudioData->AutoPlayNext())
        Play().Forget();
}

Async<> PlaylistAudioPlayer::Stop()
{
    _play.Cancel();
    if (std::exchange(_isPlayed, false) && _audioSource)
        _audioSource->Stop();
    return {};
}

void PlaylistAudioPlayer::SetKey(std::string)
{
    throw Error("SetKey is not implemented for a playlist");
}

void PlaylistAudioPlayer::Awake()
{
    _playlistAudioData = Cast<PlaylistAudioData>(_audioData);
    if (!_playlistAudioData)
        return;

    std::vector<std::shared_ptr<SingleAudioData>> playlist;
    for (const std::string& key : _playlistAudioData->Keys()) {
        if (std::ranges::count(_playlistAudioData->Keys(), key) > 1)
            throw Error("The playlist \"{}\" repeats \"{}\"", _key, key);
        if (!playlist.emplace_back(Cast<SingleAudioData>(_audioManager->GetAudioData(key))))
            throw Error("The playlist \"{}\" lists \"{}\", which is no single sound", _key, key);
    }
    // Assigned once all keys have passed, so an error leaves the playlist empty and Play does
    // nothing.
    _playlist = std::move(playlist);
    if (_playlistAudioData->RandomSequence())
        Shuffle(_playlist);
}

bool PlaylistAudioPlayer::UpdateOrderIndex()
{
    if (_playlist.empty())
        return false;
    // The index starts at -1: three entries give 0, 1 and 2, and at 3 the list either starts over
    // or ends.
    if (++_orderIndex < std::ssize(_playlist))
        return true;
    if (!_playlistAudioData->Loop())
        return false;
    if (_playlistAudioData->RandomSequence())
        Shuffle(_playlist);
    _orderIndex = 0;
    return true;
}

Async<> PlaylistAudioPlayer::ConfigureAudioSource(std::shared_ptr<SingleAudioData> entry)
{
    _lastEntry = entry;
    const std::shared_ptr<AudioClip> clip = co_await _assetsManager->GetAsset<AudioClip>(entry->AudioClipContract());
    // Another entry may have been chosen during the load, and its settings must not be
    // overwritten.
    if (_lastEntry == entry) {
        _audioSource->SetClip(clip);
        _audioSource->SetVolume(entry->Volume());
        _audioSource->SetPitch(entry->Pitch());
        _audioSource->SetLoop(entry->Loop());
    }
    if (!entry->Reusable())
        _assetsManager->RevokeAsset(entry->AudioClipContract());
}

} // namespace game
