/*
 * Lays an instrument's tones over one another: the longest tone sets the duration, and all of them
 * add into one buffer.
 */
#include "engine/audio/Instrument.h"

#include "engine/reflect/TypeBuilder.h"

#include <algorithm>

namespace engine {

REGISTER_TYPES(Instrument);

void Instrument::Describe(TypeBuilder<Instrument>& type)
{
    type.Field("tones", &Instrument::_tones);
}

float Instrument::Duration(float noteLength) const
{
    float duration = 0;
    for (const Tone& tone : _tones)
        duration = std::max(duration, tone.Duration(noteLength));
    return duration;
}

Samples Instrument::Render(float pitch, float noteLength) const
{
    // Tone::Render grows this as needed; without tones it stays empty.
    Samples samples;
    for (const Tone& tone : _tones)
        tone.Render(pitch, noteLength, samples);
    return samples;
}

} // namespace engine
