/*
 * Registers the keyed object store with an installer that adds nothing to EntryPointInstaller.
 */
#include "frame/data/DataManager.h"

#include "frame/startup/Installer.h"

namespace game {

class DataManagerInstaller : public EntryPointInstaller<DataManager> {};

REGISTER_TYPES(DataManager, DataManagerInstaller);

} // namespace game
