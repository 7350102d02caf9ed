#pragma once

#include "engine/core/Event.h"

namespace engine {

/// Tells a flow that it should stop. The default one is never cancelled.
class CancellationToken {
public:
    bool IsCancelled() const { return _state && _state->isCancelled; }

    /// Calls back on cancellation while the owner lives, or at once if it has already happened.
    template <class Callback>
    void OnCancelled(Ref<const Object> owner, Callback callback) const
    {
        if (IsCancelled())
            callback();
        else if (_state)
            _state->cancelled.Subscribe(owner, std::move(callback));
    }

private:
    friend class CancellationSource;

    struct State : Object {
        void Cancel();

        bool isCancelled = false;
        int links = 0; // the other tokens' events that it is subscribed to, with itself as the owner
        Event<> cancelled;
    };

    std::shared_ptr<State> _state;
};

/// Hands out tokens and cancels them.
class CancellationSource {
public:
    CancellationSource() = default;

    /// A source that is also cancelled with either token.
    explicit CancellationSource(const CancellationToken& first, const CancellationToken& second = {});

    CancellationSource(CancellationSource&&) = default;
    CancellationSource& operator=(CancellationSource&&) = default;

    CancellationToken Token() const;
    bool IsCancelled() const { return _token.IsCancelled(); }

    /// Cancels the tokens handed out so far, and any handed out until `Restart`.
    void Cancel();

    /// Cancels the tokens handed out so far and returns a fresh one, linked to the given token.
    CancellationToken Restart(const CancellationToken& linked = {});

private:
    using State = CancellationToken::State;

    /// Cancels the state with the token, at once if it is cancelled already.
    static void Link(State& state, const CancellationToken& linked);

    /// Only this source holds its state, nobody listens to it and it listens to no other: cancelling it would tell
    /// nobody, so a restart may reset it rather than make another.
    bool IsStateReusable() const;

    mutable CancellationToken _token; // its state is made on first use
};

} // namespace engine
