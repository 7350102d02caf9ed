#pragma once

#include "engine/core/Event.h"

namespace engine {

/// Is told when battles start and end.
class IAnalytics : public virtual Object {
public:
    virtual bool IsInitialized() const = 0;
    virtual void OnGameStarted(int level) = 0;
    virtual void OnGameFinished(bool levelCompleted, float score, int level) = 0;

    /// Raised once, with the player's consent to advertising and to analytics. A latecomer asks `IsInitialized`.
    Event<bool, bool> OnInitialized;
};

/// The analytics of this run. They only write to the log, and are initialised a frame after they are first asked for.
IAnalytics& GetAnalytics();

} // namespace engine
