/*
 * Checks that a hidden hint appears once its button has been left alone for the delay, and that a
 * click hides it or keeps it from coming; the fixture starts the timer, so tests just let time
 * pass and click.
 */
#include "interface/pointer/Interactable.h"
#include "progression/tutorial/AutomaticHintController.h"
#include "support/game/GameTest.h"

namespace game {
namespace {

class HintTimer : public GameTest {
protected:
    HintTimer()
    {
        const Ref<GameObject> button = Build(R"({"components": {"Interactable": {},
            "AutomaticHintController": {"_hint": "Hand", "_interactable": ".", "_hintDelay": 3}},
            "children": {"Hand": {"active": false}}})");
        _hint = button->GetTransform()->Find("Hand")->GetGameObject();
        _button = button->GetComponent<Interactable>();
        button->GetComponent<AutomaticHintController>()->StartHintTimer();
    }

    Ref<GameObject> _hint;
    Ref<Interactable> _button;
};

TEST_F(HintTimer, AppearsWhenTheButtonIsLeftAloneAndGoesWithAClick)
{
    RunSeconds(2.5f);
    EXPECT_FALSE(_hint->IsActiveSelf());
    // 3.5 seconds in all, past the delay of 3.
    RunSeconds(1);
    ASSERT_TRUE(_hint->IsActiveSelf());
    _button->PointerClick({});
    EXPECT_FALSE(_hint->IsActiveSelf());
}

TEST_F(HintTimer, AClickBeforeTheDelayIsUpCancelsTheHint)
{
    RunSeconds(1);
    _button->PointerClick({});
    // Long enough for a timer that ignored the click to have run out.
    RunSeconds(5);
    EXPECT_FALSE(_hint->IsActiveSelf());
}

} // namespace
} // namespace game
