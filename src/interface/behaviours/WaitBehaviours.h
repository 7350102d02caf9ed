#pragma once

#include "engine/async/Cancellation.h"
#include "engine/reflect/TypeBuilder.h"
#include "interface/behaviours/StepBehaviour.h"

namespace game {

class Button;

namespace Behaviours {

/// Waits for a stretch of game time.
class DelayBehaviour : public TimedBehaviour {
public:
    static void Describe(TypeBuilder<DelayBehaviour>& type);

private:
    Async<> Run() override;
    void Stop() override;

    float _delay = 0.0f;
    CancellationSource _cancellationSource;
};

} // namespace Behaviours

/// Waits until a press on a button ends.
class WaitButonClickBehaviour : public TimedBehaviour {
public:
    static void Describe(TypeBuilder<WaitButonClickBehaviour>& type);

private:
    Async<> Run() override;
    void Stop() override;

    Ref<Button> _button;
    bool _isClicked = false;
};

} // namespace game
