#pragma once

#include "engine/async/Async.h"
#include "frame/data/IData.h"

#include <vector>

namespace engine {
class Container;
} // namespace engine

namespace game {

/// One step of a sequence that content composes: showing a screen, the look of a button, a reveal.
class IBehaviour : public virtual Object {
public:
    /// Whether the step has reached its end in the current run.
    virtual bool IsExecuted() const = 0;
    /// Prepares a run. The data is null unless the sequence is about something.
    virtual void Initialize(Ref<IData> data) = 0;
    /// Does nothing for a step that is already executed.
    virtual Async<> Execute() = 0;
    /// Ends a step that is not yet executed, at once.
    virtual void Interrupt() = 0;
};

using BehaviourList = std::vector<std::shared_ptr<IBehaviour>>;

void InjectBehaviours(const BehaviourList& behaviours, Container& container);
void InitializeBehaviours(const BehaviourList& behaviours, Ref<IData> data);
void InterruptBehaviours(const BehaviourList& behaviours);
/// Starts each step when the one before it has completed.
Async<> ExecuteInOrder(BehaviourList behaviours);

} // namespace game
