#pragma once

#include "frame/assets/AssetContracts.h"
#include "interface/elements/UiElement.h"
#include "presentation/cameras/ObjectPreviewContainer.h"

namespace engine {
class RawImage;
}

namespace game {

class AssetsManager;

/// Sets up a small stage while it is shown, and shows what the stage's camera sees.
class PreviewSpawner : public UiElement {
public:
    static void Describe(TypeBuilder<PreviewSpawner>& type);
    void Construct(AssetsManager& assetsManager) { _assetsManager = &assetsManager; }

private:
    void OnEnable() override { Spawn(EnabledToken()).Forget(); }
    void OnDisable() override;
    Async<> Spawn(CancellationToken token);

    Ref<RawImage> _renderImage;
    std::shared_ptr<AddressableInstantiateContract<ObjectPreviewContainer>> _previewContainerContract;
    AssetsManager* _assetsManager = nullptr;
    Ref<ObjectPreviewContainer> _previewContainer;
};

} // namespace game
