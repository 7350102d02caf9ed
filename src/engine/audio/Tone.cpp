/*
 * Synthesises one tone of a note. An oscillator makes the raw wave, a filter with a moving cutoff
 * shapes it, and an envelope sets its level before the result is added to the caller's samples at
 * the tone's start. Pitch and cutoff are refreshed at intervals, the envelope at each sample.
 */
#include "engine/audio/Tone.h"

#include "engine/reflect/TypeBuilder.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace engine {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr float kSampleTime = 1.0f / kSampleRate;
// Stays below half the sample rate, where the tangent in SweptFilter::Tune would run to infinity.
// It also keeps a step under 0.5, so the two edges in EdgeCorrection never meet.
constexpr float kHighestFrequency = 0.45f * kSampleRate;
constexpr int kControlInterval = 16; // samples between updates of pitch and cutoff

/// Rounds off the jump at phase 0, which would otherwise alias into a harsh buzz.
float EdgeCorrection(float phase, float step)
{
    if (phase < step) {
        // With a step of 0.1, phase 0.05 gives t = 0.5 and -0.25, which lifts the saw from -0.9 to
        // -0.65; phase 0.95 mirrors it.
        const float t = 1 - phase / step;
        return -t * t;
    }
    if (phase > 1 - step) {
        const float t = 1 - (1 - phase) / step;
        return t * t;
    }
    return 0;
}

float Fraction(float value)
{
    return value - std::floor(value);
}

float Saw(float phase, float step)
{
    return 2 * phase - 1 - EdgeCorrection(phase, step);
}

class Oscillator {
public:
    explicit Oscillator(const Tone& tone) : _tone(tone) {}

    void Tune(float frequency) { _step = std::min(frequency, kHighestFrequency) * kSampleTime; }

    float Next(float level)
    {
        _phase = Fraction(_phase + _step);
        if (_tone.ring == 0)
            return Shape(_phase);
        _ringPhase = Fraction(_ringPhase + _step * _tone.ringRatio);
        // The level scales the modulation too, so the timbre grows plainer as the note fades.
        // Dividing by kTurn makes ring an angle in radians.
        return Shape(Fraction(_phase + _tone.ring * level * std::sin(kTurn * _ringPhase) / kTurn));
    }

private:
    float Shape(float phase)
    {
        switch (_tone.wave) {
        case Wave::Sine: return std::sin(kTurn * phase);
        case Wave::Triangle: return 4 * std::abs(phase - 0.5f) - 1;
        // Two saws half a turn apart cancel their slopes and leave -1, then 1, with both edges
        // rounded.
        case Wave::Square: return Saw(phase, _step) - Saw(Fraction(phase + 0.5f), _step);
        case Wave::Saw: return Saw(phase, _step);
        case Wave::Noise: break;
        }
        // The generator starts from its default seed, so the noise is the same in every render.
        return 2 * static_cast<float>(_noise()) / static_cast<float>(std::minstd_rand::max()) - 1;
    }

    const Tone& _tone;
    float _step = 0;
    float _phase = 0;
    float _ringPhase = 0;
    std::minstd_rand _noise;
};

/// Two trapezoidal integrators in a loop: stable however fast the cutoff moves.
class SweptFilter {
public:
    explicit SweptFilter(const Tone& tone) : _kind(tone.filter), _damping(1 / std::max(tone.resonance, 0.1f)) {}

    void Tune(float cutoff) { _gain = std::tan(kTurn / 2 * std::min(cutoff, kHighestFrequency) * kSampleTime); }

    float Next(float input)
    {
        // Band and low depend on high within the same sample, so high is solved for first.
        const float high = (input - (_damping + _gain) * _band - _low) / (1 + _gain * (_damping + _gain));
        const float band = Integrate(_band, high);
        const float low = Integrate(_low, band);
        return _kind == Filter::LowPass ? low : _kind == Filter::BandPass ? band : high;
    }

private:
    float Integrate(float& state, float input) const
    {
        const float output = state + _gain * input;
        state = output + _gain * input;
        return output;
    }

    Filter _kind;
    float _damping;
    float _gain = 0;
    float _band = 0;
    float _low = 0;
};

// Attack and decay cannot overlap, since Duration counts both. An attack of zero skips the first
// branch, and a decay of zero never reaches the division at the end.
float Level(const Tone& tone, float time, float length)
{
    if (time < tone.attack)
        return time / tone.attack;
    const float remaining = length - time;
    if (remaining >= tone.decay)
        return 1;
    // Halfway through the decay the level is 0.125.
    const float left = remaining / tone.decay;
    return left * left * left;
}

float Bend(const Tone& tone, float time, float progress)
{
    // The slide starts fast and levels off: halfway through the tone it has covered three
    // quarters.
    const float semitones =
        tone.slide * progress * (2 - progress) + tone.vibrato * std::sin(kTurn * tone.vibratoRate * time);
    return std::exp2(semitones / 12);
}

} // namespace

void Tone::Describe(TypeBuilder<Tone>& type)
{
    type.Field("wave", &Tone::wave)
        .Field("volume", &Tone::volume)
        .Field("pitch", &Tone::pitch)
        .Field("ratio", &Tone::ratio)
        .Field("slide", &Tone::slide)
        .Field("vibrato", &Tone::vibrato)
        .Field("vibratoRate", &Tone::vibratoRate)
        .Field("ring", &Tone::ring)
        .Field("ringRatio", &Tone::ringRatio)
        .Field("start", &Tone::start)
        .Field("attack", &Tone::attack)
        .Field("hold", &Tone::hold)
        .Field("decay", &Tone::decay)
        .Field("sustain", &Tone::sustain)
        .Field("filter", &Tone::filter)
        .Field("cutoff", &Tone::cutoff)
        .Field("sweep", &Tone::sweep)
        .Field("resonance", &Tone::resonance);
}

float Tone::Duration(float noteLength) const
{
    // With attack 0.01, hold 0.1 and decay 0.2, a note of 0.5 s sounds for 0.7 s when sustained
    // and 0.31 s when not, counted from the tone's start.
    return start + std::max(attack + hold, sustain ? noteLength : 0) + decay;
}

void Tone::Render(float notePitch, float noteLength, Samples& out) const
{
    const float length = Duration(noteLength) - start;
    const float frequency = (pitch > 0 ? pitch : notePitch) * ratio;
    const int count = SampleCount(length);
    Oscillator oscillator(*this);
    SweptFilter sieve(*this);
    Samples samples(count);
    for (int i = 0; i < count; ++i) {
        const float time = static_cast<float>(i) * kSampleTime;
        // True for the first sample, so both are tuned before their first use.
        if (i % kControlInterval == 0) {
            oscillator.Tune(frequency * Bend(*this, time, time / length));
            // Sweep counts octaves: -2 ends at a quarter of the cutoff.
            sieve.Tune(cutoff * std::exp2(sweep * time / length));
        }
        const float level = Level(*this, time, length);
        const float raw = oscillator.Next(level);
        samples[i] = level * (cutoff > 0 ? sieve.Next(raw) : raw);
    }
    MixInto(out, samples, SampleCount(start), volume);
}

int SampleCount(float seconds)
{
    return static_cast<int>(std::lround(std::max(static_cast<double>(seconds), 0.0) * kSampleRate));
}

void MixInto(Samples& out, const Samples& source, int offset, float gain)
{
    // Grows the target with silence where needed and never shortens it.
    out.resize(std::max(out.size(), offset + source.size()));
    // Taken after the resize, which may move the samples.
    float* target = out.data() + offset;
    for (const float sample : source)
        *target++ += gain * sample;
}

} // namespace engine
