#pragma once

#include <memory>

namespace engine {

class AudioClip;

/// One playing of a clip. Its source steers it, the game's clock ends it and the mixer, if any, sounds it.
struct Voice {
    enum class State { Playing, Paused, Stopped, Finished };

    bool IsOver() const { return state == State::Stopped || state == State::Finished; }

    std::shared_ptr<const AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    State state = State::Playing;
    float time = 0; // seconds into the clip
};

} // namespace engine
