/*
 * Registers the event bus with an installer that adds nothing to EntryPointInstaller.
 */
#include "frame/events/EventsManager.h"

#include "frame/startup/Installer.h"

namespace game {

class EventsManagerInstaller : public EntryPointInstaller<EventsManager> {};

REGISTER_TYPES(EventsManager, EventsManagerInstaller);

} // namespace game
