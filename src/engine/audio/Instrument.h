#pragma once

#include "engine/assets/Asset.h"
#include "engine/audio/Tone.h"

namespace engine {

/// The tones that sound together for each note of a track.
class Instrument : public Asset {
public:
    static void Describe(TypeBuilder<Instrument>& type);

    float Duration(float noteLength) const;
    Samples Render(float pitch, float noteLength) const;

private:
    std::vector<Tone> _tones;
};

} // namespace engine
