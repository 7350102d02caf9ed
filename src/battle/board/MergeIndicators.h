#pragma once

#include "attributes/handlers/AttributeHandler.h"
#include "frame/assets/AssetContracts.h"

namespace game {

class AssetsManager;

/// Shows an indicator at a turret for as long as it carries a marker.
class MergeIndicatorHandler : public AttributeHandler {
public:
    void Construct(AssetsManager& assetsManager);

protected:
    explicit MergeIndicatorHandler(std::shared_ptr<IAttribute> marker) : _marker(std::move(marker)) {}

    std::shared_ptr<AddressableInstantiateContract<GameObject>> _contract;
    Ref<Transform> _targetPosition; // the handler's own when not set

private:
    void HandleAttributeAdding(Tag tag, IAttribute& attribute) override;
    void HandleAttributeRemoving(Tag tag, IAttribute& attribute) override;
    bool IsMarker(Tag tag, const IAttribute& attribute) const;
    Async<> ShowIndicator();

    std::shared_ptr<IAttribute> _marker;
    Ref<AssetsManager> _assetsManager;
    Ref<GameObject> _mergeObject;
    bool _isSpawning = false;
};

/// Points out a turret that the carried one could merge into.
class MergeAvailableAttributeHandler : public MergeIndicatorHandler {
public:
    static void Describe(TypeBuilder<MergeAvailableAttributeHandler>& type);
    MergeAvailableAttributeHandler();
};

/// Lights up the turret that the carried one is about to merge into.
class MergingAttributeHandler : public MergeIndicatorHandler {
public:
    static void Describe(TypeBuilder<MergingAttributeHandler>& type);
    MergingAttributeHandler();
};

} // namespace game
