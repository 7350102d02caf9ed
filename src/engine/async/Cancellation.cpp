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
    CancellationToken::State* state = Token()._state.get();
    for (const CancellationToken* linked : {&first, &second})
        linked->OnCancelled(state, [state] { state->Cancel(); });
}

CancellationToken CancellationSource::Token() const
{
    if (!_token._state)
        _token._state = MakePooled<CancellationToken::State>();
    return _token;
}

void CancellationSource::Cancel()
{
    Token()._state->Cancel();
}

CancellationToken CancellationSource::Restart(const CancellationToken& linked)
{
    const CancellationToken previous = std::exchange(*this, CancellationSource(linked))._token;
    const CancellationToken fresh = Token();
    if (previous._state)
        previous._state->Cancel();
    return fresh;
}

} // namespace engine
