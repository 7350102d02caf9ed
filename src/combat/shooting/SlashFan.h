#pragma once

#include "engine/Core.h"

namespace game {

class IAttributable;

/// Each time a slash appears, spreads its two flanks so that it looks as wide as the cone that it strikes.
class SlashFan : public Component {
public:
    static void Describe(TypeBuilder<SlashFan>& type);

private:
    void OnEnable() override;

    Ref<IAttributable> _attributable;
    Ref<Transform> _left;
    Ref<Transform> _right;
    float _drawnAngle = 0; // degrees that the slash covers without its flanks
};

} // namespace game
