#pragma once

#include "frame/assets/AssetContracts.h"
#include "interface/behaviours/StepBehaviour.h"
#include "interface/views/DataContainers.h"
#include "presentation/cameras/ObjectPreviewContainer.h"

namespace engine {
class RawImage;
class RectTransform;
} // namespace engine

namespace game {

class AssetsManager;
class CaseInstance;
class CaseRewardStatus;
class CasesFactory;
class FactoriesManager;

/// Puts the bought case on a small stage, and waits until it has landed.
class SpawnCaseBehaviour : public TimedBehaviour {
public:
    static void Describe(TypeBuilder<SpawnCaseBehaviour>& type);
    void Construct(FactoriesManager& factoriesManager, AssetsManager& assetsManager);

    void Initialize(Ref<IData> data) override;

private:
    Async<> Run() override;
    void Stop() override;

    Ref<Transform> _spawnpoint;
    Ref<RawImage> _renderImage;
    std::shared_ptr<AddressableInstantiateContract<ObjectPreviewContainer>> _previewContainerContract;
    AssetsManager* _assetsManager = nullptr;
    Ref<CasesFactory> _casesFactory;
    std::shared_ptr<CaseRewardStatus> _caseRewardData;
    Ref<CaseInstance> _caseInstance;
    bool _isSpawned = false;
};

/// Opens the case that is published as "Case Preview", and waits until it is open.
class OpenCaseBehaviour : public TimedBehaviour {
public:
    void Construct(DataManager& dataManager);

private:
    Async<> Run() override;
    void Stop() override;

    Ref<CaseInstance> _casePreview;
    bool _isOpened = false;
};

/// Lays out a card for each kind of item that the case dropped.
class ShowRewardsBehaviour : public IBehaviour {
public:
    static void Describe(TypeBuilder<ShowRewardsBehaviour>& type);
    void Construct(AssetsManager& assetsManager) { _assetsManager = &assetsManager; }

    bool IsExecuted() const override { return _isExecuted; }
    void Initialize(Ref<IData> data) override;
    Async<> Execute() override;
    void Interrupt() override { Execute().Forget(); }

private:
    Ref<RectTransform> _cardViewContext;
    std::shared_ptr<AddressableInstantiateContract<BaseDataContainer>> _baseDataContainerContract;
    AssetsManager* _assetsManager = nullptr;
    std::shared_ptr<CaseRewardStatus> _caseRewardData;
    bool _isExecuted = false;
};

} // namespace game
