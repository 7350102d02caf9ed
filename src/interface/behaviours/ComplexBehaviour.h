#pragma once

#include "engine/reflect/TypeBuilder.h"
#include "interface/behaviours/IBehaviour.h"

namespace game {

/// A step that is a list of steps, played one after another.
class ComplexBehaviour : public IBehaviour {
public:
    static void Describe(TypeBuilder<ComplexBehaviour>& type);
    void Construct(Container& container);

    bool IsExecuted() const override { return _isExecuted; }
    void Initialize(Ref<IData> data) override;
    Async<> Execute() override;
    void Interrupt() override;

private:
    BehaviourList _behaviours;
    bool _isExecuted = false;
};

} // namespace game
