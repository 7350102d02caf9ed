#include "progression/tasks/PlaytimeManager.h"

#include "engine/math/ParseAll.h"
#include "frame/saves/DatabaseManager.h"
#include "frame/startup/GameManager.h"
#include "frame/startup/Installer.h"

namespace game {
namespace {

constexpr int kSecondsBetweenSaves = 60;

int SecondsIn(std::string_view text)
{
    constexpr std::string_view kSpaces = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kSpaces);
    const std::size_t last = text.find_last_not_of(kSpaces);
    const std::string_view count = first == std::string_view::npos ? "" : text.substr(first, last + 1 - first);
    const std::optional<int> seconds = ParseAll<int>(count);
    if (!seconds)
        throw Error("it holds no count of seconds");
    if (*seconds < 0)
        throw Error("{} seconds played is less than none", *seconds);
    return *seconds;
}

} // namespace

class PlaytimeManagerInstaller : public EntryPointInstaller<PlaytimeManager> {};

REGISTER_TYPES(PlaytimeManager, PlaytimeManagerInstaller);

void PlaytimeManager::Construct(DatabaseManager& databaseManager, GameManager& gameManager)
{
    _databaseManager = &databaseManager;
    _gameManager = &gameManager;
}

void PlaytimeManager::PostInitialize()
{
    // The count is a bare decimal number. It is read as a text: a saved number past the range of an int would read as
    // the nearer end, which is no count that play made. Whatever else the key holds, a count too large among it, is
    // set aside and logged like any other unreadable save.
    const std::optional<std::string> text =
        _databaseManager->LoadText(DatabaseKey, [](const std::string& read) { SecondsIn(read); });
    _secondsPlayed = text ? SecondsIn(*text) : 0;
    CountSeconds().Forget();
    _gameManager->OnApplicationPause.Subscribe(this, &PlaytimeManager::SaveNow);
    _gameManager->OnApplicationQuit.Subscribe(this, &PlaytimeManager::SaveNow);
    _isEnabled = true;
}

void PlaytimeManager::Dispose()
{
    _gameManager->OnApplicationPause.Unsubscribe(this, &PlaytimeManager::SaveNow);
    _gameManager->OnApplicationQuit.Unsubscribe(this, &PlaytimeManager::SaveNow);
    _isEnabled = false;
}

Async<> PlaytimeManager::CountSeconds()
{
    while (true) {
        co_await Delay(1);
        _secondsPlayed = TruncateToInt(_secondsPlayed + 1.0);
        if (_secondsPlayed % kSecondsBetweenSaves == 0) {
            _databaseManager->ProvideByQueue(DatabaseKey, std::to_string(_secondsPlayed));
            OnTimeSpend.Raise(static_cast<float>(_secondsPlayed));
        }
    }
}

void PlaytimeManager::SaveNow()
{
    _databaseManager->ProvideImmediatly(DatabaseKey, std::to_string(_secondsPlayed));
}

} // namespace game
