/*
 * Checks the machinery behind lessons and dialogues on small scenes and configs written as JSON,
 * apart from the shipped content. Anchors placed in a scene complete the steps of a sequence in
 * order, behaviours attached to them change the scene while their step is current, and a narrative
 * view plays a scripted dialogue. The fixture adds its configs and restarts before a test builds
 * its scene, so that the managers start with them. Tests then move things along with taps, clicks,
 * trigger contacts or time.
 */
#include "attributes/conditions/Condition.h"
#include "engine/physics/Collider.h"
#include "engine/serial/Serializer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "interface/pointer/Interactable.h"
#include "progression/narrative/NarrativeCharacterView.h"
#include "progression/narrative/NarrativeManager.h"
#include "progression/narrative/NarrativeView.h"
#include "progression/tutorial/AnchorKinds.h"
#include "progression/tutorial/TutorialManager.h"
#include "support/game/GameTest.h"

namespace game {
namespace {

using ::testing::ElementsAre;

class TutorialFramework : public GameTest {
protected:
    TutorialFramework()
    {
        AddContent("test/knight.json", R"({"name": "Knight"})");
        // Walk has three steps to go through in order. Run has a single one, whose anchor in the
        // first test waits for Walk to be completed.
        AddContent("configs/tutorial.json",
                   R"({"type": "TutorialConfig", "_tutorialDatabaseKey": "Tutorial", "_tutorialSequences": [
            {"_id": "Walk", "_tutorialSteps": ["Tap", "Wait", "Talk"]}, {"_id": "Run", "_tutorialSteps": ["After Walk"]}]})");
        // The second step has no speeches and must pass without a tap. The last one has two, and
        // the first of them begins with a letter that takes two bytes in UTF-8, so letters have to
        // be revealed by character and not by byte.
        AddContent("configs/narrative.json",
                   R"({"type": "NarrativeGlobalConfig", "Dialogs": [{"ID": "Hello", "NarrativeSteps": [
            {"type": "Narrative.SlideBoth", "CharacterLeftVisual": "test/knight"},
            {"type": "Narrative.TextDialog"},
            {"type": "Narrative.TextDialog", "SpeechParameters": [{"Speech": "éa!", "VoiceKey": "Voice Low"}, {"Speech": "Bye"}]}]}]})");
        Restart();
    }

    Ref<NarrativeView> BuildStage()
    {
        // Both sides of the stage extend this one place. A character slides from Start at the
        // origin to End at x = 1, which is where the dialogue test expects it.
        AddContent("test/place.json", R"({"children": {"Start": {}, "End": {"position": [1, 0, 0]}, "Holder": {}},
            "components": {"NarrativeCharacterView": {"SlideStart": "Start", "SlideEnd": "End", "TemplateParent": "Holder"}}})");
        return Build(
                   R"({"components": {"RectTransform": {}, "CanvasGroup": {}, "AudioSource": {}, "SingleAudioPlayer": {"_audioSource": "."},
                "NarrativeView": {"CharacterLeft": "Left", "CharacterRight": "Right", "TextView": "Bubble", "FlashObject": "Flash",
                                  "CanvasGroup": ".", "AudioPlayer": "."}},
            "children": {"Left": {"extends": "test/place"}, "Right": {"extends": "test/place"}, "Flash": {},
                "Bubble": {"children": {"L": {}, "R": {}},
                           "components": {"Text": {}, "NarrativeTextView": {"Text": ".", "LeftArrow": "L", "RightArrow": "R"}}}}})")
            ->GetComponent<NarrativeView>();
    }
};

TEST_F(TutorialFramework, AnchorsWalkALessonWhichStaysPassed)
{
    std::vector<std::string> done;
    TutorialManager& tutorial = Get<TutorialManager>();
    tutorial.OnStepCompleted.Subscribe(&tutorial, [&](const std::string& step) { done.push_back(step); });
    Build(R"({"children": {"Arrow": {"active": false},
        "Tap": {"components": {"TutorialStepTapAnchor": "Tap"}},
        "Wait": {"components": {"TutorialStepAutoAnchor": {"_id": "Wait", "_delay": 1, "_tutorialStepBehaviors": {
            "TutorialStepEnableObjects": {"_objects": ["Arrow"], "_autoDeactive": true}}}}},
        "Talk": {"components": {"TutorialStepDialogueAnchor": {"_id": "Talk", "_dialogueId": "Missing"}}},
        "Next": {"components": {"TutorialStepConditionAnchor": {"_id": "After Walk",
            "_condition": {"type": "TutorialSequenceCompletedCondition", "_sequenceId": "Walk"}}}}}})");
    EXPECT_FALSE(tutorial.IsAnyTutorialActive());

    Tap(Vector2(100, 100));
    EXPECT_TRUE(tutorial.IsAnyTutorialActive() && tutorial.IsTutorialStepCompleted("Walk", "Tap"));
    EXPECT_FALSE(tutorial.IsTutorialStepCompleted("Walk", "Wait"));
    // An unknown step is an error and not merely an uncompleted one, so a misspelt id cannot pass
    // unnoticed.
    EXPECT_THROW(tutorial.IsTutorialStepCompleted("Walk", "Fly"), Error);
    // The arrow was built inactive and shows because Wait has become the current step. It goes
    // again when the step is done, as its behaviour is set to undo itself.
    EXPECT_EQ(FindAll("Arrow").size(), 1u);

    RunSeconds(1.1f);
    EXPECT_TRUE(Logs().TakeError("could not find dialog Missing"));
    EXPECT_TRUE(FindAll("Arrow").empty());
    // Completing Wait starts Talk, which ends at once because its dialogue is missing. That
    // finishes Walk and so meets the condition of After Walk. All of it happens inside Wait's
    // completion, which is why Wait is reported last.
    EXPECT_THAT(done, ElementsAre("Tap", "Talk", "After Walk", "Wait"));

    Restart();
    // No scene has been built since the restart, so this comes from the save and not from anchors.
    EXPECT_TRUE(Get<TutorialManager>().IsTutorialSequenceCompleted("Walk"));
    EXPECT_TRUE(Get<TutorialManager>().IsTutorialSequenceCompleted("Run"));

    using Goal = std::shared_ptr<Condition>;
    for (const char* json :
         {R"({"type": "TutorialSequenceCompletedCondition", "_sequenceId": "Walk"})",
          R"({"type": "TutorialStepCompletedCondition", "_sequenceId": "Walk", "_stepId": "Tap"})"}) {
        const Goal copy = ParseContent<Goal>(json)->CopyInstance();
        const Goal loaded = Deserialize<Goal>(Serialize(copy, SaveProfile::Typed), SaveProfile::Typed);
        // A condition read from text has no services yet. It has to be injected and then
        // initialized before it can answer, and must see at once that Walk was passed long ago.
        GetContainer().Inject(loaded);
        loaded->Initialize();
        EXPECT_TRUE(loaded->WasSatisfied()) << json;
    }
}

TEST_F(TutorialFramework, AStepUndoesOnlyWhatItIsToldToWhenItIsDone)
{
    std::vector<std::string> done;
    TutorialManager& tutorial = Get<TutorialManager>();
    tutorial.OnStepCompleted.Subscribe(&tutorial, [&](const std::string& step) { done.push_back(step); });
    // The button's step carries five behaviours, and only some are told to undo themselves: the
    // label, the badge's move and the door. The lamp and the transparent image have no such flag
    // and must stay changed.
    Build(R"({"components": {"RectTransform": {}}, "children": {
        "Label": {"components": {"Text": {"_text": "Before"}}},
        "Panel": {"components": {"RectTransform": {"_position": [50, 0]}},
                  "children": {"Badge": {"components": {"RectTransform": {"_position": [10, 20]}, "Image": {}}}}},
        "Top": {"components": {"RectTransform": {"_position": [-30, 40]}}},
        "Lamp": {}, "Door": {}, "Sensor": {"components": {"SphereCollider": {}}},
        "Button": {"components": {"Interactable": {}, "TutorialStepInteractableAnchor": {"_id": "Tap",
            "_interactable": ".", "_tutorialStepBehaviors": [
            {"type": "TutorialStepSetText", "_label": "../Label", "_text": "Tap here", "_autoReset": true},
            {"type": "TutorialStepChangeTransform", "_target": "../Panel/Badge", "_container": "../Top", "_autoDeactivate": true},
            {"type": "TutorialStepDisableObjects", "_objects": ["../Lamp"]},
            {"type": "TutorialStepDisableObjects", "_objects": ["../Door"], "_autoDeactive": true},
            {"type": "TutorialStepImageTransparent", "_images": {"../Panel/Badge": 0}}]}}},
        "Gate": {"components": {"TutorialStepTriggerAnchor": {"_id": "Wait"}}}}})");
    const Ref<Transform> badge = Find("Badge")->GetTransform();
    const Vector3 badgeAt = badge->Position();
    const auto gate = Find("Gate")->GetComponent<TutorialStepTriggerAnchor>();
    const Ref<Collider> body = Find("Sensor")->GetComponent<Collider>();

    // The gate belongs to Wait while Tap is the current step, so this contact is to be ignored and
    // not remembered.
    gate->OnTriggerEnter(*body);
    EXPECT_THAT(done, ::testing::IsEmpty()) << "its step is not current yet";
    EXPECT_EQ(TextOf("Label"), "Tap here");
    EXPECT_EQ(badge->Parent(), Find("Top")->GetTransform());
    EXPECT_EQ(Distance(badge->Position(), badgeAt), 0) << "it keeps its place on the screen";
    EXPECT_TRUE(FindAll("Lamp").empty() && FindAll("Door").empty());
    // Changed by someone else during the step. The reset must bring back the text from before the
    // step and not this one.
    Find("Label")->GetComponent<Text>()->SetText("Meanwhile");

    Find("Button")->GetComponent<Interactable>()->PointerClick({});
    EXPECT_EQ(TextOf("Label"), "Before");
    EXPECT_EQ(badge->Parent(), Find("Panel")->GetTransform());
    // The move to Top had to change these local values to keep the badge in place on the screen.
    // Back under Panel, it has the values it was built with.
    EXPECT_EQ(Cast<RectTransform>(badge)->AnchoredPosition(), Vector2(10, 20));
    EXPECT_EQ(Find("Badge")->GetComponent<Image>()->GetColor().a, 0);
    EXPECT_TRUE(FindAll("Lamp").empty());
    EXPECT_EQ(FindAll("Door").size(), 1u);

    // Tap is already passed, so a second click must not report it again. The gate's step is now
    // current, and its contact counts once.
    Find("Button")->GetComponent<Interactable>()->PointerClick({});
    gate->OnTriggerEnter(*body);
    EXPECT_THAT(done, ElementsAre("Tap", "Wait"));
    gate->OnTriggerEnter(*body);
    EXPECT_EQ(done.size(), 2u);
}

TEST_F(TutorialFramework, ADialogueIsTappedThroughAndPlaysAlikeASecondTime)
{
    const Ref<NarrativeView> view = BuildStage();
    // The second round finds the view as the first one left it, so any text, character or tap
    // count left over would show here.
    for (int play = 0; play < 2; ++play) {
        bool hasEnded = false;
        // The config spells the id with a capital, so dialogues are found regardless of case.
        Get<NarrativeManager>().Play("hello", [&] { hasEnded = true; });

        // The whole line is in the label from the start, with the letters still to come hidden
        // behind a transparent tag.
        RunUntil([&] { return TextOf("Bubble") == "é<alpha=#00>a!"; }, "the first letter");
        EXPECT_EQ(Find("Left/Knight")->GetTransform()->Position().x, 1);
        // A tap while the line is being typed shows all of it; the next tap moves on to the
        // following line.
        view->OnClick();
        EXPECT_EQ(TextOf("Bubble"), "éa!");
        view->OnClick();
        RunSeconds(2);
        EXPECT_EQ(TextOf("Bubble"), "Bye");
        // The last line has typed itself out, but the dialogue does not end until it is tapped
        // away.
        EXPECT_FALSE(hasEnded);

        view->OnClick();
        EXPECT_TRUE(hasEnded);
        EXPECT_FALSE(view->GetGameObject()->IsActiveSelf());
    }
}

} // namespace
} // namespace game
