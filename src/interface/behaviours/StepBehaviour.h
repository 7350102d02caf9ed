#pragma once

#include "interface/behaviours/IBehaviour.h"

namespace game {

/// A step that takes time. It runs once between two `Initialize` calls; subclasses say how to run and how to stop.
class TimedBehaviour : public IBehaviour {
public:
    bool IsExecuted() const override { return _isExecuted; }
    void Initialize(Ref<IData> data) override { _isExecuted = false; }
    Async<> Execute() final;
    void Interrupt() final;

protected:
    virtual Async<> Run() = 0;
    /// Makes a `Run` under way end soon. It is also called for a step whose turn has not come.
    virtual void Stop() = 0;

private:
    bool _isExecuted = false;
};

/// A step that takes no time; interrupting it applies it too.
class InstantBehaviour : public TimedBehaviour {
protected:
    virtual void Apply() = 0;

private:
    Async<> Run() final;
    void Stop() final { Apply(); }
};

} // namespace game
