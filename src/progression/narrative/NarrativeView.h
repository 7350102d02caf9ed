#pragma once

#include "engine/Core.h"
#include "progression/narrative/NarrativeData.h"

namespace engine {
class CanvasGroup;
}

namespace game {

class AudioPlayer;
class Interactable;
class NarrativeCharacterView;
class NarrativeManager;
class NarrativeTextView;

/// The stage of a dialogue: two speakers and a bubble that the player taps through. It hides itself on waking.
class NarrativeView : public Component {
public:
    static void Describe(TypeBuilder<NarrativeView>& type);
    void Construct(NarrativeManager& narrativeManager) { _narrativeManager = &narrativeManager; }

    Ref<NarrativeCharacterView> CharacterLeft() const { return _characterLeft; }
    Ref<NarrativeCharacterView> CharacterRight() const { return _characterRight; }
    Ref<NarrativeTextView> TextView() const { return _textView; }
    Ref<GameObject> FlashObject() const { return _flashObject; }

    void OnNarrativeView(bool enable);
    void PlayStep(Ref<INarrativeStep> step);

    /// Shows the next of these speeches, or after the last asks for the next step.
    void PlayText(std::vector<SpeechParameters> speechParameters);
    /// Finishes the typing, or else goes on.
    void OnClick();

private:
    void Awake() override;
    Async<> RunStep(Ref<INarrativeStep> step, CancellationToken token);

    Ref<NarrativeCharacterView> _characterLeft;
    Ref<NarrativeCharacterView> _characterRight;
    Ref<NarrativeTextView> _textView;
    Ref<GameObject> _flashObject;
    Ref<CanvasGroup> _canvasGroup;
    Ref<AudioPlayer> _audioPlayer;
    Ref<Interactable> _clickControl;
    NarrativeManager* _narrativeManager = nullptr;
    CancellationSource _step;
    bool _canClick = false;
    int _textIndex = -1;
    std::vector<SpeechParameters> _speechParameters;
};

} // namespace game
