#pragma once

#include "engine/Core.h"
#include "engine/math/Color.h"
#include "engine/tween/Tween.h"

namespace engine {
class Animator;
class Image;
class Text;
struct TextStyle;
} // namespace engine

namespace game {

class AttackData;
class HealthAttribute;
class SimpleDamageReceiver;
class Unit;

/// Base of the views that follow a unit's health while they are enabled.
class HealthView : public Component {
public:
    static void Describe(TypeBuilder<HealthView>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnHealthChangedHandler() = 0;

    Ref<HealthAttribute> _healthAttribute;

private:
    Ref<Unit> _unit;
};

/// Health as a number that bumps when it changes and flares up under a rage hit.
class HealthAttributeView : public HealthView {
public:
    static void Describe(TypeBuilder<HealthAttributeView>& type);

    /// Rounded up below a thousand, and like "1.2k" from there on.
    static std::string FormatHealthValue(float value);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnHealthChangedHandler() override { UpdateText(); }
    void OnDamageReceivedHandler(Ref<AttackData> attackData);
    void UpdateText();
    void Bump();
    Tween Swell(float from, float to, float fromAlpha, float toAlpha);

    Ref<Text> _healthText;
    bool _showMaxHealth = false;
    std::shared_ptr<TextStyle> _rageMaterial;
    Ref<SimpleDamageReceiver> _damageReceiver;
    std::shared_ptr<TextStyle> _defaultMaterial;
    Color _baseColor;
    Tween _sequence;
};

/// Health as a bar, which can stay out of sight while the unit is unhurt.
class HealthBarView : public HealthView {
public:
    static void Describe(TypeBuilder<HealthBarView>& type);

private:
    void OnEnable() override;
    void OnHealthChangedHandler() override;
    void UpdateHealthBar();
    void SetHidden(bool isHidden);

    Ref<Image> _healthBarFill;
    bool _isHideBar = false;
    std::vector<Ref<GameObject>> _hideElements;
};

/// Tells an animator which way a unit heads, so that its health can keep clear of its body.
class SlimeHealthMoveController : public Component {
public:
    static void Describe(TypeBuilder<SlimeHealthMoveController>& type);

private:
    void LateUpdate() override;

    Ref<Transform> _parentObject;
    Ref<Animator> _moveAnimator;
};

} // namespace game
