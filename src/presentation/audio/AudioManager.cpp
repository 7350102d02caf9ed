/*
 * Registers the map from keys to sounds and playlists, with the installer that ties this config to
 * the AudioManager.
 */
#include "presentation/audio/AudioManager.h"

#include "frame/startup/Installer.h"

namespace game {

class AudioManagerInstaller : public ConfiguredInstaller<AudioManager, AudioConfig, "_audioConfig"> {};

REGISTER_TYPES(AudioConfig, AudioManager, AudioManagerInstaller);

void AudioConfig::Describe(TypeBuilder<AudioConfig>& type)
{
    type.Field("_audioDatas", &AudioConfig::_audioDatas);
}

} // namespace game
