#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace game {

/// The texts of a save folder, by key.
struct SavedGame {
    static SavedGame FirstLaunch() { return {}; }
    static SavedGame AfterTutorial() { return AtLevel(1); }
    /// A player who has come as far as that level of the campaign, and owns nothing.
    static SavedGame AtLevel(int level);
    static SavedGame ReadFrom(const std::filesystem::path& folder);

    SavedGame With(const std::string& key, std::string text) const;
    void WriteTo(const std::filesystem::path& folder) const;

    std::map<std::string, std::string> texts;
};

} // namespace game
