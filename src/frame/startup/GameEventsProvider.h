#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Hears the application pause and quit on behalf of the managers, which are not components.
class GameEventsProvider : public Component {
public:
    Event<> OnQuitApplication;
    /// Raised on resuming as well as on pausing.
    Event<> OnPauseApplication;

private:
    void Awake() override;
    void OnApplicationQuit() override { OnQuitApplication.Raise(); }
    void OnApplicationPause(bool paused) override { OnPauseApplication.Raise(); }
};

} // namespace game
