/*
 * Shares one load's state among its handles: Advance() moves it through its stages and WaitFor()
 * polls it once a frame.
 */
#include "engine/assets/LoadHandle.h"

#include "engine/async/Wait.h"

namespace engine {

LoadHandle LoadHandle::Begin()
{
    LoadHandle handle;
    handle._state = std::make_shared<State>();
    return handle;
}

Async<> LoadHandle::WaitFor(LoadHandle handle)
{
    while (!handle.IsDone())
        co_await NextFrame();
    if (handle.Failure())
        std::rethrow_exception(handle.Failure());
}

void LoadHandle::Advance(float progress, const std::function<void(State&)>& stage) const
{
    if (IsDone())
        return;
    try {
        // Progress and status change only after the stage returns; if it throws, progress stays as
        // it was and the load fails.
        stage(*_state);
        _state->progress = progress;
        _state->status = progress < 1.0f ? LoadStatus::Loading : LoadStatus::Succeeded;
    } catch (const std::exception&) {
        _state->failure = std::current_exception();
        _state->status = LoadStatus::Failed;
    }
}

} // namespace engine
