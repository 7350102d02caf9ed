/*
 * Keeps its object alive across scene changes, so that pause and quit events can still be heard.
 */
#include "frame/startup/GameEventsProvider.h"

#include "engine/Core.h"

namespace game {

REGISTER_TYPES(GameEventsProvider);

void GameEventsProvider::Awake()
{
    GetGameObject()->KeepAcrossScenes();
}

} // namespace game
