/*
 * Writes the start and result of each game to the log, and reports itself initialised at the first
 * frame start it is stepped through.
 */
#include "engine/analytics/Analytics.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

class LogAnalytics final : public System, public IAnalytics {
public:
    bool IsInitialized() const override { return _isInitialized; }
    void OnGameStarted(int level) override { Log::Info("Analytics: level {} started", level); }

    void OnGameFinished(bool levelCompleted, float score, int level) override
    {
        Log::Info("Analytics: level {} {} with a score of {}", level, levelCompleted ? "won" : "lost", score);
    }

private:
    void Step(Phase phase) override
    {
        // The flag is set before the event is raised, so a listener that asks already sees true,
        // and later frames raise nothing.
        if (phase == Phase::FrameStart && !std::exchange(_isInitialized, true))
            OnInitialized.Raise(false, false);
    }

    bool _isInitialized = false;
};

} // namespace

IAnalytics& GetAnalytics()
{
    return GetSystem<LogAnalytics>();
}

} // namespace engine
