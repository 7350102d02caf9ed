#pragma once

#include "engine/math/Color.h"
#include "engine/ui/InterfaceComponent.h"

namespace engine {

class Painter;

/// Whatever a rectangle shows. An object has at most one; it is drawn behind the object's children.
class Graphic : public InterfaceComponent {
public:
    static void Describe(TypeBuilder<Graphic>& type);

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    /// When off, presses pass through it.
    bool IsRaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool isTarget) { _raycastTarget = isTarget; }
    /// Where it takes presses, which may reach beyond its rectangle.
    Rect PressArea() const;

    /// The size it would like from a layout, if it has a wish. A height is asked for once the width is settled.
    virtual std::optional<float> PreferredSize(Axis) const { return std::nullopt; }
    virtual void Draw(Painter& painter) = 0;

protected:
    /// A subclass that overrides this must call it.
    void Awake() override;

private:
    Color _color = Color::White();
    bool _raycastTarget = true;
    float _pressMargin = 0;
};

} // namespace engine
