#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace engine {

/// A component that only makes sense on a rectangle.
class InterfaceComponent : public Component {
public:
    RectTransform& GetRectTransform() const { return RectOf(*this); }

protected:
    /// For setters of whatever decides sizes or places.
    template <class T>
    void SetLayoutValue(T& field, const T& value)
    {
        field = value;
        MarkLayoutDirty();
    }

    void MarkLayoutDirty() const;
};

} // namespace engine
