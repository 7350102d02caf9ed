#pragma once

#include "engine/tween/Tween.h"
#include "interface/elements/UiElement.h"

namespace engine {
class Image;
class Sprite;
class Text;
} // namespace engine

namespace game {

class CasesManager;
class InventoriesManager;

/// One case of the road. It glows and shakes while it can be opened, and a tap opens it.
class CaseView : public UiElement {
public:
    static void Describe(TypeBuilder<CaseView>& type);
    void Construct(CasesManager& casesManager, InventoriesManager& inventoriesManager);

    using UiElement::Initialize;
    void Initialize(int level, bool available, bool isOpened);
    void EnableGlow(bool value, std::optional<bool> isMaskable = {});
    void StartShakeLoop();
    Async<> Open();
    bool IsAnimationRun() const { return _isAnimationRun; }

    void PointerClick(const InputData& data) override;

    /// Raised once the opening has been shown to its end.
    Event<CaseView&> OnCaseOpened;

private:
    void OnDisable() override;
    void StopShaking();
    Async<> Spill(std::string itemId);

    Ref<Image> _glowEffect;
    Ref<Image> _chestImage;
    Ref<Text> _levelText;
    std::shared_ptr<Sprite> _closed;
    std::shared_ptr<Sprite> _opened;
    float _animationDuration = 0.4f;
    int _level = 0;
    bool _isAnimationRun = false;
    bool _isAvailable = false;
    CasesManager* _casesManager = nullptr;
    InventoriesManager* _inventoriesManager = nullptr;
    Tween _shakeTween;
};

} // namespace game
