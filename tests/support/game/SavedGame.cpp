/*
 * Keeps a save folder in memory as raw text by key, and moves it to and from disk as one file per
 * key. The presets start from an empty save and chain With, which changes a copy, so one save can
 * be the base of several variants.
 */
#include "support/game/SavedGame.h"

#include "frame/saves/DatabaseManager.h"

#include <fstream>

namespace game {

SavedGame SavedGame::AtLevel(int level)
{
    // fmt turns doubled braces into single ones: level 6 gives {"Tutorial":1,"Base":6}.
    return FirstLaunch()
        .With("Avatar", "0")
        .With("Levels", fmt::format(R"({{"Tutorial":1,"Base":{}}})", level))
        .With("Tutorial", R"(["Opening Dialogue", "Initial Gameplay Tutorial", "Advanced Merge Tutorial",
                              "Blocker Tutorial", "Extra Units Tutorial"])");
}

SavedGame SavedGame::ReadFrom(const std::filesystem::path& folder)
{
    SavedGame saved;
    for (const std::filesystem::path& path : std::filesystem::directory_iterator(folder)) {
        if (path.extension() != DatabaseManager::Extension)
            continue;
        std::ifstream file(path, std::ios::binary);
        saved.texts[path.stem()].assign(std::istreambuf_iterator<char>(file), {});
    }
    return saved;
}

SavedGame SavedGame::With(const std::string& key, std::string text) const
{
    SavedGame saved = *this;
    saved.texts[key] = std::move(text);
    return saved;
}

void SavedGame::WriteTo(const std::filesystem::path& folder) const
{
    // Files whose keys are not in the map stay in the folder.
    for (const auto& [key, text] : texts)
        std::ofstream(folder / (key + DatabaseManager::Extension), std::ios::binary) << text;
}

} // namespace game
