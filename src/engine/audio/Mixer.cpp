/*
 * Sounds voices through OpenAL. A clip is synthesised on a background thread, and its samples
 * become a buffer in a later update; until then the channels that want it wait without a source.
 * An update first collects finished recordings, then lets every channel follow its voice and
 * removes those that are done. The background thread only computes samples and makes no OpenAL
 * calls.
 */
#include "engine/audio/Mixer.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Threads.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>

namespace engine {
namespace {

constexpr int kMaxCopiesOfClip = 4; // thirty slimes dying at once must not be thirty times as loud
constexpr float kMuteTime = 0.06f;  // a stopped voice is turned down before it is cut, or it would click

ALint StateOf(ALuint source)
{
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

ALuint Upload(const Samples& samples)
{
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    // OpenAL copies the samples, so the caller's vector may go afterwards.
    alBufferData(buffer, AL_FORMAT_MONO_FLOAT32, samples.data(), static_cast<ALsizei>(samples.size() * sizeof(float)),
                 kSampleRate);
    return buffer;
}

void DeleteSource(ALuint source)
{
    if (source != 0)
        alDeleteSources(1, &source);
}

} // namespace

struct Mixer::Device {
    ~Device()
    {
        if (context) {
            // A context must not be current when it is destroyed, and must be gone before its
            // device closes. Open also relies on this destructor to clean up when it fails
            // halfway.
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (handle)
            alcCloseDevice(handle);
    }

    ALCdevice* handle = nullptr;
    ALCcontext* context = nullptr;
    bool isLoopback = false;
};

std::unique_ptr<Mixer> Mixer::Open(AudioOutput output)
{
    auto device = std::make_unique<Device>();
    device->isLoopback = output == AudioOutput::Loopback;
    device->handle = device->isLoopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (!device->handle)
        return nullptr;

    std::vector<ALCint> attributes{ALC_FREQUENCY, kSampleRate,   ALC_OUTPUT_LIMITER_SOFT,
                                   ALC_TRUE,      ALC_HRTF_SOFT, ALC_FALSE};
    // A loopback device has to be told its format; mono floats match the vector that Listen fills.
    if (device->isLoopback)
        attributes.insert(attributes.end(),
                          {ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    attributes.push_back(0);
    device->context = alcCreateContext(device->handle, attributes.data());
    if (!device->context || !alcMakeContextCurrent(device->context))
        return nullptr;
    return std::unique_ptr<Mixer>(new Mixer(std::move(device)));
}

Mixer::Mixer(std::unique_ptr<Device> device) : _device(std::move(device)) {}

Mixer::~Mixer()
{
    // Sources go first, because OpenAL refuses to delete a buffer that one still uses.
    for (const Channel& channel : _channels)
        DeleteSource(channel.source);
    for (const auto& [id, recording] : _recordings)
        alDeleteBuffers(1, &recording.buffer);
}

void Mixer::Prepare(const std::shared_ptr<const AudioClip>& clip)
{
    const std::uint64_t id = clip->InstanceId().Value();
    if (_recordings.contains(id))
        return;
    // The thread gets a bare pointer, so the recording has to hold the clip.
    std::future<Samples> pending =
        StartThread([&] { return std::async(std::launch::async, &AudioClip::Synthesize, clip.get()); });
    _recordings[id] = {clip->InstanceId(), clip, std::move(pending)};
}

void Mixer::Add(std::shared_ptr<const Voice> voice)
{
    // Follow looks the recording up with at(), so it must exist before the channel does.
    Prepare(voice->clip);
    MakeRoomFor(*voice);
    _channels.push_back({.voice = std::move(voice)});
}

void Mixer::Update(float deltaTime)
{
    UpdateRecordings();
    _channels.remove_if([&](Channel& channel) {
        if (Follow(channel, deltaTime))
            return false;
        DeleteSource(channel.source);
        return true;
    });
}

void Mixer::SetSuspended(bool suspended)
{
    if (!_device->isLoopback)
        (suspended ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(_device->handle);
}

Samples Mixer::Listen(float seconds)
{
    Samples samples(SampleCount(seconds));
    if (!_device->isLoopback)
        return samples;
    // Waiting makes the mix independent of how fast the threads are.
    for (const auto& [id, recording] : _recordings) {
        if (recording.beingRead)
            recording.pending.wait();
    }
    // Uploads and starts what is ready; no time passes for voices being muted.
    Update(0);
    alcRenderSamplesSOFT(_device->handle, samples.data(), static_cast<ALCsizei>(samples.size()));
    return samples;
}

void Mixer::UpdateRecordings()
{
    for (auto& [id, recording] : _recordings) {
        if (recording.beingRead && recording.pending.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            recording.buffer = Upload(recording.pending.get());
            // get() has emptied the future, so beingRead also tells which recordings may still be
            // asked.
            recording.beingRead.reset();
        }
    }
    std::erase_if(_recordings, [](const auto& entry) {
        const Recording& recording = entry.second;
        // A channel's voice holds its clip, so the buffer outlasts every source that plays it.
        if (recording.clip.IsAlive())
            return false;
        alDeleteBuffers(1, &recording.buffer);
        return true;
    });
}

void Mixer::MakeRoomFor(const Voice& voice)
{
    const auto isCopy = [&](const Channel& channel) {
        return channel.voice->clip == voice.clip && !channel.dropped && !channel.voice->loop &&
               channel.voice->state == Voice::State::Playing;
    };
    // Counted before the new voice joins: a fifth copy drops the oldest, which leaves four. Loops
    // and paused voices do not count.
    if (std::ranges::count_if(_channels, isCopy) >= kMaxCopiesOfClip)
        std::ranges::find_if(_channels, isCopy)->dropped = true;
}

bool Mixer::Follow(Channel& channel, float deltaTime)
{
    const Voice& voice = *channel.voice;
    if (channel.dropped || voice.state == Voice::State::Stopped) {
        if (channel.source == 0)
            return false;
        alSourcef(channel.source, AL_GAIN, 0);
        // Read before the time is added, so even a long frame leaves one update between silence
        // and the cut. With frames of 0.025 s the channel goes on the fourth call.
        const bool isFading = channel.mutedTime < kMuteTime;
        channel.mutedTime += deltaTime;
        return isFading;
    }

    if (channel.source == 0) {
        const ALuint buffer = _recordings.at(voice.clip->InstanceId().Value()).buffer;
        // The clip is not ready: keep waiting unless the voice has ended unheard.
        if (buffer == 0)
            return !voice.IsOver();
        alGenSources(1, &channel.source);
        alSourcei(channel.source, AL_BUFFER, static_cast<ALint>(buffer));
    }

    // The device runs a little behind the game's clock, so a finished voice is left to ring out.
    const ALint state = StateOf(channel.source);
    // A new source is AL_INITIAL, so this is one that has played to its end.
    if (state == AL_STOPPED)
        return false;
    alSourcef(channel.source, AL_GAIN, voice.volume);
    alSourcef(channel.source, AL_PITCH, voice.pitch);
    alSourcei(channel.source, AL_LOOPING, voice.loop);
    const bool shouldPlay = voice.state != Voice::State::Paused;
    // Only on a change, since alSourcePlay restarts a source that is already playing.
    if (shouldPlay != (state == AL_PLAYING))
        (shouldPlay ? alSourcePlay : alSourcePause)(channel.source);
    return true;
}

} // namespace engine
