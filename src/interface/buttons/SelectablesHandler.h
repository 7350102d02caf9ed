#pragma once

#include "engine/scene/Component.h"
#include "interface/buttons/ISelectable.h"

namespace game {

/// Deselects the previous member of a group whenever one is selected.
class SelectablesHandler : public Component {
public:
    static void Describe(TypeBuilder<SelectablesHandler>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnSelectedHandler(ISelectable& element);

    std::vector<Ref<ISelectable>> _selectables;
    Ref<ISelectable> _currentSelectable;
};

} // namespace game
