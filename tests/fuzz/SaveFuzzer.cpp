// Feeds arbitrary text to the reader of every save key. The first byte picks the key, the rest is its text; the
// other keys hold what a real player's folder holds. A crash, a sanitizer report, an exception that escapes or a hang
// is a finding; an error in the log is the game doing its job.

#include "support/game/GameTest.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>

namespace game {
namespace {

class Folder {
public:
    Folder() : _game(SavedGame::AtLevel(4))
    {
        // Some keys are first written a frame or two after the start.
        _game.RunSeconds(2);
        _game.Quit();
        _intact = _game.Saves();
        for (const auto& [key, text] : _intact.texts)
            _keys.push_back(key);
    }

    /// Writes each key's real text as an input, for the fuzzer to start from.
    void WriteSeeds(const std::filesystem::path& folder) const
    {
        std::filesystem::create_directories(folder);
        for (size_t key = 0; key < _keys.size(); ++key) {
            std::ofstream seed(folder / fmt::format("key-{:02}", key), std::ios::binary);
            seed << static_cast<char>(key) << _intact.texts.at(_keys[key]);
        }
    }

    void Read(const std::uint8_t* data, std::size_t size)
    {
        if (size == 0)
            return;
        const std::string& key = _keys[data[0] % _keys.size()];
        // Each input starts from the same folder, so that a finding replays from its own file.
        _game.RestartOn(_intact.With(key, std::string(reinterpret_cast<const char*>(data + 1), size - 1)));
        _game.RunFrames(2);
        _game.Logs().TakeErrors();
    }

private:
    ManagersOnlyGame _game;
    SavedGame _intact;
    std::vector<std::string> _keys;
};

} // namespace
} // namespace game

namespace {

game::Folder& TheFolder()
{
    static game::Folder folder;
    return folder;
}

} // namespace

/// With MERGEHOLD_FUZZ_SEEDS set to a folder, the real texts go there first.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (const char* seeds = std::getenv("MERGEHOLD_FUZZ_SEEDS"))
        TheFolder().WriteSeeds(seeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TheFolder().Read(data, size);
    return 0;
}
