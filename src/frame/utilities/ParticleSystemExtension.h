#pragma once

#include "engine/particles/ParticleSystem.h"

// Each of these includes the effect's children.

namespace game {

inline void TryPlay(Ref<ParticleSystem> effect)
{
    effect->Play();
}

/// Plays it again from its beginning.
inline void TryReload(Ref<ParticleSystem> effect)
{
    effect->Restart();
}

/// Particles that are already out live on.
inline void TryStop(Ref<ParticleSystem> effect)
{
    if (effect->IsPlaying())
        effect->Stop();
}

inline void TryStopAndClear(Ref<ParticleSystem> effect)
{
    if (effect->IsPlaying())
        effect->StopAndClear();
}

} // namespace game
