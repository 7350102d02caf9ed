#include "battle/flow/IGameplayBehaviour.h"
#include "interface/behaviours/IBehaviour.h"
#include "presentation/audio/AudioPlayer.h"

namespace game::Behaviours {

/// A step of an interface sequence that starts a sound. It never counts as executed, so an interruption silences it.
class PlayAudioBehaviour : public IBehaviour {
public:
    static void Describe(TypeBuilder<PlayAudioBehaviour>& type)
    {
        type.Field("_audioPlayer", &PlayAudioBehaviour::_audioPlayer)
            .Field("_isWaitEnd", &PlayAudioBehaviour::_isWaitEnd)
            .Shorthand("_audioPlayer");
    }

    bool IsExecuted() const override { return false; }
    void Initialize(Ref<IData>) override {}
    void Interrupt() override { _audioPlayer->Stop().Forget(); }

    Async<> Execute() override
    {
        _audioPlayer->Play().Forget();
        return {};
    }

private:
    Ref<AudioPlayer> _audioPlayer;
    bool _isWaitEnd = false; // the step completes at once either way
};

REGISTER_TYPES(PlayAudioBehaviour);

} // namespace game::Behaviours

namespace game::Gameplay {

/// A step of a battle that starts a sound, which stops with the battle's scene.
class PlayAudioBehaviour : public InstantGameplayBehaviour {
public:
    static void Describe(TypeBuilder<PlayAudioBehaviour>& type)
    {
        type.Field("_audioPlayer", &PlayAudioBehaviour::_audioPlayer).Shorthand("_audioPlayer");
    }

    void Release() override
    {
        if (_audioPlayer)
            _audioPlayer->Stop().Forget();
    }

private:
    void Run() override { _audioPlayer->Play().Forget(); }

    Ref<AudioPlayer> _audioPlayer;
};

REGISTER_TYPES(PlayAudioBehaviour);

} // namespace game::Gameplay
