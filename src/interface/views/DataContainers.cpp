/*
 * Passes one record to a list of child views, and keeps the filled state of small cards and the
 * content of slots.
 */
#include "interface/views/DataContainers.h"

namespace game {

REGISTER_TYPES(AbstractDataView, BaseDataContainer, MiniatureCardContainer, DataContainerSlot);

void BaseDataContainer::Describe(TypeBuilder<BaseDataContainer>& type)
{
    type.Field("_views", &BaseDataContainer::_views);
}

void BaseDataContainer::Initialize(Ref<IData> data)
{
    // Stored before the children see it, so a record made only for showing is already kept alive.
    SetLastData(data);
    for (const Ref<AbstractDataView>& view : _views)
        view->Initialize(data);
}

void MiniatureCardContainer::Describe(TypeBuilder<MiniatureCardContainer>& type)
{
    type.Field("_content", &MiniatureCardContainer::_content).Field("_isSet", &MiniatureCardContainer::_isSet);
}

void MiniatureCardContainer::Fill(bool isSet)
{
    // Switches only the content object; the card's own object stays as it is.
    _content->SetActive(isSet);
    _isSet = isSet;
}

void DataContainerSlot::Describe(TypeBuilder<DataContainerSlot>& type)
{
    type.Field("_containedView", &DataContainerSlot::_containedView);
}

} // namespace game
