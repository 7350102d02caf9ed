#pragma once

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"

namespace engine {

template <class T>
class TypeBuilder;

/// The finish of lettering, shared by many texts: the font's material. Lengths are in ems, and together they should
/// stay under 0.25.
struct TextStyle : Asset {
    static void Describe(TypeBuilder<TextStyle>& type);

    /// Multiply the text's colour at the top and at the foot of a capital.
    Color topColor = Color::White();
    Color bottomColor = Color::White();
    Color outlineColor = Color::Black();
    float outline = 0;
    /// How far a copy of the outline drops below the letters.
    float shadow = 0;
    /// Thickens the strokes, which also rounds their corners.
    float weight = 0;
};

} // namespace engine
