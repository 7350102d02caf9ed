#pragma once

#include "engine/core/Event.h"

namespace game {

/// One of a group in which one at a time is selected.
class ISelectable : public virtual Object {
public:
    Event<ISelectable&> OnSelected;
    Event<ISelectable&> OnDeselected;

    /// Whether it starts as the selected one of its group.
    virtual bool IsSelected() const = 0;
    virtual void Select() = 0;
    virtual void Deselect() = 0;
};

} // namespace game
