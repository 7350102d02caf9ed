/*
 * Turns tracks of written notes into the samples of a tune or effect. Loading parses the notes and
 * settles the length; synthesis then only reads the clip. It sounds the clip's own tones first,
 * adds every track, then the room's echoes, folds a loop's overhang back and cuts to length.
 * Scaling comes last, because the steps before it can change the peak.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Error.h"
#include "engine/reflect/TypeBuilder.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace engine {
namespace {

constexpr float kRoomTail = 0.6f; // seconds

/// Walls at these distances, in samples with no common factor, so that their echoes blur together.
void AddRoom(Samples& samples, float amount)
{
    constexpr size_t kEchoDelays[] = {1049, 1327, 1601, 1879, 2213, 2557};
    constexpr float kBrightness = 0.45f;

    const auto tail = static_cast<float>(SampleCount(kRoomTail));
    samples.resize(samples.size() + SampleCount(kRoomTail));
    // Every delay line reads this copy, so the echoes run side by side instead of feeding one
    // another.
    const Samples dry = samples;
    for (const size_t delay : kEchoDelays) {
        // Chosen so that an echo falls to 0.005 of its strength over the tail, whatever its delay.
        // With a delay of a tenth of the tail it keeps about 0.59 per round, and ten rounds make
        // 0.005.
        const float feedback = std::pow(0.005f, static_cast<float>(delay) / tail);
        Samples echo(delay);
        float muffled = 0;
        for (size_t i = 0; i < dry.size(); ++i) {
            float& slot = echo[i % delay];
            muffled += kBrightness * (slot - muffled);
            samples[i] += amount / 4 * muffled;
            // The offset keeps a dying echo out of the denormal range, where arithmetic crawls.
            slot = dry[i] + feedback * muffled + 1e-12f;
        }
    }
}

void WrapRound(Samples& samples, size_t length)
{
    // With a length of 100, sample 250 lands on 50.
    for (size_t i = length; length > 0 && i < samples.size(); ++i)
        samples[i % length] += samples[i];
}

void Normalize(Samples& samples, float height)
{
    // The floor keeps silence from dividing by zero.
    float peak = 1e-6f;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    for (float& sample : samples)
        sample *= height / peak;
}

} // namespace

REGISTER_TYPES(AudioClip);

void Track::Describe(TypeBuilder<Track>& type)
{
    type.Field("instrument", &Track::instrument)
        .Field("volume", &Track::volume)
        .Field("step", &Track::step)
        .Field("notes", &Track::notes);
}

void AudioClip::Describe(TypeBuilder<AudioClip>& type)
{
    type.Field("tracks", &AudioClip::_tracks)
        .Field("volume", &AudioClip::_volume)
        .Field("room", &AudioClip::_room)
        .Field("tempo", &AudioClip::_tempo)
        .Field("swing", &AudioClip::_swing)
        .Field("loop", &AudioClip::_loop)
        .AfterLoad(&AudioClip::OnLoaded);
}

void AudioClip::OnLoaded()
{
    _length = Duration(0);
    for (Track& track : _tracks) {
        track.score = Score::Parse(track.notes);
        if (!track.instrument || track.score.steps == 0 || track.step <= 0 || _tempo <= 0)
            throw Error("A track needs an instrument, notes, and a step and a tempo above zero");
        _length = std::max(_length, TimeOf(track, track.score.steps));
        if (_loop)
            continue;
        // The last note need not be the last to fade, so each one's end is compared.
        for (const Note& note : track.score.notes)
            _length = std::max(_length, TimeOf(track, note.step) + track.instrument->Duration(LengthOf(track, note)));
    }
    if (_room > 0 && !_loop)
        _length += kRoomTail;
}

Samples AudioClip::Synthesize() const
{
    Samples samples = Render(kConcertPitch, 0);
    for (const Track& track : _tracks)
        Perform(track, samples);
    if (_room > 0)
        AddRoom(samples, _room);
    if (_loop)
        WrapRound(samples, SampleCount(_length));
    samples.resize(SampleCount(_length));
    Normalize(samples, std::min(_volume, 1.0f));
    return samples;
}

float AudioClip::TimeOf(const Track& track, int step) const
{
    // Swing moves a step in proportion to its distance from the nearest beat. At tempo 120 and
    // swing 0.2, beat 0.5 becomes 0.6 and starts at 0.3 s instead of 0.25; whole beats stay.
    const float beats = static_cast<float>(step) * track.step;
    const float distanceToBeat = std::abs(beats - std::round(beats));
    return (beats + _swing * distanceToBeat) * 60 / _tempo;
}

float AudioClip::LengthOf(const Track& track, const Note& note) const
{
    return static_cast<float>(note.length) * track.step * 60 / _tempo;
}

void AudioClip::Perform(const Track& track, Samples& out) const
{
    std::map<std::pair<float, int>, Samples> rendered;
    for (const Note& note : track.score.notes) {
        // Keyed without the volume, which is applied in mixing, so a repeated note is rendered
        // once.
        Samples& sound = rendered[{note.pitch, note.length}];
        if (sound.empty())
            sound = track.instrument->Render(note.pitch, LengthOf(track, note));
        int step = note.step;
        do {
            MixInto(out, sound, SampleCount(TimeOf(track, step)), track.volume * note.volume);
            // In a loop of 64 equal steps, a note at step 3 of a 16-step track sounds at 3, 19, 35
            // and 51. OnLoaded refuses a score of zero steps, which would never get past the end
            // here.
            step += track.score.steps;
        } while (_loop && TimeOf(track, step) < _length);
    }
}

} // namespace engine
