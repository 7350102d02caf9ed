#pragma once

#include "engine/Core.h"

namespace game {

/// One step of a battle's start, its repeating middle, its win or its loss.
class IGameplayBehaviour : public virtual Object {
public:
    /// False from a start step skips the rest of the start. Only the base cycle passes a token.
    virtual Async<bool> Execute(CancellationToken token = {}) = 0;
    /// Called on every step before the first one runs, and when the battle's scene goes.
    virtual void Initialize() {}
    virtual void Release() {}
};

/// Base of the steps that are over at once and always succeed.
class InstantGameplayBehaviour : public IGameplayBehaviour {
public:
    Async<bool> Execute(CancellationToken = {}) final
    {
        Run();
        co_return true;
    }

private:
    virtual void Run() = 0;
};

} // namespace game
