#pragma once

#include "engine/scene/Component.h"

namespace engine {
class GridLayout;
class RectTransform;
class VerticalLayout;
} // namespace engine

namespace game {

/// Makes a grid long enough for a number of cells.
class GridLayoutSizeFitter : public Component {
public:
    static void Describe(TypeBuilder<GridLayoutSizeFitter>& type);

    void FitToContent(int elementsCount);

private:
    Ref<GridLayout> _gridLayout;
    Ref<RectTransform> _gridTransform;
};

/// Makes a column as tall as all the active rectangles under it, at any depth.
class VerticalLayoutSizeFitter : public Component {
public:
    static void Describe(TypeBuilder<VerticalLayoutSizeFitter>& type);

    void FitToContent();

private:
    Ref<VerticalLayout> _layoutGroup;
    Ref<RectTransform> _layoutTransform;
};

} // namespace game
