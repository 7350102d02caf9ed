#pragma once

#include "engine/core/Event.h"
#include "engine/inject/EntryPoints.h"

namespace game {

class GameEventsProvider;

/// Tells the other managers when the application pauses, resumes or quits.
class GameManager : public IInitializable, public IDisposable {
public:
    void Construct(GameEventsProvider& gameEventsProvider);
    void Initialize() override;
    void Dispose() override;

    Event<> OnApplicationQuit;
    /// Raised on resuming as well as on pausing.
    Event<> OnApplicationPause;

private:
    Ref<GameEventsProvider> _gameEventsProvider;
};

} // namespace game
