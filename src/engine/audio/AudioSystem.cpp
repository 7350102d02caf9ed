/*
 * The input phase moves every playing voice on and removes those that are over; the audio phase
 * updates the mixer, if one is open. Both work on the same shared voices, so a change of state or
 * volume reaches the mixer without a call.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Time.h"
#include "engine/math/Math.h"

namespace engine {
namespace {

void Advance(Voice& voice, float deltaTime)
{
    if (voice.state != Voice::State::Playing)
        return;
    // At pitch 2 a clip of 3 seconds is over after 1.5.
    voice.time += deltaTime * voice.pitch;
    if (voice.time < voice.clip->Length())
        return;
    // An empty clip has no length to repeat, so it finishes even when set to loop.
    if (voice.loop && voice.clip->Length() > 0)
        voice.time = Repeat(voice.time, voice.clip->Length());
    else
        voice.state = Voice::State::Finished;
}

} // namespace

bool AudioSystem::Open(AudioOutput output)
{
    _mixer.reset(); // only one device can be current
    _mixer = Mixer::Open(output);
    return _mixer != nullptr;
}

void AudioSystem::OnPause(bool paused)
{
    if (_mixer)
        _mixer->SetSuspended(paused);
}

void AudioSystem::Prepare(const std::shared_ptr<const AudioClip>& clip)
{
    if (_mixer && clip)
        _mixer->Prepare(clip);
}

std::shared_ptr<Voice> AudioSystem::Play(Voice voice)
{
    const auto& started = _voices.emplace_back(std::make_shared<Voice>(std::move(voice)));
    if (_mixer)
        _mixer->Add(started);
    return started;
}

Samples AudioSystem::Listen(float seconds)
{
    return _mixer ? _mixer->Listen(seconds) : Samples(SampleCount(seconds));
}

void AudioSystem::Step(Phase phase)
{
    if (phase == Phase::Input) {
        for (const auto& voice : _voices)
            Advance(*voice, Time::UnscaledDeltaTime());
        // The mixer keeps its own reference, so a finished voice can still ring out there.
        std::erase_if(_voices, [](const auto& voice) { return voice->IsOver(); });
    } else if (phase == Phase::Audio && _mixer) {
        _mixer->Update(Time::UnscaledDeltaTime());
    }
}

} // namespace engine
