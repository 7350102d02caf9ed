#pragma once

#include "engine/Core.h"

namespace game {

class Unit;

/// Makes a pooled enemy forget its path before its next life.
class MovePathHandler : public Component {
public:
    static void Describe(TypeBuilder<MovePathHandler>& type);

private:
    void OnDisable() override;

    Ref<Unit> _unit;
};

} // namespace game
