#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Takes what a pop-up stands in front of out of sight while the pop-up is shown, so that nothing of it, such as a
/// badge at its edge, peeks out beside the pop-up and seems to belong to it.
class ConcealWhileShown : public Component {
public:
    static void Describe(TypeBuilder<ConcealWhileShown>& type);

private:
    void OnEnable() override { Show(false); }
    void OnDisable() override { Show(true); }
    void Show(bool isShown);

    std::vector<Ref<GameObject>> _concealed;
};

} // namespace game
