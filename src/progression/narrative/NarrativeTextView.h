#pragma once

#include "engine/Core.h"
#include "engine/tween/Tween.h"

namespace engine {
class Text;
}

namespace game {

/// The speech bubble, which types its text letter by letter in real time.
class NarrativeTextView : public Component {
public:
    /// Makes all that follows it transparent, so that the lines keep their places while the text is typed.
    static constexpr char ALPHA_BALISE[] = "<alpha=#00>";

    static void Describe(TypeBuilder<NarrativeTextView>& type);

    void Init();
    void Show(float duration, bool rightIsTalking);
    void Hide(float duration);

    void PlayText(std::string text);
    void FinishText();
    bool IsPlaying() const { return _isPlaying; }

private:
    void Update() override;
    void ScaleTo(Vector3 scale, float duration, Ease ease);
    void ShowTypedPart();

    Ref<Text> _text;
    float _delayBetweenLetters = 0.1f;
    Ref<GameObject> _leftArrow;
    Ref<GameObject> _rightArrow;
    std::string _speech;
    std::size_t _typedBytes = 0;
    float _gatheredTime = 0;
    bool _isPlaying = false;
    Tween _tween;
};

} // namespace game
