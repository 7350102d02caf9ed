#pragma once

#include "presentation/audio/AudioPlayer.h"

namespace game {

class PlaylistAudioData;
class SingleAudioData;

/// Plays the entries of a playlist, in order or shuffled, one for each `Play` or one after another.
class PlaylistAudioPlayer : public AudioPlayer {
public:
    /// Does nothing while an entry plays.
    Async<> Play() override;
    Async<> Stop() override;
    /// A playlist keeps its key: this raises an error.
    void SetKey(std::string key) override;

private:
    void Awake() override;
    bool UpdateOrderIndex();
    Async<> ConfigureAudioSource(std::shared_ptr<SingleAudioData> entry);

    std::shared_ptr<PlaylistAudioData> _playlistAudioData;
    std::vector<std::shared_ptr<SingleAudioData>> _playlist; // in playing order
    int _orderIndex = -1;
    std::shared_ptr<SingleAudioData> _lastEntry; // whose clip the source holds
    CancellationSource _play;
};

/// Plays whenever it is enabled.
class AutoPlaylistAudioPlayer : public PlaylistAudioPlayer {
private:
    void OnEnable() override { PlayOnceConstructed(); }
};

} // namespace game
