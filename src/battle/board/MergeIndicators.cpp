/*
 * Shows a loaded object at a unit while a given marker attribute sits under its effects tag.
 * Adding the marker starts an asynchronous load, and removing it hides the object; the two
 * subclasses differ in the marker and in the fields they describe.
 */
#include "battle/board/MergeIndicators.h"

#include "battle/units/UnitAttributes.h"
#include "frame/assets/AssetsManager.h"

namespace game {

REGISTER_TYPES(MergeIndicatorHandler, MergeAvailableAttributeHandler, MergingAttributeHandler);

void MergeIndicatorHandler::Construct(AssetsManager& assetsManager)
{
    _assetsManager = &assetsManager;
}

void MergeIndicatorHandler::HandleAttributeAdding(Tag tag, IAttribute& attribute)
{
    // A marker added again during a load starts no second one, since the pending load checks the
    // marker when it arrives.
    if (!_isSpawning && IsMarker(tag, attribute))
        ShowIndicator().Forget();
}

void MergeIndicatorHandler::HandleAttributeRemoving(Tag tag, IAttribute& attribute)
{
    if (_mergeObject && IsMarker(tag, attribute))
        _mergeObject->SetActive(false);
}

bool MergeIndicatorHandler::IsMarker(Tag tag, const IAttribute& attribute) const
{
    return tag.Is<EffectsTag>() && _marker->Equals(attribute);
}

Async<> MergeIndicatorHandler::ShowIndicator()
{
    _assetsManager->EnqueueContract(_contract);
    _isSpawning = true;
    const Finally arrive(this, [this] { _isSpawning = false; });
    _mergeObject = co_await _assetsManager->GetAsset<GameObject>(_contract);

    // The marker may have gone while the asset was loading, when HandleAttributeRemoving had no
    // new object to hide. Checking again here keeps a late arrival from staying on show.
    if (_attributable->ContainAttribute(EffectsTag(), *_marker))
        _mergeObject->GetTransform()->SetPosition((_targetPosition ? _targetPosition : GetTransform())->Position());
    else
        _mergeObject->SetActive(false);
}

void MergeAvailableAttributeHandler::Describe(TypeBuilder<MergeAvailableAttributeHandler>& type)
{
    type.Field("_targetPosition", &MergeAvailableAttributeHandler::_targetPosition)
        .Field("_indicatorContract", &MergeAvailableAttributeHandler::_contract);
}

MergeAvailableAttributeHandler::MergeAvailableAttributeHandler()
    : MergeIndicatorHandler(Make<MergeAvailableAttribute>())
{}

void MergingAttributeHandler::Describe(TypeBuilder<MergingAttributeHandler>& type)
{
    type.Field("_particleContract", &MergingAttributeHandler::_contract);
}

MergingAttributeHandler::MergingAttributeHandler() : MergeIndicatorHandler(Make<MergingAttribute>()) {}

} // namespace game
