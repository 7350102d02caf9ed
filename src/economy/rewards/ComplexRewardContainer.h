#pragma once

#include "interface/views/DataContainers.h"

namespace game {

/// Shows a list of rewards, one to a view, and hides the views that are left over.
class ComplexRewardContainer : public BaseDataContainer {
public:
    void Initialize(Ref<IData> data) override;
};

} // namespace game
