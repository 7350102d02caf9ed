/*
 * Remembers the selected member of a group; when another raises `OnSelected`, the remembered one
 * is deselected and the newcomer takes its place. If no member starts as selected, the first
 * selection has nothing to deselect.
 */
#include "interface/buttons/SelectablesHandler.h"

namespace game {

REGISTER_TYPES(SelectablesHandler);

void SelectablesHandler::Describe(TypeBuilder<SelectablesHandler>& type)
{
    type.Field("_selectables", &SelectablesHandler::_selectables);
}

void SelectablesHandler::OnEnable()
{
    for (const Ref<ISelectable>& selectable : _selectables) {
        // If several members start as selected, the last in the list is remembered.
        if (selectable->IsSelected())
            _currentSelectable = selectable;
        selectable->OnSelected.Subscribe(this, &SelectablesHandler::OnSelectedHandler);
    }
}

void SelectablesHandler::OnDisable()
{
    for (const Ref<ISelectable>& selectable : _selectables) {
        if (selectable)
            selectable->OnSelected.UnsubscribeAll(this);
    }
}

void SelectablesHandler::OnSelectedHandler(ISelectable& element)
{
    if (_currentSelectable)
        _currentSelectable->Deselect();
    _currentSelectable = &element;
}

} // namespace game
