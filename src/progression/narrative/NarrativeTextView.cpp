/*
 * Grows and shrinks the speech bubble and types a speech into it. Starting a speech resets the
 * typing state, and each frame then turns the time gathered into whole letters until the text is
 * complete or is finished early. Both the scaling and the typing use unscaled time.
 */
#include "progression/narrative/NarrativeTextView.h"

#include "engine/tween/TransformTweens.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

/// Where the UTF-8 letter that starts at an offset ends.
std::size_t EndOfLetter(std::string_view text, std::size_t offset)
{
    // Steps at least one byte, then over continuation bytes, whose top bits are 10. For the two
    // bytes C3 A9 at offset 0 the result is 2.
    do {
        ++offset;
    } while (offset < text.size() && (text[offset] & 0xC0) == 0x80);
    return offset;
}

} // namespace

REGISTER_TYPES(NarrativeTextView);

void NarrativeTextView::Describe(TypeBuilder<NarrativeTextView>& type)
{
    type.Field("Text", &NarrativeTextView::_text)
        .Field("DelayBetweenLetters", &NarrativeTextView::_delayBetweenLetters)
        .Field("LeftArrow", &NarrativeTextView::_leftArrow)
        .Field("RightArrow", &NarrativeTextView::_rightArrow);
}

void NarrativeTextView::Init()
{
    GetTransform()->SetLocalScale(kZero);
}

void NarrativeTextView::Show(float duration, bool rightIsTalking)
{
    ScaleTo(kOne, duration, Ease::OutBack);
    _leftArrow->SetActive(!rightIsTalking);
    _rightArrow->SetActive(rightIsTalking);
    // Keeps the previous speech from showing while the bubble opens.
    _text->SetText("");
}

void NarrativeTextView::Hide(float duration)
{
    ScaleTo(kZero, duration, Ease::InBack);
}

void NarrativeTextView::PlayText(std::string text)
{
    _speech = std::move(text);
    _typedBytes = 0;
    _gatheredTime = 0;
    _isPlaying = true;
    ShowTypedPart();
}

void NarrativeTextView::FinishText()
{
    _text->SetText(_speech);
    _isPlaying = false;
}

void NarrativeTextView::Update()
{
    if (!_isPlaying)
        return;
    _gatheredTime += Time::UnscaledDeltaTime();
    // A slow frame types several letters and keeps the remainder: 0.25 seconds at a delay of 0.1
    // give two letters and carry over about 0.05.
    for (; _gatheredTime >= _delayBetweenLetters && _typedBytes < _speech.size(); _gatheredTime -= _delayBetweenLetters)
        _typedBytes = EndOfLetter(_speech, _typedBytes);

    if (_typedBytes < _speech.size())
        ShowTypedPart();
    else
        FinishText();
}

void NarrativeTextView::ScaleTo(Vector3 scale, float duration, Ease ease)
{
    _tween.Kill(Finish::Yes);
    // Compared only after the old tween has finished, so that a bubble already at its target gets
    // no new one.
    if (!Approximately(GetTransform()->LocalScale(), scale))
        _tween = TweenScale(GetTransform(), scale, duration).SetEase(ease).SetUnscaled();
}

void NarrativeTextView::ShowTypedPart()
{
    // The tag goes into a copy. The typed length always ends on a whole letter, so the tag never
    // splits one.
    _text->SetText(std::string(_speech).insert(_typedBytes, ALPHA_BALISE));
}

} // namespace game
