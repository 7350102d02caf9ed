#pragma once

#include "presentation/audio/AudioData.h"

namespace game {

/// Every sound and playlist of the game, by key.
class AudioConfig : public ScriptableNodeObject {
public:
    static void Describe(TypeBuilder<AudioConfig>& type);

    /// Null for an unknown key.
    std::shared_ptr<AudioData> GetAudioData(std::string_view key) const { return _audioDatas.GetOr(key); }

private:
    OrderedMap<std::string, std::shared_ptr<AudioData>> _audioDatas;
};

/// Tells the audio players what their keys name.
class AudioManager : public virtual Object {
public:
    void Construct(std::shared_ptr<AudioConfig> audioConfig) { _audioConfig = std::move(audioConfig); }

    std::shared_ptr<AudioData> GetAudioData(std::string_view key) const { return _audioConfig->GetAudioData(key); }

private:
    std::shared_ptr<AudioConfig> _audioConfig;
};

} // namespace game
