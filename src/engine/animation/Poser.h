#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// A component that poses objects once a frame, after the game's updates and tweens.
class Poser : public Component {
protected:
    enum class Stage { Clips, Constraints };

    explicit Poser(Stage stage) : _stage(stage) {}

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Posers;

    virtual void Pose() = 0;

    Stage _stage;
};

} // namespace engine
