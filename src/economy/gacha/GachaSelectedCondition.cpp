/*
 * Answers whether one card has been picked by scanning the manager's current pool, and listens to
 * OnGachaSelected so that the base class checks again after a pick. Construct must supply the
 * manager first, because Initialize, IsSatisfying and Satisfy all dereference it.
 */
#include "economy/gacha/GachaSelectedCondition.h"

#include "economy/gacha/GachaManager.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

REGISTER_SAVED_TYPES("Implementations.Conditions", GachaSelectedCondition);

void GachaSelectedCondition::Describe(TypeBuilder<GachaSelectedCondition>& type)
{
    type.Saved("_gachaId", &GachaSelectedCondition::_gachaId).Shorthand("_gachaId");
}

GachaSelectedCondition::GachaSelectedCondition(std::string gachaId, bool isRepeatable) : _gachaId(std::move(gachaId))
{
    // Set in the body because an inherited member cannot stand in this class's initializer list.
    _isRepeatable = isRepeatable;
}

bool GachaSelectedCondition::IsSatisfying() const
{
    // An empty pool or an id that is not in it gives false.
    return std::ranges::any_of(_gachaManager->GetGacha().GachaInfos(),
                               [this](const auto& info) { return info->Id() == _gachaId && info->IsSelected(); });
}

void GachaSelectedCondition::Initialize()
{
    // Every battle initialises it anew, and one subscription is enough.
    _gachaManager->OnGachaSelected.UnsubscribeAll(this);
    Condition::Initialize();
    CheckSatisfying();
    if (!_wasSatisfied && !IsSatisfying())
        _gachaManager->OnGachaSelected.Subscribe(this, &GachaSelectedCondition::CheckSatisfying);
}

std::shared_ptr<Condition> GachaSelectedCondition::CopyInstance() const
{
    const auto copy = CopyFlags<GachaSelectedCondition>();
    copy->_gachaId = _gachaId;
    return copy;
}

void GachaSelectedCondition::Satisfy()
{
    Condition::Satisfy();
    // A repeatable condition stays subscribed, so later picks are still checked.
    if (!_isRepeatable)
        _gachaManager->OnGachaSelected.UnsubscribeAll(this);
}

} // namespace game
