#pragma once

#include "engine/Core.h"

namespace game {

class Unit;

/// Wakes a hero's skills whenever the hero returns to play.
class SkillsActivator : public Component {
public:
    static void Describe(TypeBuilder<SkillsActivator>& type);

private:
    void OnEnable() override;

    Ref<Unit> _parentUnit;
};

} // namespace game
