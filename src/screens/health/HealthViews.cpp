/*
 * Shows a unit's health as text or as a bar, and feeds the unit's heading to an animator. The base
 * view fetches the health attribute on enabling and passes its changes to the handler that each
 * derived view overrides. Derived views therefore call the base OnEnable before they read the
 * attribute. The text view also listens to the damage receiver, which decides the text's style,
 * while the health change decides its content and the bump.
 */
#include "screens/health/HealthViews.h"

#include "attributes/values/Characteristics.h"
#include "battle/units/Unit.h"
#include "combat/damage/DamageReceivers.h"
#include "combat/effects/EffectAttributes.h"
#include "combat/hits/AttackData.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/TextStyle.h"

namespace game {

namespace {

constexpr float kHalfBumpDuration = 0.15f;
constexpr float kBumpScale = 1.15f;
constexpr float kBumpDilate = 0.2f;
constexpr float kBumpAlpha = 0.9f;

} // namespace

REGISTER_TYPES(HealthView, HealthAttributeView, HealthBarView, SlimeHealthMoveController);

void HealthView::Describe(TypeBuilder<HealthView>& type)
{
    type.Field("_unit", &HealthView::_unit);
}

void HealthView::OnEnable()
{
    // Fetched at each enabling, so the view follows the attribute that the unit has now, not one
    // from an earlier use.
    _healthAttribute = _unit->GetAttribute<CharacteristicsTag, HealthAttribute>();
    _healthAttribute->OnValueChanged.Subscribe(this, &HealthView::OnHealthChangedHandler);
}

void HealthView::OnDisable()
{
    // The attribute is null until the first enabling has fetched it.
    if (_healthAttribute)
        _healthAttribute->OnValueChanged.UnsubscribeAll(this);
}

void HealthAttributeView::Describe(TypeBuilder<HealthAttributeView>& type)
{
    type.Field("_healthText", &HealthAttributeView::_healthText)
        .Field("_showMaxHealth", &HealthAttributeView::_showMaxHealth)
        .Field("_rageMaterial", &HealthAttributeView::_rageMaterial)
        .Field("_damageReceiver", &HealthAttributeView::_damageReceiver);
}

std::string HealthAttributeView::FormatHealthValue(float value)
{
    // Rounding up keeps a unit with 0.3 health from reading 0. The test is on the raw value, so
    // 999.5 still gives "1000" and not "1.0k".
    if (value < 1000)
        return std::to_string(static_cast<int>(std::ceil(value)));
    // Rounds to tenths of a thousand: 1234 / 100 = 12.34, rounded to 12, then / 10 gives "1.2k".
    return fmt::format("{:.1f}k", Round(value / 100) / 10);
}

void HealthAttributeView::Awake()
{
    // Taken before any bump or rage hit has altered the text, as these are what Bump goes back to.
    _baseColor = _healthText->GetColor();
    _defaultMaterial = _healthText->Style();
}

void HealthAttributeView::OnEnable()
{
    _damageReceiver->OnDamageReceived.Subscribe(this, &HealthAttributeView::OnDamageReceivedHandler);
    // Sets _healthAttribute, which UpdateText reads next.
    HealthView::OnEnable();
    UpdateText();
}

void HealthAttributeView::OnDisable()
{
    _damageReceiver->OnDamageReceived.UnsubscribeAll(this);
    HealthView::OnDisable();
}

void HealthAttributeView::OnDamageReceivedHandler(Ref<AttackData> attackData)
{
    // Each hit chooses the style anew, so an ordinary hit after a rage hit brings the default one
    // back even before a bump has ended.
    const bool isRage = attackData->ContainAttribute<EffectsTag, RageDamageEffectAttribute>();
    _healthText->SetStyle(isRage ? _rageMaterial : _defaultMaterial);
}

void HealthAttributeView::UpdateText()
{
    std::string text = FormatHealthValue(_healthAttribute->Value());
    if (_showMaxHealth)
        text += "/" + FormatHealthValue(_healthAttribute->MaxValue());
    else
        Bump();
    // At zero health or below the text is blank rather than "0".
    _healthText->SetText(_healthAttribute->Value() > 0 ? text : "");
}

void HealthAttributeView::Bump()
{
    // The running bump is finished first; otherwise two sequences would write the same scale,
    // dilation and alpha.
    _sequence.Kill(Finish::Yes);
    _healthText->SetColor(_baseColor);
    _sequence = Sequence(this)
                    .Append(Swell(0, 1, _baseColor.a, kBumpAlpha))
                    .Append(Swell(1, 0, kBumpAlpha, 1))
                    .OnComplete([this] { _healthText->SetStyle(_defaultMaterial); });
}

Tween HealthAttributeView::Swell(float from, float to, float fromAlpha, float toAlpha)
{
    return TweenFromTo(_healthText, 0.0f, 1.0f, kHalfBumpDuration, [=, text = _healthText](float progress) {
        const float swell = Lerp(from, to, progress);
        text->GetTransform()->SetLocalScale(kOne * Lerp(1.0f, kBumpScale, swell));
        text->SetDilate(kBumpDilate * swell);
        text->SetAlpha(Lerp(fromAlpha, toAlpha, progress));
    });
}

void HealthBarView::Describe(TypeBuilder<HealthBarView>& type)
{
    type.Field("_healthBarFill", &HealthBarView::_healthBarFill)
        .Field("_isHideBar", &HealthBarView::_isHideBar)
        .Field("_hideElements", &HealthBarView::_hideElements);
}

void HealthBarView::OnEnable()
{
    HealthView::OnEnable();
    UpdateHealthBar();
    // Puts the elements in line with a flag that was set before enabling; a clear flag leaves them
    // as they are.
    if (_isHideBar)
        SetHidden(true);
}

void HealthBarView::OnHealthChangedHandler()
{
    UpdateHealthBar();
    // The elements are switched only when this answer flips: the first wound from 100 to 80 shows
    // them, further wounds change just the fill, and healing back to 100 hides them.
    const bool isFull = _healthAttribute->Value() >= _healthAttribute->MaxValue();
    if (isFull != _isHideBar)
        SetHidden(isFull);
}

void HealthBarView::UpdateHealthBar()
{
    const float maximum = _healthAttribute->MaxValue();
    // A maximum of zero gives an empty bar instead of a division by zero.
    _healthBarFill->SetFillAmount(maximum > 0 ? _healthAttribute->Value() / maximum : 0);
}

void HealthBarView::SetHidden(bool isHidden)
{
    _isHideBar = isHidden;
    for (const Ref<GameObject>& element : _hideElements)
        element->SetActive(!isHidden);
}

void SlimeHealthMoveController::Describe(TypeBuilder<SlimeHealthMoveController>& type)
{
    type.Field("_parentObject", &SlimeHealthMoveController::_parentObject)
        .Field("_moveAnimator", &SlimeHealthMoveController::_moveAnimator);
}

void SlimeHealthMoveController::LateUpdate()
{
    // The heading becomes a point on the unit circle: a yaw of 0 gives X 0, Y 1, and 90 degrees
    // gives X 1, Y 0. This avoids the jump that a raw angle makes between 360 and 0.
    const float yaw = _parentObject->EulerAngles().y * kDegToRad;
    _moveAnimator->SetFloat("X", std::sin(yaw));
    _moveAnimator->SetFloat("Y", std::cos(yaw));
}

} // namespace game
