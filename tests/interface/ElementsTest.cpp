/*
 * Checks how UiManager creates, layers, hides and reuses interface elements. The fixture registers
 * its own screen classes, describes them in JSON, points the interface configuration at them and
 * restarts the game. The tests then show and hide screens and read the outcome from three places:
 * the parent's name for the layer, the CanvasGroup for the fade and the active state for what is
 * on the screen.
 */
#include "engine/ui/CanvasGroup.h"
#include "interface/behaviours/StepBehaviour.h"
#include "interface/elements/UiManager.h"
#include "support/game/GameTest.h"

namespace game {

// The configuration finds a screen's contract by class, so each kind under test needs a class of
// its own, even an empty one.
class SingleTestScreen : public AbstractScreen {};
class StackedTestScreen : public AbstractScreen {};
class BrokenTestScreen : public AbstractScreen {};

// Stands in the hide steps of the Broken screen to make its hide throw midway.
class FailingTestBehaviour : public InstantBehaviour {
    void Apply() override { throw Error("The step broke"); }
};

REGISTER_TYPES(SingleTestScreen, StackedTestScreen, BrokenTestScreen, FailingTestBehaviour);

namespace {

class Elements : public GameTest {
protected:
    Elements()
    {
        AddContent("test/screens.json", R"({"family": {
            "Single": {"extends": "ui/frame/screen#Fading", "components": {"AbstractScreen": {"type": "SingleTestScreen"}}},
            "Stacked": {"extends": "ui/frame/screen#Instant", "components": {"AbstractScreen": {"type": "StackedTestScreen"}}},
            "Broken": {"extends": "ui/frame/screen#Instant", "components": {
                "AbstractScreen": {"type": "BrokenTestScreen", "_hideBehaviours": ["FailingTestBehaviour"]}}}}})");
        // A contract is a file and the entry after "#". The stacked screen gives just that string
        // and is no singleton, so several can be shown at once.
        AddContent("configs/ui.json", R"({"type": "UiConfig", "_elementsContracts": {
            "SingleTestScreen": {"Contract": "test/screens#Single", "IsSingleton": true},
            "StackedTestScreen": "test/screens#Stacked",
            "BrokenTestScreen": {"Contract": "test/screens#Broken", "IsSingleton": true}}})");
        // The content has to be in place first, so that the restarted game starts with these
        // contracts.
        Restart();
        LoadInterface();
    }

    UiManager& Ui() const { return Get<UiManager>(); }
    static std::string ParentOf(Ref<Component> element) { return element->GetTransform()->Parent()->ObjectName(); }

    template <class T>
    Ref<T> Show(int layer)
    {
        // This returns once the element is on its layer, before its entrance has played: the first
        // test still finds an alpha below 0.5 right afterwards.
        return Await(Ui().ShowUiElement<T>(layer));
    }
};

TEST_F(Elements, ASingletonIsReusedAndMovedWithoutPlayingItsEntranceAgain)
{
    int shows = 0;
    Ui().OnShowUIElement.Subscribe(&Ui(), [&] { ++shows; });
    const auto screen = Show<SingleTestScreen>(5);
    EXPECT_EQ(ParentOf(screen), "Layer 5");
    EXPECT_LT(screen->GetComponent<CanvasGroup>()->Alpha(), 0.5f);
    RunSeconds(1);

    // The second show gives the same object, moved to layer 9 and already opaque. The show event
    // is raised all the same, hence the count of 2.
    EXPECT_EQ(Show<SingleTestScreen>(9), screen);
    EXPECT_EQ(ParentOf(screen), "Layer 9");
    EXPECT_EQ(screen->GetComponent<CanvasGroup>()->Alpha(), 1);
    EXPECT_FALSE(Ui().ContainsUiElement<SingleTestScreen>(Ui().GetUiContainer(5)));
    EXPECT_EQ(shows, 2);
}

TEST_F(Elements, OthersStackMatchByExactClassAndReturnToTheirPool)
{
    const auto first = Show<StackedTestScreen>(6);
    // There is no layer 77, so the screen lands on layer 1, and a search in layer order meets it
    // before the older one on layer 6.
    const auto second = Show<StackedTestScreen>(77);
    EXPECT_EQ(ParentOf(second), "Layer 1");
    EXPECT_EQ(Ui().GetUiElement<StackedTestScreen>(), second) << "layers are searched in order";
    EXPECT_FALSE(Ui().ContainsUiElement<AbstractScreen>());

    // Neither a null container nor the base class matches a shown element, so both calls leave the
    // screens alone.
    Ui().HideAllUiElement(nullptr);
    Ui().HideAllUiElements<AbstractScreen>();
    EXPECT_TRUE(first->IsActiveAndEnabled());

    Ui().HideAllUiElements();
    EXPECT_FALSE(Ui().ContainsUiElement<StackedTestScreen>());
    EXPECT_EQ(ParentOf(first), "UI Hidden");
    // Of the two pooled screens, the one that was on layer 1 is handed out first.
    EXPECT_EQ(Show<StackedTestScreen>(6), second);
    EXPECT_TRUE(second->IsActiveAndEnabled());
}

TEST_F(Elements, ScreensFadeOutWhileTheGameIsPaused)
{
    // With the time scale at 0, the fades can only move on by unscaled time.
    Time::SetScale(0);
    const auto screen = Show<SingleTestScreen>(5);
    RunSeconds(1);
    Ui().HideUiElement(screen);
    RunFrames(3);
    // Until its hide steps have run, the screen is still active and still counts as an element of
    // its layer.
    EXPECT_TRUE(screen->IsExecutedBehaviours() && Ui().ContainsUiElement<SingleTestScreen>());
    RunSeconds(1);
    EXPECT_FALSE(screen->IsActiveAndEnabled());
}

TEST_F(Elements, ASingletonShownDuringItsHidesEndsUpOnceOnTheScreen)
{
    // Repeated hides and shows overlap here, and each mix must end with one opaque instance.
    for (const auto [hides, shows] : {std::pair(1, 1), {1, 2}, {2, 1}}) {
        SCOPED_TRACE(fmt::format("{} hides, {} shows", hides, shows));
        const auto screen = Show<SingleTestScreen>(5);
        RunSeconds(1);
        // A frame passes after each hide, so a second one arrives while the first is still fading.
        for (int i = 0; i < hides; ++i, RunFrames())
            Ui().HideUiElement(screen);
        // The shows are not awaited, so they start during the hide and wait side by side.
        for (int i = 0; i < shows; ++i)
            Ui().ShowUiElement<SingleTestScreen>(5).Forget();
        RunSeconds(1);
        ASSERT_EQ(GetSystem<Scenes>().FindComponents<SingleTestScreen>().size(), 1u);
        EXPECT_EQ(Ui().GetUiElement<SingleTestScreen>()->GetComponent<CanvasGroup>()->Alpha(), 1);

        Ui().HideAllUiElements();
        RunSeconds(1);
        EXPECT_FALSE(Find<SingleTestScreen>()) << "a show was still waiting";
    }
}

TEST_F(Elements, AFailingHideStepIsReportedAndTheHideStillFinishes)
{
    const auto screen = Show<BrokenTestScreen>(5);
    Ui().HideUiElement(screen);
    // No frame has run since the call: an Instant screen finishes its hide within it, even though
    // a step threw.
    EXPECT_TRUE(Logs().TakeError("The step broke"));
    EXPECT_FALSE(screen->IsExecutedBehaviours() || screen->IsActiveAndEnabled());
    EXPECT_TRUE(Show<BrokenTestScreen>(5)->IsActiveAndEnabled());
}

TEST_F(Elements, WhatCannotBeShownFailsOrGivesNothing)
{
    // The base class has no entry in the configuration above, which is an error; a disabled layer
    // merely gives null.
    EXPECT_THROW(Show<AbstractScreen>(5), Error);

    const Ref<UiContainer> layer = Ui().GetUiContainer(9);
    layer->SetEnabled(false);
    EXPECT_FALSE(Await(Ui().ShowUiElement<StackedTestScreen>(layer)));

    Destroy(Find("Interface"));
    EXPECT_THROW(Show<StackedTestScreen>(5), Error);
}

} // namespace

} // namespace game
