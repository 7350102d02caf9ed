#pragma once

#include <vector>

namespace engine {

template <class T>
class TypeBuilder;

inline constexpr int kSampleRate = 44100;

/// Mono sound at `kSampleRate`, full scale being 1.
using Samples = std::vector<float>;

enum class Wave { Sine, Triangle, Square, Saw, Noise };
enum class Filter { LowPass, BandPass, HighPass };

/// One layer of a sound: an oscillator under an envelope, through an optional filter. Times are in seconds.
struct Tone {
    static void Describe(TypeBuilder<Tone>& type);

    /// From the start of the note until this layer is silent.
    float Duration(float noteLength) const;
    /// Adds this layer of a note to `out`, which grows to fit.
    void Render(float notePitch, float noteLength, Samples& out) const;

    Wave wave = Wave::Sine;
    float volume = 1;
    float pitch = 0;       // Hz; 0 follows the note
    float ratio = 1;       // multiplies the pitch
    float slide = 0;       // semitones gained over the tone, most of them early
    float vibrato = 0;     // semitones
    float vibratoRate = 6; // Hz
    float ring = 0;        // depth of a phase modulation that fades with the tone: wood, metal, glass
    float ringRatio = 2;

    float start = 0;
    float attack = 0.004f;
    float hold = 0;
    float decay = 0.2f;
    bool sustain = false; // also holds for the length of the note

    Filter filter = Filter::LowPass;
    float cutoff = 0; // Hz; 0 leaves the filter out
    float sweep = 0;  // octaves the cutoff moves over the tone
    float resonance = 0.7f;
};

int SampleCount(float seconds);

/// Adds `source` to `out` from sample `offset` on; `out` grows to fit.
void MixInto(Samples& out, const Samples& source, int offset, float gain);

} // namespace engine
