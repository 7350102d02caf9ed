#include "engine/async/Cancellation.h"

namespace engine {

void CancellationToken::State::Cancel()
{
    if (std::exchange(isCancelled, true))
        return;
    const Event<> once = std::move(cancelled);
    once.Raise();
}

CancellationSource::CancellationSource(const CancellationToken& first, const CancellationToken& second)
{
    State& state = *Token()._state;
    for (const CancellationToken* linked : {&first, &second})
        Link(state, *linked);
}

void CancellationSource::Link(State& state, const CancellationToken& linked)
{
    if (linked.IsCancelled()) {
        state.Cancel();
    } else if (linked._state) {
        ++state.links;
        // A cancelled token's event is let go once raised, so the subscription ends with the call.
        linked._state->cancelled.Subscribe(&state, [state = &state] {
            --state->links;
            state->Cancel();
        });
    }
}

CancellationToken CancellationSource::Token() const
{
    if (!_token._state)
        _token._state = MakePooled<State>();
    return _token;
}

void CancellationSource::Cancel()
{
    Token()._state->Cancel();
}

CancellationToken CancellationSource::Restart(const CancellationToken& linked)
{
    // Players restart their sources on every shot and sound, mostly once the tokens of the last have been let go.
    if (IsStateReusable()) {
        State& state = *_token._state;
        state.isCancelled = false;
        state.cancelled.Clear(); // only subscribers that are gone are left in it
        Link(state, linked);
        return _token;
    }
    const CancellationToken previous = std::exchange(*this, CancellationSource(linked))._token;
    const CancellationToken fresh = Token();
    if (previous._state)
        previous._state->Cancel();
    return fresh;
}

bool CancellationSource::IsStateReusable() const
{
    const std::shared_ptr<State>& state = _token._state;
    return state && state.use_count() == 1 && state->links == 0 && !state->cancelled.HasSubscribers();
}

} // namespace engine
