#pragma once

#include "interface/elements/UiElement.h"

namespace engine {
class ClipPlayer;
class ParticleSystem;
class Text;
} // namespace engine

namespace game {

class TalentsManager;
class UpgradeManager;

/// Base of the widgets that answer whenever one upgrade rises while they are on show.
class UpgradeDisplay : public UiElement {
public:
    static void Describe(TypeBuilder<UpgradeDisplay>& type);
    void Construct(UpgradeManager& upgradeManager);

protected:
    virtual void UpdateState() = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnLevelUpraded(const std::string& id);

    std::string _key;
    UpgradeManager* _upgradeManager = nullptr;
};

/// Shows an upgrade's level.
class UpgradeLevelDisplay : public UpgradeDisplay {
public:
    static void Describe(TypeBuilder<UpgradeLevelDisplay>& type);

private:
    void OnEnable() override;
    void UpdateState() override;

    Ref<Text> _amountText;
    std::string _prefix = "level";
};

/// Shows what the steps of the talent path make of a base damage, and what the next step adds.
class DamageDisplay : public UpgradeDisplay {
public:
    static void Describe(TypeBuilder<DamageDisplay>& type);
    void Construct(TalentsManager& talentsManager);

private:
    void OnEnable() override;
    void UpdateState() override;

    Ref<Text> _amountText;
    int _baseDamage = 100;
    TalentsManager* _talentsManager = nullptr;
};

/// Celebrates a purchase, and its own first appearance.
class UpgradeFVXDisplay : public UpgradeDisplay {
public:
    static void Describe(TypeBuilder<UpgradeFVXDisplay>& type);

private:
    void Start() override { UpdateState(); }
    void UpdateState() override;

    Ref<ParticleSystem> _particleSystem;
    Ref<ClipPlayer> _animation;
};

} // namespace game
