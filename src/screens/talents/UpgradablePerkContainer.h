/*
 * Declares a talent slot that its owner drives from outside. The owner calls SetIndex once,
 * Initialize whenever the talent changes and SetIsReached when progress does, and listens to
 * OnContainerClicked.
 */
#pragma once

#include "interface/pointer/InputData.h"
#include "interface/views/DataContainers.h"

namespace engine {
class Image;
class ParticleSystem;
class Sprite;
class Text;
} // namespace engine

namespace game {

class IAttributable;
class IData;
class TalentsManager;

/// One talent on the path: its picture, the step at which it stands and a tick once it is reached.
class UpgradablePerkContainer : public BaseDataContainer {
public:
    static void Describe(TypeBuilder<UpgradablePerkContainer>& type);
    // Sets how many slots are spawned, the size of the controller's data array and the length of
    // the step sequence requested in Initialize.
    static constexpr int kSlotCount = 4;

    void Construct(TalentsManager& talentsManager);

    // Passes the slot itself, so one handler can serve all slots and read their data and level.
    Event<UpgradablePerkContainer&> OnContainerClicked;

    int Level() const { return _level; }
    void SetIndex(std::size_t index) { _index = index; }
    void Initialize(Ref<IData> data) override;
    void SetIsReached(bool value, bool withFVX);
    void PointerClick(const InputData& data) override;

private:
    void Awake() override;
    static bool NeedToDisable(Ref<IAttributable> talent);
    void SetObjectsOnEmptyDataActive(bool isActive);
    void SetMainItemsEnabled(bool isEnabled);

    std::shared_ptr<Sprite> _claimedSprite;
    std::shared_ptr<Sprite> _defaultSprite;
    Ref<Image> _backGround;
    Ref<Text> _amountLabel;
    Ref<GameObject> _tickImage;
    Ref<ParticleSystem> _upgradeVfx;
    std::vector<Ref<GameObject>> _toDeactivateOnEmptyData;
    Ref<Image> _lineImage;
    std::size_t _index = 0;
    // Stays 0 until the first Initialize.
    int _level = 0;
    TalentsManager* _talentsManager = nullptr;
};

} // namespace game
