#pragma once

#include "engine/Core.h"

namespace game {

/// The points, at least two, that enemies walk from the top of the field to the yard.
class MovementPath : public Component {
public:
    static void Describe(TypeBuilder<MovementPath>& type);

    int PathId() const { return _pathId; }
    const std::vector<Ref<Transform>>& PathPoints() const { return _pathPoints; }

private:
    int _pathId = 0;
    std::vector<Ref<Transform>> _pathPoints;
};

} // namespace game
