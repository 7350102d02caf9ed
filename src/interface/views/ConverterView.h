#pragma once

#include "interface/views/DataContainers.h"

namespace game {

class ConvertersManager;

/// Hands its child views the record as another kind: a reward as the item it grants, an item as its static data.
class ConverterView : public BaseDataContainer {
public:
    static void Describe(TypeBuilder<ConverterView>& type);
    void Construct(ConvertersManager& convertersManager);

    void Initialize(Ref<IData> data) override;

private:
    const Type* _expectedType = nullptr;
    ConvertersManager* _convertersManager = nullptr;
};

} // namespace game
