#pragma once

#include "combat/shooting/ShootAttributeHandler.h"

namespace game {

/// A magazine of effects, one per attack rate, that start at the unit or appear on the target.
class AreaShootAttributeHandler : public Turrets::ShootAttributeHandler {
public:
    static void Describe(TypeBuilder<AreaShootAttributeHandler>& type);

private:
    Async<> Shoot() override;

    bool _spanwOnDevice = false;
};

/// A magazine of throws, one per attack rate.
class ChakramShootAttributeHandler : public Turrets::ShootAttributeHandler {
private:
    Async<> Shoot() override;
};

} // namespace game
