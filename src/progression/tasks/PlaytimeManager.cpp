#include "progression/tasks/PlaytimeManager.h"

#include "frame/saves/DatabaseManager.h"
#include "frame/startup/GameManager.h"
#include "frame/startup/Installer.h"

namespace game {
namespace {

constexpr int kSecondsBetweenSaves = 60;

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
    // The count is a bare decimal number, which reads as a number of the save's own kind: whatever else the key
    // holds is set aside and logged like any other unreadable save.
    const auto check = [](const int& seconds) {
        if (seconds < 0)
            throw Error("{} seconds played is less than none", seconds);
    };
    _secondsPlayed = _databaseManager->Load<int>(DatabaseKey, SaveProfile::Plain, check).value_or(0);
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
