/*
 * Shows one character at a time under a parent transform and slides, shakes or turns that parent,
 * so the motion does not depend on the character it carries. Each motion first brings the previous
 * tween to its end through Settled and starts from there. A character can be swapped between
 * StartRotate and EndRotate, while the parent is turned edge-on.
 */
#include "progression/narrative/NarrativeCharacterView.h"

#include "engine/assets/Template.h"
#include "engine/tween/TransformTweens.h"

namespace game {
namespace {

constexpr float kShakeStrength = 0.35f;
constexpr int kShakeVibrations = 5;
constexpr Vector3 kEdgeOn{0, 90, 0};

} // namespace

REGISTER_TYPES(NarrativeCharacterView);

void NarrativeCharacterView::Describe(TypeBuilder<NarrativeCharacterView>& type)
{
    type.Field("SlideStart", &NarrativeCharacterView::_slideStart)
        .Field("SlideEnd", &NarrativeCharacterView::_slideEnd)
        .Field("TemplateParent", &NarrativeCharacterView::_templateParent);
}

void NarrativeCharacterView::Init()
{
    SetCharacter(nullptr);
    // The marker's local position is applied as the parent's own, so both need to share one frame
    // of reference.
    Settled()->SetLocalPosition(_slideStart->LocalPosition());
    _templateParent->SetLocalRotation(kIdentity);
}

void NarrativeCharacterView::SetCharacter(std::shared_ptr<Template> character)
{
    Destroy(_visual);
    _visual = character ? character->Instantiate(_templateParent) : nullptr;
    _currentCharacter = std::move(character);
}

void NarrativeCharacterView::SlideIn(float duration)
{
    // OutBack runs slightly past the end point before it settles, and unscaled time lets the slide
    // play while the game is stopped.
    _tween = TweenLocalPosition(Settled(), _slideEnd->LocalPosition(), duration).SetEase(Ease::OutBack).SetUnscaled();
}

void NarrativeCharacterView::SlideOut(float duration)
{
    _tween = TweenLocalPosition(Settled(), _slideStart->LocalPosition(), duration).SetUnscaled();
}

void NarrativeCharacterView::Shake(float duration)
{
    // Finishing an earlier shake first keeps this one from taking a half-punched scale as its
    // base.
    _tween = TweenPunchScale(Settled(), Vector3(kShakeStrength), duration, kShakeVibrations).SetUnscaled();
}

void NarrativeCharacterView::StartRotate(float duration)
{
    Settled()->SetLocalRotation(kIdentity);
    _tween = TweenLocalRotation(_templateParent, Euler(kEdgeOn), duration);
}

void NarrativeCharacterView::EndRotate(float duration)
{
    // Settled completes the first half, so the way back starts at 90 degrees even when this is
    // called early.
    _tween = TweenLocalRotation(Settled(), kIdentity, duration);
}

Ref<Transform> NarrativeCharacterView::Settled()
{
    _tween.Kill(Finish::Yes);
    return _templateParent;
}

} // namespace game
