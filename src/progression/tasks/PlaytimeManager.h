#pragma once

#include "engine/Core.h"
#include "engine/inject/EntryPoints.h"

namespace game {

class DatabaseManager;
class GameManager;

/// Counts the seconds of game time played since the daily period began.
class PlaytimeManager : public IPostInitializable, public IDisposable {
public:
    static constexpr char DatabaseKey[] = "Playtime";

    void Construct(DatabaseManager& databaseManager, GameManager& gameManager);
    void PostInitialize() override;
    void Dispose() override;

    /// True once the saved count has been restored.
    bool IsEnabled() const { return _isEnabled; }
    TimeSpan PlayedTime() const { return TimeSpan::FromSeconds(_secondsPlayed); }
    void ResetSecondsPlayed() { _secondsPlayed = 0; }

    /// Raised at every full minute, with the count in seconds.
    Event<float> OnTimeSpend;

private:
    Async<> CountSeconds();
    void SaveNow();

    DatabaseManager* _databaseManager = nullptr;
    GameManager* _gameManager = nullptr;
    int _secondsPlayed = 0;
    bool _isEnabled = false;
};

} // namespace game
