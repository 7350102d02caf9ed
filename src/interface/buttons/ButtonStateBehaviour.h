#pragma once

#include "engine/reflect/TypeBuilder.h"
#include "interface/behaviours/IBehaviour.h"

namespace game {

/// How a button looks in one of its states, at rest and pressed. The steps of each look run side by side.
class ButtonStateBehaviour : public IBehaviour {
public:
    static void Describe(TypeBuilder<ButtonStateBehaviour>& type);
    void Construct(Container& container);

    bool IsExecuted() const override { return false; }
    void Initialize(Ref<IData> data) override;
    Async<> Execute() override;
    Async<> ExecutePressed();
    void Interrupt() override;

private:
    BehaviourList _defaultStateBehaviours;
    BehaviourList _pressedStateBehaviours;
};

} // namespace game
