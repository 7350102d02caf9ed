#pragma once

#include "engine/audio/Mixer.h"
#include "engine/core/System.h"

namespace engine {

/// Keeps every voice's time by the unscaled clock, so that clips end alike with and without a sound device.
class AudioSystem : public System {
public:
    /// Until this succeeds the game is silent and nothing is synthesised.
    bool Open(AudioOutput output);

    /// Starts making the clip's samples, so that its first play is not late.
    void Prepare(const std::shared_ptr<const AudioClip>& clip);
    std::shared_ptr<Voice> Play(Voice voice);
    /// Those that were playing or paused when this frame began, and any started since.
    const std::vector<std::shared_ptr<Voice>>& Voices() const { return _voices; }
    /// The next stretch of the loopback mix; silence for any other output.
    Samples Listen(float seconds);

    void Step(Phase phase) override;
    void OnPause(bool paused) override;

private:
    std::unique_ptr<Mixer> _mixer;
    std::vector<std::shared_ptr<Voice>> _voices;
};

} // namespace engine
