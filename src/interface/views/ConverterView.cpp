/*
 * Converts the record to the configured type, then lets the base container store it and pass it to
 * the child views.
 */
#include "interface/views/ConverterView.h"

#include "frame/converters/ConvertersManager.h"

namespace game {

REGISTER_TYPES(ConverterView);

void ConverterView::Describe(TypeBuilder<ConverterView>& type)
{
    type.Field("_expectedType", &ConverterView::_expectedType);
}

void ConverterView::Construct(ConvertersManager& convertersManager)
{
    _convertersManager = &convertersManager;
}

void ConverterView::Initialize(Ref<IData> data)
{
    // Checked first because the type is dereferenced below.
    if (!_expectedType)
        throw Error("A converter view needs an expected type");
    // LastData therefore returns the converted record, not the one passed in.
    BaseDataContainer::Initialize(_convertersManager->Convert(data, *_expectedType));
}

} // namespace game
