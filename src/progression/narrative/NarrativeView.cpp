/*
 * Stages the steps that the manager raises and tells it when to go on. A staging step advances by
 * itself once it has run; a text step hands its speeches over, and taps then lead through them.
 * The speech index, the speeches and the click flag are reset for each step and decide which of
 * the two applies.
 */
#include "progression/narrative/NarrativeView.h"

#include "engine/ui/CanvasGroup.h"
#include "interface/pointer/Interactable.h"
#include "presentation/audio/AudioPlayer.h"
#include "progression/narrative/NarrativeCharacterView.h"
#include "progression/narrative/NarrativeManager.h"
#include "progression/narrative/NarrativeTextView.h"

namespace game {
namespace {

// Seconds. Nothing waits for it, so the step already runs while the bubble shrinks.
constexpr float kBubbleHideTime = 0.3f;

} // namespace

REGISTER_TYPES(NarrativeView);

void NarrativeView::Describe(TypeBuilder<NarrativeView>& type)
{
    type.Field("CharacterLeft", &NarrativeView::_characterLeft)
        .Field("CharacterRight", &NarrativeView::_characterRight)
        .Field("TextView", &NarrativeView::_textView)
        .Field("FlashObject", &NarrativeView::_flashObject)
        .Field("CanvasGroup", &NarrativeView::_canvasGroup)
        .Field("AudioPlayer", &NarrativeView::_audioPlayer)
        .Field("ClickControl", &NarrativeView::_clickControl)
        .Method("OnClick", &NarrativeView::OnClick);
}

void NarrativeView::OnNarrativeView(bool enable)
{
    if (enable) {
        // Resets the stage before it becomes visible, so that nothing of the last dialogue shows.
        _textView->Init();
        _characterLeft->Init();
        _characterRight->Init();
        _flashObject->SetActive(false);
    }
    GetGameObject()->SetActive(enable);
}

void NarrativeView::PlayStep(Ref<INarrativeStep> step)
{
    // Until the new step brings speeches, taps do nothing and the index stands before the first
    // one.
    _textIndex = -1;
    _canClick = false;
    _speechParameters.clear();
    RunStep(step, _step.Restart(EnabledToken())).Forget();
}

void NarrativeView::PlayText(std::vector<SpeechParameters> speechParameters)
{
    // At -1 no voice of this step has started, so there is none to stop.
    if (_textIndex >= 0)
        _audioPlayer->Stop().Forget();
    _speechParameters = std::move(speechParameters);
    // With two speeches the index goes to 0, then 1 by a tap; the next tap makes it 2, which asks
    // for the next step.
    _canClick = ++_textIndex < std::ssize(_speechParameters);
    if (!_canClick) {
        _narrativeManager->PlayNextStep();
        return;
    }
    const SpeechParameters& speech = _speechParameters[_textIndex];
    _textView->PlayText(speech.speech);
    _audioPlayer->SetKey(speech.voiceKey);
    _audioPlayer->Play().Forget();
}

void NarrativeView::OnClick()
{
    if (!_canClick)
        return;
    if (_textView->IsPlaying())
        _textView->FinishText();
    else
        PlayText(_speechParameters);
}

void NarrativeView::Awake()
{
    // Subscribed before the object switches itself off below, as the opening event is what
    // switches it on again.
    NarrativeEvents& events = GetSystem<NarrativeEvents>();
    events.OnNarrativeView.Subscribe(this, &NarrativeView::OnNarrativeView);
    events.OnStep.Subscribe(this, &NarrativeView::PlayStep);
    if (_clickControl)
        _clickControl->OnPointerClick.Subscribe(this, &NarrativeView::OnClick);
    _canvasGroup->SetAlpha(1);
    GetGameObject()->SetActive(false);
}

Async<> NarrativeView::RunStep(Ref<INarrativeStep> step, CancellationToken token)
{
    // Done for every step, so that only a text step, which shows the bubble again, has it open.
    _textView->Hide(kBubbleHideTime);
    co_await step->Trigger(this, token);

    // A text step asks for its successor itself: at once if it has no speeches, else after the last tap.
    if (!token.IsCancelled() && _speechParameters.empty())
        _narrativeManager->PlayNextStep();
}

} // namespace game
