#pragma once

#include "engine/math/Curve.h"
#include "presentation/audio/AudioPlayer.h"

namespace engine {
class AudioClip;
}

namespace game {

class Interactable;
class SingleAudioData;

/// Plays one sound, with its random pitch and its fades. Playing again restarts it.
class SingleAudioPlayer : public AudioPlayer {
public:
    Async<> Play() override;
    /// Ends after the fade-out.
    Async<> Stop() override;
    /// An empty or unknown key gives silence.
    void SetKey(std::string key) override;

protected:
    void OnDisable() override;
    /// Starts loading the clip, unless it is there or on its way.
    void PrepareClip();

private:
    const std::shared_ptr<SingleAudioData>& Data() const;
    /// Whether the clip of the present key is loaded, so that a play has nothing to wait for.
    bool HasClip() const;
    Async<std::shared_ptr<AudioClip>> LoadClip();
    Async<> Fade(float duration, Curve curve, CancellationToken token);
    /// The fade-out, if the sound has one, and the end of the sound.
    Async<> StopPlaying();

    mutable std::shared_ptr<SingleAudioData> _singleAudioData; // the data in use, as a single sound's
    mutable std::shared_ptr<AudioData> _singleAudioDataOf;     // the data it was taken from
    Async<std::shared_ptr<AudioClip>> _audioClip;              // of the present key, loaded or on its way
    CancellationSource _fadeCancellationSource;
    CancellationSource _waitingPlay;
};

/// Plays whenever it is enabled.
class AutoSingleAudioPlayer : public SingleAudioPlayer {
private:
    void OnEnable() override { PlayOnceConstructed(); }
};

/// Plays when something is clicked. What the click does may take the button away on the spot, so it has its clip
/// ready, and listens from its injection on, ahead of the screen that the button is on.
class InteractableSingleAudioPlayer : public SingleAudioPlayer {
public:
    static void Describe(TypeBuilder<InteractableSingleAudioPlayer>& type);

private:
    void OnEnable() override { PrepareClip(); }
    void Listen();
    void HandleClick();

    Ref<Interactable> _interactable;
};

} // namespace game
