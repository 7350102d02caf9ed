#pragma once

#include "engine/scene/Component.h"

namespace game {

class GameScope;

/// Sets the device up for play and builds the game scope.
class BootstrapController : public Component {
public:
    static void Describe(TypeBuilder<BootstrapController>& type);

private:
    void Start() override;

    Ref<GameScope> _gameScope;
};

} // namespace game
