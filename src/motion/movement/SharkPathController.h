#pragma once

#include "engine/Core.h"

namespace game {

/// Where sharks surface, dive, surface and so on. The points must lie on the path that they swim, and an odd number
/// leaves them surfaced at its end. Unless points are listed, they are this object's children.
class SharkPathController : public Component {
public:
    static void Describe(TypeBuilder<SharkPathController>& type);

    const std::vector<Ref<Transform>>& Points() const { return _points; }

private:
    void Awake() override;

    std::vector<Ref<Transform>> _points;
};

} // namespace game
