#pragma once

#include "engine/audio/Instrument.h"
#include "engine/audio/Score.h"

#include <memory>

namespace engine {

/// One instrument's part in a tune.
struct Track {
    static void Describe(TypeBuilder<Track>& type);

    std::shared_ptr<Instrument> instrument;
    float volume = 1;
    float step = 0.5f; // beats
    std::vector<std::string> notes;
    Score score;
};

/// The recipe of a sound effect or a tune. It holds no samples: they are made only when somebody can hear them.
class AudioClip : public Instrument {
public:
    static void Describe(TypeBuilder<AudioClip>& type);

    /// Seconds.
    float Length() const { return _length; }
    /// Slow for music; may be called from any thread.
    Samples Synthesize() const;

private:
    void OnLoaded();
    float TimeOf(const Track& track, int step) const;
    float LengthOf(const Track& track, const Note& note) const;
    void Perform(const Track& track, Samples& out) const;

    std::vector<Track> _tracks;
    float _volume = 0.3f; // the height of the loudest sample
    float _room = 0;      // how much reverberation is added
    float _tempo = 120;   // beats per minute
    float _swing = 0;     // share of a half beat by which every second half beat is late
    bool _loop = false;   // short tracks repeat to fill the longest, and what rings on wraps round to the start
    float _length = 0;
};

} // namespace engine
