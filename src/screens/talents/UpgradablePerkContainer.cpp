/*
 * Draws one slot of the talent path from the data it is given. Initialize decides by the talent's
 * id whether the slot shows content or stays blank, then looks up the level for its label.
 * SetIsReached changes the tick and background independently of that data, so the owner has to
 * reset them when the slot gets another talent.
 */
#include "screens/talents/UpgradablePerkContainer.h"

#include "attributes/bag/AttributableIds.h"
#include "attributes/bag/IAttributable.h"
#include "economy/talents/TalentsManager.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/Constants.h"
#include "frame/data/IData.h"

namespace game {

REGISTER_TYPES(UpgradablePerkContainer);

void UpgradablePerkContainer::Describe(TypeBuilder<UpgradablePerkContainer>& type)
{
    type.Field("_claimedSprite", &UpgradablePerkContainer::_claimedSprite)
        .Field("_defaultSprite", &UpgradablePerkContainer::_defaultSprite)
        .Field("_backGround", &UpgradablePerkContainer::_backGround)
        .Field("_amountLabel", &UpgradablePerkContainer::_amountLabel)
        .Field("tickImage", &UpgradablePerkContainer::_tickImage)
        .Field("upgradeVfx", &UpgradablePerkContainer::_upgradeVfx)
        .Field("toDeactivateOnEmptyData", &UpgradablePerkContainer::_toDeactivateOnEmptyData);
}

void UpgradablePerkContainer::Construct(TalentsManager& talentsManager)
{
    _talentsManager = &talentsManager;
}

// The data must be attributable, as its id is read without a null test. SetIndex and Awake must
// have run before, because the level depends on _index and the line image is switched here.
void UpgradablePerkContainer::Initialize(Ref<IData> data)
{
    const bool isTalent = !NeedToDisable(Cast<IAttributable>(data));
    SetObjectsOnEmptyDataActive(isTalent);
    SetMainItemsEnabled(isTalent);
    BaseDataContainer::Initialize(data);

    const std::vector<int> steps = _talentsManager->GetStepsSequence(kSlotCount);
    // With steps {3, 6, 10}, index 1 gives level 6, while index 3 lies past the end and gets
    // MaxStep instead.
    _level = _index < steps.size() ? steps[_index] : _talentsManager->MaxStep();
    _amountLabel->SetText(std::to_string(_level));
}

void UpgradablePerkContainer::SetIsReached(bool value, bool withFVX)
{
    _tickImage->SetActive(value);
    _backGround->SetSprite(value ? _claimedSprite : _defaultSprite);
    // A reset may pass withFVX as true, since particles play only together with a true value.
    if (value && withFVX)
        _upgradeVfx->Play();
}

void UpgradablePerkContainer::PointerClick(const InputData& data)
{
    BaseDataContainer::PointerClick(data);
    OnContainerClicked.Raise(*this);
}

void UpgradablePerkContainer::Awake()
{
    _lineImage = GetComponent<Image>();
}

bool UpgradablePerkContainer::NeedToDisable(Ref<IAttributable> talent)
{
    return IdOf(*talent) == Constants::EmptyTalentId;
}

void UpgradablePerkContainer::SetObjectsOnEmptyDataActive(bool isActive)
{
    for (const Ref<GameObject>& object : _toDeactivateOnEmptyData)
        object->SetActive(isActive);
}

void UpgradablePerkContainer::SetMainItemsEnabled(bool isEnabled)
{
    // Switches off the components and not their objects; the line image sits on the slot's own
    // object, which stays active.
    _amountLabel->SetEnabled(isEnabled);
    _lineImage->SetEnabled(isEnabled);
}

} // namespace game
