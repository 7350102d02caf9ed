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
    // The folder may refuse anything at all, such as one that another copy took, or a link that leads nowhere now:
    // that is told of, and the game quits all the same.
    try {
        GetSystem<Preferences>().DeleteAll();
    } catch (const std::exception& error) {
        Log::Error("Failed to delete the preferences. Exception: {}", error.what());
    }

    DataFolder& folder = GetSystem<DataFolder>();
    std::vector<std::string> names;
    try {
        names = folder.List();
    } catch (const std::exception& error) {
        Log::Error("Failed to list the saves. Exception: {}", error.what());
    }
    for (const std::string& name : names) {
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
