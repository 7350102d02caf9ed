#pragma once

#include "engine/core/Event.h"
#include "engine/input/Key.h"
#include "engine/ui/InterfaceComponent.h"

namespace engine {

class Text;
struct PointerState;

/// One line that the player types into, from a tap on it until Enter, Escape or a tap elsewhere.
class TextField : public InterfaceComponent {
public:
    static void Describe(TypeBuilder<TextField>& type);

    /// Raised by typing and by `SetText` alike.
    Event<const std::string&> OnValueChanged;

    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);

    bool IsFocused() const { return _isFocused; }
    void SetFocused(bool isFocused);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnPointerChanged(int finger, const PointerState& state);
    void OnKeyPressed(Key key);
    void OnTextTyped(const std::string& typed);

    /// Puts `inserted` in place of the characters from `begin` to `end`, as far as the limit allows.
    void Replace(int begin, int end, std::string_view inserted);
    int Length() const;
    void MoveCaret(int character);
    void Show();

    Ref<Text> _label;
    Ref<GameObject> _placeholder;
    int _characterLimit = 16;
    std::string _text;

    bool _isFocused = false;
    bool _isPressed = false;
    int _caret = 0;
    float _blinkTime = 0;
};

} // namespace engine
