#pragma once

#include "engine/scene/Component.h"
#include "interface/behaviours/IBehaviour.h"

namespace game {

/// Plays a list of steps for whoever owns it, who first tells it what the sequence is about.
class BehavioursController : public Component {
public:
    static void Describe(TypeBuilder<BehavioursController>& type);
    void Construct(Container& container);

    void Initialize(Ref<IData> data) { InitializeBehaviours(_behaviours, data); }
    void Execute() { ExecuteInOrder(_behaviours).Forget(); }
    void Interrupt() { InterruptBehaviours(_behaviours); }

private:
    BehaviourList _behaviours;
};

} // namespace game
