/*
 * Registers the text style as a reflected type and lists its colours and lengths by name, so that
 * generic code can reach them.
 */
#include "engine/ui/text/TextStyle.h"

#include "engine/reflect/TypeBuilder.h"

namespace engine {

REGISTER_TYPES(TextStyle);

void TextStyle::Describe(TypeBuilder<TextStyle>& type)
{
    type.Field("topColor", &TextStyle::topColor)
        .Field("bottomColor", &TextStyle::bottomColor)
        .Field("outlineColor", &TextStyle::outlineColor)
        .Field("outline", &TextStyle::outline)
        .Field("shadow", &TextStyle::shadow)
        .Field("weight", &TextStyle::weight);
}

} // namespace engine
