/*
 * Uncovers a text one character at a time through a single routine, which StartTyping replaces and
 * SkipTyping ends. Both the normal end and a skip pass through EndTyping, so the end event follows
 * only a raised start.
 */
#include "interface/effects/TextTyper.h"

#include "engine/ui/Text.h"

namespace game {

REGISTER_TYPES(TextTyper);

void TextTyper::Describe(TypeBuilder<TextTyper>& type)
{
    type.Field("_textComponent", &TextTyper::_textComponent)
        .Field("_typeDelay", &TextTyper::_typeDelay)
        .Method("StartTyping", &TextTyper::StartTyping)
        .Method("SkipTyping", &TextTyper::SkipTyping);
}

void TextTyper::StartTyping()
{
    SkipTyping();
    _lastRoutine = StartRoutine(Reveal());
}

void TextTyper::SkipTyping()
{
    std::exchange(_lastRoutine, {}).Stop();
    // First, so that a listener who starts on the next text does not have it uncovered.
    _textComponent->SetMaxVisibleCharacters(Text::kAllCharacters);
    EndTyping();
}

Async<> TextTyper::Reveal()
{
    _textComponent->SetMaxVisibleCharacters(0);
    co_await NextFrame();

    const int total = _textComponent->CharacterCount();
    // Set only after the frame's wait, so a skip before this point raises neither event.
    _isTyping = true;
    OnTypingStart.Raise();
    for (int shown = 1; _isTyping && shown <= total; ++shown) {
        _textComponent->SetMaxVisibleCharacters(shown);
        co_await DelayUnscaled(_typeDelay);
    }
    EndTyping();
}

void TextTyper::EndTyping()
{
    // The flag falls before the event, so listeners already find IsTyping false.
    if (std::exchange(_isTyping, false))
        OnTypingEnd.Raise();
}

} // namespace game
