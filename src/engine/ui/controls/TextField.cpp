/*
 * Edits a UTF-8 string through a caret that counts code points, not bytes. Taps decide the focus,
 * and keys and typed text are ignored without it. Every edit, SetText included, goes through
 * Replace, which filters and shortens the input, stores the text, moves the caret, refreshes the
 * label and then tells listeners.
 */
#include "engine/ui/controls/TextField.h"

#include "engine/input/Input.h"
#include "engine/ui/InterfaceSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/Utf8.h"

namespace engine {
namespace {

constexpr float kBlinkPeriod = 1;

} // namespace

REGISTER_TYPES(TextField);

void TextField::Describe(TypeBuilder<TextField>& type)
{
    type.Field("_label", &TextField::_label)
        .Field("_placeholder", &TextField::_placeholder)
        .Field("_characterLimit", &TextField::_characterLimit)
        .Field("_text", &TextField::_text);
}

void TextField::SetText(std::string_view text)
{
    Replace(0, Length(), text);
}

void TextField::SetFocused(bool isFocused)
{
    // A tap on a field that already has the focus ends here, so the caret stays where it was.
    if (std::exchange(_isFocused, isFocused) == isFocused)
        return;
    GetSystem<Input>().SetTyping(isFocused);
    MoveCaret(Length());
    Show();
}

void TextField::OnEnable()
{
    Input& input = GetSystem<Input>();
    input.OnPointerChanged.Subscribe(this, &TextField::OnPointerChanged);
    input.OnKeyPressed.Subscribe(this, &TextField::OnKeyPressed);
    input.OnTextTyped.Subscribe(this, &TextField::OnTextTyped);
    // A finger that is already down does not count as a new tap.
    _isPressed = input.Finger(0).contact;
    _label->SetRichText(false);
    Show();
}

void TextField::OnDisable()
{
    Input& input = GetSystem<Input>();
    input.OnPointerChanged.Unsubscribe(this, &TextField::OnPointerChanged);
    input.OnKeyPressed.Unsubscribe(this, &TextField::OnKeyPressed);
    input.OnTextTyped.Unsubscribe(this, &TextField::OnTextTyped);
    if (std::exchange(_isFocused, false))
        input.SetTyping(false);
}

void TextField::Update()
{
    _blinkTime = Repeat(_blinkTime + Time::UnscaledDeltaTime(), kBlinkPeriod);
    // The caret shows in the first half of each period. MoveCaret restarts the period, so it is
    // visible right after an edit.
    _label->SetCaret(_isFocused && _blinkTime < kBlinkPeriod / 2 ? std::optional(_caret) : std::nullopt);
}

void TextField::OnPointerChanged(int finger, const PointerState& state)
{
    // Other fingers return before the exchange, so _isPressed tracks finger 0 alone, and only the
    // change from up to down gets past.
    if (finger != 0 || std::exchange(_isPressed, state.contact) || !state.contact)
        return;
    const auto hits = GetSystem<InterfaceSystem>().Raycast(state.position);
    SetFocused(!hits.empty() && hits.front()->IsChildOf(GetTransform()));
}

void TextField::OnKeyPressed(Key key)
{
    if (!_isFocused)
        return;
    switch (key) {
    // At the start of the text the range is empty, and nothing is removed.
    case Key::Backspace: return Replace(std::max(_caret - 1, 0), _caret, {});
    case Key::Delete: return Replace(_caret, std::min(_caret + 1, Length()), {});
    case Key::Left: return MoveCaret(_caret - 1);
    case Key::Right: return MoveCaret(_caret + 1);
    case Key::Home: return MoveCaret(0);
    case Key::End: return MoveCaret(Length());
    case Key::Enter:
    case Key::Escape: return SetFocused(false);
    default: return;
    }
}

void TextField::OnTextTyped(const std::string& typed)
{
    if (_isFocused)
        Replace(_caret, _caret, typed);
}

void TextField::Replace(int begin, int end, std::string_view inserted)
{
    std::u32string added = DecodeUtf8(inserted);
    std::erase_if(added, [](char32_t code) { return code < ' '; });
    // The replaced characters make room: with a limit of 16, a length of 15 and 2 characters
    // replaced, 3 new ones fit.
    added = added.substr(0, std::max(_characterLimit - Length() + end - begin, 0));

    const std::string text = EncodeUtf8(DecodeUtf8(_text).replace(begin, end - begin, added));
    // The text is stored before MoveCaret, which clamps to the new length.
    const bool isChanged = std::exchange(_text, text) != text;
    MoveCaret(begin + static_cast<int>(added.size()));
    Show();
    // Passes the local copy, so a listener that calls SetText does not change the string it is
    // reading.
    if (isChanged)
        OnValueChanged.Raise(text);
}

int TextField::Length() const
{
    return static_cast<int>(DecodeUtf8(_text).size());
}

void TextField::MoveCaret(int character)
{
    _caret = Clamp(character, 0, Length());
    _blinkTime = 0;
}

void TextField::Show()
{
    _label->SetText(_text);
    if (_placeholder)
        _placeholder->SetActive(_text.empty() && !_isFocused);
}

} // namespace engine
