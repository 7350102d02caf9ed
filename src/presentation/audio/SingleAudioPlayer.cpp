#include "presentation/audio/SingleAudioPlayer.h"

#include "engine/audio/AudioSource.h"
#include "frame/assets/AssetsManager.h"
#include "interface/pointer/Interactable.h"
#include "presentation/audio/AudioManager.h"

namespace game {
namespace {

/// A fresh token, which ends those that the source gave before; where nothing is to use it, they are only ended.
CancellationToken Renew(CancellationSource& source, bool isUsed)
{
    if (isUsed)
        return source.Restart();
    source.Cancel();
    return {};
}

} // namespace

REGISTER_TYPES(SingleAudioPlayer, AutoSingleAudioPlayer, InteractableSingleAudioPlayer);

Async<> SingleAudioPlayer::Play()
{
    const std::shared_ptr<SingleAudioData> data = Data();
    if (!data)
        co_return;

    // A stop, another key or another play while the clip loads overtakes this one. A clip that is there already
    // leaves no such while, and no need of a token: the play only overtakes those still waiting.
    _waitingPlay.Cancel();
    std::shared_ptr<AudioClip> clip;
    if (HasClip()) {
        clip = _audioClip.Result();
    } else {
        const CancellationToken overtaken = _waitingPlay.Restart();
        PrepareClip();
        clip = co_await Async(_audioClip);
        if (overtaken.IsCancelled())
            co_return;
    }

    const CancellationToken fade = Renew(_fadeCancellationSource, data->FadeInTime() > 0);
    _audioSource->Stop();
    _audioSource->SetClip(clip);
    _audioSource->SetVolume(data->Volume());
    if (data->FadeInTime() > 0)
        Fade(data->FadeInTime(), data->FadeInCurve(), fade).Forget();
    _audioSource->SetPitch(data->DrawPitch());
    _audioSource->SetLoop(data->Loop());
    StartSource();

    co_await WaitForSilence();
    _isPlayed = false;
}

Async<> SingleAudioPlayer::Stop()
{
    // A player is stopped whenever it is disabled, mostly with nothing playing: then there is nothing to wait for.
    _waitingPlay.Cancel();
    if (!std::exchange(_isPlayed, false))
        return {};
    return StopPlaying();
}

Async<> SingleAudioPlayer::StopPlaying()
{
    const std::shared_ptr<SingleAudioData> data = Data();
    const bool fadesOut = data && data->FadeOutTime() > 0;
    const CancellationToken fade = Renew(_fadeCancellationSource, fadesOut);
    if (fadesOut) {
        if (co_await Fade(data->FadeOutTime(), data->FadeOutCurve(), fade).SuppressCancellation())
            co_return;
        if (_audioSource)
            _audioSource->SetVolume(0);
    }
    if (_audioSource)
        _audioSource->Stop();
}

void SingleAudioPlayer::SetKey(std::string key)
{
    _key = std::move(key);
    _audioData = _audioManager->GetAudioData(_key);
    _waitingPlay.Cancel();
    _audioClip = Data() ? LoadClip() : Async<std::shared_ptr<AudioClip>>();
}

void SingleAudioPlayer::OnDisable()
{
    AudioPlayer::OnDisable();
    if (const std::shared_ptr<SingleAudioData>& data = Data(); data && !data->Reusable()) {
        _assetsManager->RevokeAsset(data->AudioClipContract());
        _audioClip = {};
    }
}

void SingleAudioPlayer::PrepareClip()
{
    if (Data() && _audioClip.IsDone() && !_audioClip.Result())
        _audioClip = LoadClip();
}

bool SingleAudioPlayer::HasClip() const
{
    return _audioClip.IsDone() && !_audioClip.IsCancelled() && _audioClip.Result();
}

const std::shared_ptr<SingleAudioData>& SingleAudioPlayer::Data() const
{
    // Each play asks for it several times, and only a new key changes it.
    if (_audioData != _singleAudioDataOf) {
        _singleAudioData = Cast<SingleAudioData>(_audioData);
        _singleAudioDataOf = _audioData;
    }
    return _singleAudioData;
}

Async<std::shared_ptr<AudioClip>> SingleAudioPlayer::LoadClip()
{
    _assetsManager->EnqueueContract(Data()->AudioClipContract());
    return _assetsManager->GetAsset<AudioClip>(Data()->AudioClipContract());
}

Async<> SingleAudioPlayer::Fade(float duration, Curve curve, CancellationToken token)
{
    const float volume = Data()->Volume();
    for (float elapsed = 0; _audioSource && elapsed < duration;) {
        _audioSource->SetVolume(volume * curve.Evaluate(elapsed / duration));
        elapsed += Time::DeltaTime();
        co_await NextFrame(token);
    }
}

void InteractableSingleAudioPlayer::Describe(TypeBuilder<InteractableSingleAudioPlayer>& type)
{
    type.Field("_interactable", &InteractableSingleAudioPlayer::_interactable)
        .Inject(&InteractableSingleAudioPlayer::Listen);
}

void InteractableSingleAudioPlayer::Listen()
{
    if (!_interactable)
        return;
    _interactable->OnPointerClick.UnsubscribeAll(this);
    _interactable->OnPointerClick.Subscribe(this, &InteractableSingleAudioPlayer::HandleClick);
}

void InteractableSingleAudioPlayer::HandleClick()
{
    if (IsActiveAndEnabled())
        Play().Forget();
}

} // namespace game
