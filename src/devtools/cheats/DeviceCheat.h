#pragma once

#include "engine/scene/Component.h"

namespace game {

class Unit;

/// Hands a unit a device and has it used, in place of a mind of its own.
class DeviceCheat : public Component {
public:
    static void Describe(TypeBuilder<DeviceCheat>& type);

    void Equip(const std::string& itemId);
    void Use();

private:
    Ref<Unit> _unit;
};

} // namespace game
