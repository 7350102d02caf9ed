/*
 * Loads a preview container when the element is enabled, detaches it from its parent and puts its
 * render texture on the image; disabling releases it.
 */
#include "presentation/previews/PreviewSpawner.h"

#include "engine/Core.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "frame/assets/AssetsManager.h"

namespace game {

REGISTER_TYPES(PreviewSpawner);

void PreviewSpawner::Describe(TypeBuilder<PreviewSpawner>& type)
{
    type.Field("_renderImage", &PreviewSpawner::_renderImage)
        .Field("_previewContainerContract", &PreviewSpawner::_previewContainerContract);
}

void PreviewSpawner::OnDisable()
{
    UiElement::OnDisable();
    // Clearing the field as it is read leaves a second disable nothing to release.
    if (const Ref<ObjectPreviewContainer> container = std::exchange(_previewContainer, nullptr))
        container->Release();
}

Async<> PreviewSpawner::Spawn(CancellationToken token)
{
    _assetsManager->EnqueueContract(_previewContainerContract);
    const auto container = co_await _assetsManager->GetAsset<ObjectPreviewContainer>(_previewContainerContract);
    // The element may have been disabled during the wait. OnDisable found no container then, so it
    // has to be released here.
    if (token.IsCancelled()) {
        container->Release();
        co_return;
    }
    _previewContainer = container;
    container->GetTransform()->SetParent(nullptr, Keep::LocalPose);
    _renderImage->SetTexture(container->GetRenderTexture());
}

} // namespace game
