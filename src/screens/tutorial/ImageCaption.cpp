#include "engine/Core.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace game {

/// Fades the lettering on a picture together with that picture's colour.
class ImageCaption : public Component {
public:
    static void Describe(TypeBuilder<ImageCaption>& type)
    {
        type.Field("_image", &ImageCaption::_image).Field("_caption", &ImageCaption::_caption);
    }

private:
    void LateUpdate() override { _caption->SetAlpha(_image->GetColor().a); }

    Ref<Image> _image;
    Ref<CanvasGroup> _caption;
};

REGISTER_TYPES(ImageCaption);

} // namespace game
