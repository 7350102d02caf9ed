// The kinds of dialogue step. Only content names them, so they need no header. Times are seconds of game time.
#include "engine/assets/Template.h"
#include "progression/narrative/NarrativeCharacterView.h"
#include "progression/narrative/NarrativeTextView.h"
#include "progression/narrative/NarrativeView.h"

namespace game::Narrative {
namespace {

using Visual = std::shared_ptr<Template>;

/// Both speakers' places, each with the step's setting for that side.
template <class Setting>
auto Sides(const NarrativeView& view, const Setting& left, const Setting& right)
{
    // The pairs hold copies, and the left side comes first.
    return std::array{std::pair(view.CharacterLeft(), left), std::pair(view.CharacterRight(), right)};
}

// Takes no token, so the object lives out its time even when the dialogue has moved on.
Async<> DestroyLater(Ref<GameObject> object, float seconds)
{
    co_await Delay(seconds);
    Destroy(object);
}

} // namespace

/// A step with a label for whoever edits the dialogue.
class NamedStep : public INarrativeStep {
public:
    static void Describe(TypeBuilder<NamedStep>& type) { type.Field("Name", &NamedStep::_name); }

protected:
    // Each kind passes its own default label, which content may replace through the field.
    explicit NamedStep(std::string name) : _name(std::move(name)) {}

private:
    std::string _name;
};

/// Opens the bubble on one speaker's speeches.
class TextDialog : public NamedStep {
public:
    static void Describe(TypeBuilder<TextDialog>& type)
    {
        type.Field("RightIsTalking", &TextDialog::_rightIsTalking)
            .Field("SpeechParameters", &TextDialog::_speechParameters)
            .Field("AnimSpeed", &TextDialog::_animSpeed);
    }

    TextDialog() : NamedStep("Text") {}

    // Returns as soon as the first speech starts. The view keeps the speeches, and the player's
    // taps lead through them and on to the next step.
    Async<> Trigger(Ref<NarrativeView> view, CancellationToken token) override
    {
        // The view has just begun to shrink the bubble for this step. Showing it finishes that
        // first, so the bubble grows again from nothing even between two text steps.
        view->TextView()->Show(_animSpeed, _rightIsTalking);
        co_await Delay(_animSpeed, token);
        // Passes a copy, so the step keeps its speeches for the next time the dialogue plays.
        // Having speeches in the view is also what stops it from moving on by itself.
        view->PlayText(_speechParameters);
    }

private:
    bool _rightIsTalking = false;
    std::vector<SpeechParameters> _speechParameters;
    // The seconds that the bubble takes to open, and the wait before typing starts.
    float _animSpeed = 0.4f;
};

/// A step that needs no tap: the next one follows after its duration.
class StagingStep : public NamedStep {
public:
    static void Describe(TypeBuilder<StagingStep>& type) { type.Field("Duration", &StagingStep::_duration); }

protected:
    StagingStep(std::string name, float duration) : NamedStep(std::move(name)), _duration(duration) {}

    // Decides when the next step may start, whatever the animation's own length. If it is shorter
    // than the animation, the two steps overlap.
    float _duration;
};

/// A staging step that names a character for either side, or none.
class CastingStep : public StagingStep {
public:
    static void Describe(TypeBuilder<CastingStep>& type)
    {
        type.Field("CharacterLeftVisual", &CastingStep::_left).Field("CharacterRightVisual", &CastingStep::_right);
    }

protected:
    using StagingStep::StagingStep;

    // Gives the derived steps their only way to the two private characters, already paired with
    // their places.
    auto Casting(const NarrativeView& view) const { return Sides(view, _left, _right); }

private:
    // Null names nobody for that side. What follows depends on the step: SlideIn and Rotate leave
    // the side alone, while SlideBoth empties it.
    Visual _left;
    Visual _right;
};

/// Brings characters on.
class SlideIn : public CastingStep {
public:
    static void Describe(TypeBuilder<SlideIn>& type) { type.Field("AnimSpeed", &SlideIn::_animSpeed); }

    SlideIn() : CastingStep("SlideIn", 0.4f) {}

    Async<> Trigger(Ref<NarrativeView> view, CancellationToken token) override
    {
        // Both slides start in the same pass and the wait comes after the loop, so two characters
        // arrive together and not in turn.
        for (const auto& [place, character] : Casting(*view)) {
            if (character) {
                // Set before the slide, so that the new character is the one seen coming in.
                place->SetCharacter(character);
                place->SlideIn(_animSpeed);
            }
        }
        co_await Delay(_duration, token);
    }

private:
    // A length in seconds despite its name: a larger value makes a slower slide. The same holds
    // for the other steps' speeds.
    float _animSpeed = 0.4f;
};

/// Takes characters off; their places remember them.
class SlideOut : public StagingStep {
public:
    static void Describe(TypeBuilder<SlideOut>& type)
    {
        type.Field("LeftSlideOut", &SlideOut::_left)
            .Field("RightSlideOut", &SlideOut::_right)
            .Field("AnimSpeed", &SlideOut::_animSpeed);
    }

    SlideOut() : StagingStep("SlideOut", 0.2f) {}

    // The characters are not cleared from their places. A later SlideBoth that names the same
    // character therefore sees no change on that side and does not slide it in, whereas SlideIn
    // does.
    Async<> Trigger(Ref<NarrativeView> view, CancellationToken token) override
    {
        for (const auto& [place, leaves] : Sides(*view, _left, _right)) {
            if (leaves)
                place->SlideOut(_animSpeed);
        }
        co_await Delay(_duration, token);
    }

private:
    bool _left = false;
    bool _right = false;
    float _animSpeed = 0.2f;
};

/// Exchanges whichever characters differ from the ones it names.
class SlideBoth : public CastingStep {
public:
    static void Describe(TypeBuilder<SlideBoth>& type)
    {
        type.Field("AnimOutSpeed", &SlideBoth::_animOutSpeed).Field("AnimInSpeed", &SlideBoth::_animInSpeed);
    }

    SlideBoth() : CastingStep("SlideBoth", 0.5f) {}

    // Works in two passes with one wait between them, so that the old characters are gone before
    // new ones enter. Say the left place holds A and the right C, and the step names B and C: A
    // leaves for 0.1 seconds, B then enters for 0.4, and C never moves. With the defaults that
    // fills the 0.5 seconds of the step.
    Async<> Trigger(Ref<NarrativeView> view, CancellationToken token) override
    {
        for (const auto& [place, character] : Casting(*view)) {
            // An empty place has nobody to send off. A side for which the step names none does
            // send its character off, as null differs from it.
            if (place->CurrentCharacter() && place->CurrentCharacter() != character)
                place->SlideOut(_animOutSpeed);
        }
        co_await Delay(_animOutSpeed, token);
        for (const auto& [place, character] : Casting(*view)) {
            // Sliding out left the current character as it was, so this finds the same sides that
            // the first pass judged to differ, and those that were empty.
            if (place->CurrentCharacter() == character)
                continue;
            // Also runs for null, which clears the place; only a real character then slides in.
            place->SetCharacter(character);
            if (character)
                place->SlideIn(_animInSpeed);
        }
        co_await Delay(_duration - _animOutSpeed, token);
    }

private:
    float _animOutSpeed = 0.1f;
    float _animInSpeed = 0.4f;
};

/// Startles characters.
class Shake : public StagingStep {
public:
    static void Describe(TypeBuilder<Shake>& type)
    {
        type.Field("ShakeLeft", &Shake::_left)
            .Field("ShakeRight", &Shake::_right)
            .Field("AnimSpeed", &Shake::_animSpeed);
    }

    Shake() : StagingStep("Shake", 0.4f) {}

    Async<> Trigger(Ref<NarrativeView> view, CancellationToken token) override
    {
        // Each side has its own flag, and both may shake at once.
        for (const auto& [place, shakes] : Sides(*view, _left, _right)) {
            if (shakes)
                place->Shake(_animSpeed);
        }
        co_await Delay(_duration, token);
    }

private:
    bool _left = false;
    bool _right = false;
    float _animSpeed = 0.4f;
};

/// Flips characters like cards, exchanging them while they are edge-on.
class Rotate : public CastingStep {
public:
    static void Describe(TypeBuilder<Rotate>& type) { type.Field("AnimSpeed", &Rotate::_animSpeed); }

    Rotate() : CastingStep("Rotate", 0.4f) {}

    Async<> Trigger(Ref<NarrativeView> view, CancellationToken token) override
    {
        // One flip is two equal turns: 0.4 seconds give 0.2 to edge-on and 0.2 back.
        const float halfTurn = _animSpeed / 2;
        for (const auto& [place, character] : Casting(*view)) {
            if (character)
                place->StartRotate(halfTurn);
        }
        co_await Delay(halfTurn, token);
        for (const auto& [place, character] : Casting(*view)) {
            if (character) {
                // The exchange must fall between the two turns, while the character is edge-on and
                // the change cannot be seen.
                place->SetCharacter(character);
                place->EndRotate(halfTurn);
            }
        }
        // The first half has already used up part of the duration. A duration of 0.4 leaves 0.2 to
        // wait; one of 0.1 leaves nothing, so the step ends while the second turn still runs.
        if (_duration > halfTurn)
            co_await Delay(_duration - halfTurn, token);
    }

private:
    float _animSpeed = 0.4f;
};

/// Restarts the view's flash.
class Flash : public StagingStep {
public:
    Flash() : StagingStep("Flash", 0.1f) {}

    Async<> Trigger(Ref<NarrativeView> view, CancellationToken token) override
    {
        // The object stays active after a flash, so switching it on alone would change nothing the
        // second time. Going off first makes it start anew. It is switched off again when the view
        // next opens.
        view->FlashObject()->SetActive(false);
        view->FlashObject()->SetActive(true);
        co_await Delay(_duration, token);
    }
};

/// Puts an effect on either character; it may outlast the step.
class FX : public StagingStep {
public:
    static void Describe(TypeBuilder<FX>& type)
    {
        type.Field("FXLeft", &FX::_left)
            .Field("FXRight", &FX::_right)
            .Field("DestroyAfterSeconds", &FX::_destroyAfterSeconds);
    }

    FX() : StagingStep("FX", 0.1f) {}

    Async<> Trigger(Ref<NarrativeView> view, CancellationToken token) override
    {
        for (const auto& [place, effect] : Sides(*view, _left, _right)) {
            if (!effect)
                continue;
            // The instance hangs below the place itself, and only takes its position from the
            // template parent.
            const Ref<GameObject> instance = effect->Instantiate(place->GetTransform());
            instance->GetTransform()->SetPosition(place->TemplateParent()->Position());
            // Not awaited: with the defaults the next step may begin after 0.1 seconds while the
            // effect stays for 2.
            DestroyLater(instance, _destroyAfterSeconds).Forget();
        }
        co_await Delay(_duration, token);
    }

private:
    Visual _left;
    Visual _right;
    // Counted from the moment the effect appears, not from the end of the step.
    float _destroyAfterSeconds = 2;
};

REGISTER_TYPES(NamedStep, StagingStep, CastingStep, TextDialog, SlideIn, SlideOut, SlideBoth, Shake, Rotate, Flash, FX);

} // namespace game::Narrative
