/*
 * Draws one quad over the whole local rectangle, tinted with the graphic's colour, with the UV
 * rectangle choosing the part of the texture shown.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/Texture.h"
#include "engine/ui/draw/Painter.h"

namespace engine {

REGISTER_TYPES(RawImage);

void RawImage::Describe(TypeBuilder<RawImage>& type)
{
    type.Field("_texture", &RawImage::_texture).Field("_uvRect", &RawImage::_uvRect);
}

void RawImage::Draw(Painter& painter)
{
    if (_texture)
        painter.AddQuad(GetRectTransform().LocalRect(), {_texture.get(), _uvRect}, Shading::Picture(), GetColor());
}

} // namespace engine
