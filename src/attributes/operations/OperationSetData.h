#pragma once

#include "attributes/operations/OperationData.h"
#include "engine/assets/Asset.h"

namespace game {

/// The operations of one upgrade, passive or status. Its id is the asset's name unless content gives another.
class OperationSetData : public Asset {
public:
    static void Describe(TypeBuilder<OperationSetData>& type);

    OperationSetData() = default;
    OperationSetData(std::string id, SelectionBehavior selectionBehavior, std::vector<OperationData> operationDatas);

    const std::string& Id() const { return _id.empty() ? Name() : _id; }
    void SetId() { _id = Name(); }
    SelectionBehavior GetSelectionBehavior() const { return _selectionBehavior; }
    const std::vector<OperationData>& OperationDatas() const { return _operationDatas; }

private:
    std::string _id;
    SelectionBehavior _selectionBehavior = SelectionBehavior::Add;
    std::vector<OperationData> _operationDatas;
};

} // namespace game
