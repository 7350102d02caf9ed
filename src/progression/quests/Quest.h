#pragma once

#include "attributes/bag/Attributable.h"
#include "attributes/conditions/Condition.h"

namespace engine {
class Container;
}

namespace game {

/// A goal that one set of conditions activates and another then completes.
class Quest : public Attributable {
public:
    static void Describe(TypeBuilder<Quest>& type);

    /// Copies the id and the conditions of the quest's data.
    explicit Quest(Ref<IData> data = nullptr);

    void Construct(Container& container);
    /// Starts the conditions of the stage that the quest is in.
    void Initialize();

    bool IsActivated() const { return _isActivated; }
    bool IsCompleted() const { return _isCompleted; }

    Event<Ref<Quest>> OnActivated;
    Event<Ref<Quest>> OnCompleted;

private:
    using Conditions = std::vector<Ref<Condition>>;

    /// Calls `advance` when the last of the conditions has been met. Those met in an earlier run count.
    void Await(Conditions& waitedFor, void (Quest::*advance)());
    void Activate();
    void Complete();

    bool _isActivated = false;
    bool _isCompleted = false;
    Conditions _activateConditions;
    Conditions _completeConditions;
};

} // namespace game
