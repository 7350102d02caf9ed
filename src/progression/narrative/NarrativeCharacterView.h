#pragma once

#include "engine/Core.h"
#include "engine/tween/Tween.h"

namespace engine {
class Template;
}

namespace game {

/// The place of one speaker, at the side of a dialogue. Each move first finishes the one before it.
class NarrativeCharacterView : public Component {
public:
    static void Describe(TypeBuilder<NarrativeCharacterView>& type);

    /// Empties the place and moves it off the screen.
    void Init();
    const std::shared_ptr<Template>& CurrentCharacter() const { return _currentCharacter; }
    void SetCharacter(std::shared_ptr<Template> character);
    Ref<Transform> TemplateParent() const { return _templateParent; }

    void SlideIn(float duration);
    void SlideOut(float duration);
    void Shake(float duration);
    /// Turns the character edge-on, and back.
    void StartRotate(float duration);
    void EndRotate(float duration);

private:
    Ref<Transform> Settled();

    Ref<Transform> _slideStart;
    Ref<Transform> _slideEnd;
    Ref<Transform> _templateParent;
    std::shared_ptr<Template> _currentCharacter;
    Ref<GameObject> _visual;
    Tween _tween;
};

} // namespace game
