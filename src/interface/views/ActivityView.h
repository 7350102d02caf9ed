#pragma once

#include "interface/views/AbstractDataView.h"

namespace game {

/// Shows some objects while there is a record and others while there is none.
class ActivityView : public AbstractDataView {
public:
    static void Describe(TypeBuilder<ActivityView>& type);

    void Initialize(Ref<IData> data) override;

private:
    std::vector<Ref<GameObject>> _objectsToActivate;
    std::vector<Ref<GameObject>> _objectsToDeactivate;
};

} // namespace game
