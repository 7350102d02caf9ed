#pragma once

#include "interface/views/DataContainers.h"

namespace engine {
class RectTransform;
class VerticalLayout;
} // namespace engine

namespace game {

class Button;
class FadeInEffect;
class GachaInfo;
class GachaManager;

/// The slot of one offered card. It is given a pool entry and hands the entry's card to its views.
/// All its times are real seconds, since the battle stands still.
class GachaContainer : public BaseDataContainer {
public:
    static void Describe(TypeBuilder<GachaContainer>& type);
    void Construct(GachaManager& gachaManager) { _gachaManager = &gachaManager; }

    void Initialize(Ref<IData> data) override;
    virtual Async<> ProcessAppearance(int queueNumber);
    virtual Async<> ProcessDisappearance();

    Event<Ref<GachaInfo>> OnApplyClick;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnApplyClickHandler();

    Ref<Button> _applyButton;
    Ref<FadeInEffect> _fadeEffect;
    float _appearanceDelay = 0;
    float _queueDelay = 0;
    float _queueCloseDelay = 0;
    GachaManager* _gachaManager = nullptr;
};

/// A slot whose card flies out of the mimic to its place.
class MimicGachaContainer : public GachaContainer {
public:
    static void Describe(TypeBuilder<MimicGachaContainer>& type);

    Async<> ProcessAppearance(int queueNumber) override;

private:
    void OnEnable() override;
    Async<> FindPlace();

    Ref<VerticalLayout> _verticalLayoutGroup;
    Ref<RectTransform> _spawnTransform;
    Ref<RectTransform> _rectTransform;
    float _moveDuration = 0;
    Vector2 _savedPosition;
};

} // namespace game
