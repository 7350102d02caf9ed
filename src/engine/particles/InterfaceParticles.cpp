/*
 * Paints the particle systems found among its children as quads in the interface, and turns itself
 * off as a raycast target.
 */
#include "engine/particles/InterfaceParticles.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"
#include "engine/ui/draw/Painter.h"

namespace engine {

REGISTER_TYPES(InterfaceParticles);

InterfaceParticles::InterfaceParticles()
{
    SetRaycastTarget(false);
}

void InterfaceParticles::Draw(Painter& painter)
{
    for (const auto& system : GetComponentsInChildren<ParticleSystem>()) {
        // Empty systems are skipped before any brush or quads are requested.
        if (system->ParticleCount() != 0)
            painter.AddWorldQuads(system->EffectBrush(), system->BuildQuads(GetTransform()->Rotation()));
    }
}

} // namespace engine
