#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
} // namespace engine

namespace game {

/// Reveals a text character by character, in real time.
class TextTyper : public Component {
public:
    static void Describe(TypeBuilder<TextTyper>& type);

    Event<> OnTypingStart;
    Event<> OnTypingEnd;

    bool IsTyping() const { return _isTyping; }
    void StartTyping();
    void SkipTyping();

private:
    void OnDisable() override { SkipTyping(); }
    Async<> Reveal();
    void EndTyping();

    Ref<Text> _textComponent;
    float _typeDelay = 0.0f;
    Routine _lastRoutine;
    bool _isTyping = false;
};

} // namespace game
