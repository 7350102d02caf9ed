#include "devtools/cheats/SaveWipe.h"

#include "engine/Core.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "frame/saves/DatabaseManager.h"

namespace game {

REGISTER_TYPES(CleanSaveButton);

void WipeSaves(DatabaseManager& databaseManager)
{
    // Quitting saves the playtime and whatever is queued, which would fill the folder again.
    databaseManager.StopSaving();
    GetSystem<Preferences>().DeleteAll();

    DataFolder& folder = GetSystem<DataFolder>();
    for (const std::string& name : folder.List()) {
        try {
            folder.Delete(name);
        } catch (const std::filesystem::filesystem_error& error) {
            Log::Error("Failed to delete file: {} Exception: {}", error.path1().string(), error.code().message());
        } catch (const std::exception& error) {
            // Such as a folder that another copy took after it was removed: nothing of it is this copy's to delete.
            Log::Error("Failed to delete file: {} Exception: {}", name, error.what());
        }
    }
    Application::Current().RequestQuit();
}

void CleanSaveButton::PointerClick(const InputData& data)
{
    Button::PointerClick(data);
    WipeSaves(*_databaseManager);
}

} // namespace game
