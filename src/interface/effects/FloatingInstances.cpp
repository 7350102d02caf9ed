/*
 * Registers the picture and text instances and binds their private references to field names; the
 * getters hand these references out as they stand.
 */
#include "interface/effects/FloatingInstances.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

REGISTER_TYPES(ImageInstance, TextInstance);

void ImageInstance::Describe(TypeBuilder<ImageInstance>& type)
{
    type.Field("_image", &ImageInstance::_image);
}

void TextInstance::Describe(TypeBuilder<TextInstance>& type)
{
    type.Field("_text", &TextInstance::_text).Field("_canvasGroup", &TextInstance::_canvasGroup);
}

} // namespace game
