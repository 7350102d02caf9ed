#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

/// Draws the particle systems on and below its object as part of the interface: in order, faded and masked.
class InterfaceParticles : public Graphic {
public:
    InterfaceParticles();

private:
    void Draw(Painter& painter) override;
};

} // namespace engine
