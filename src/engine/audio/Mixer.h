#pragma once

#include "engine/audio/Tone.h"
#include "engine/audio/Voice.h"
#include "engine/core/Object.h"

#include <future>
#include <list>
#include <map>

namespace engine {

enum class AudioOutput {
    Speakers,
    Loopback, ///< mixes into memory, on demand
};

/// Sounds voices on a device. Clips are synthesised in the background; a limiter keeps the sum from clipping.
class Mixer {
public:
    /// Null when there is no such device.
    static std::unique_ptr<Mixer> Open(AudioOutput output);
    ~Mixer();

    void Prepare(const std::shared_ptr<const AudioClip>& clip);
    void Add(std::shared_ptr<const Voice> voice);
    void Update(float deltaTime);
    void SetSuspended(bool suspended);
    /// The next stretch of a loopback mix.
    Samples Listen(float seconds);

private:
    struct Device;

    struct Recording {
        ObjectId clip;
        std::shared_ptr<const AudioClip> beingRead; // outlives the thread that reads it
        std::future<Samples> pending;
        unsigned buffer = 0;
    };

    struct Channel {
        std::shared_ptr<const Voice> voice;
        unsigned source = 0; // 0 until the clip is ready
        bool dropped = false;
        float mutedTime = 0;
    };

    explicit Mixer(std::unique_ptr<Device> device);

    void UpdateRecordings();
    void MakeRoomFor(const Voice& voice);
    /// False once the channel has nothing more to play.
    bool Follow(Channel& channel, float deltaTime);

    std::unique_ptr<Device> _device;
    std::map<std::uint64_t, Recording> _recordings; // by the id of the clip
    std::list<Channel> _channels;                   // oldest first
};

} // namespace engine
