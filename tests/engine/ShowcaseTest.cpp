/*
 * Plays the showcase scene through the driver as a user would, first waiting for its animation,
 * sound and particles, then tapping, typing and dragging, and reads the results from the scene's
 * objects.
 */
#include "engine/animation/AnimationEvent.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "support/Driver.h"

namespace engine {
namespace {

// Keeps the text of each animation event sent to its object, in order of arrival. It is attached
// before the first frames are run, so the first event is not missed.
class EventLog : public Component, public IAnimationEventListener {
public:
    void ReceiveEvent(const AnimationEvent& event) override { events.push_back(event.text); }

    std::vector<std::string> events;
};

TEST(Showcase, PlaysAndAnswersTouches)
{
    Driver driver;
    driver.LoadScene("scenes/samples/showcase");
    const Ref<EventLog> log = driver.Find("Knight")->AddComponent<EventLog>();

    driver.RunUntil([&] { return !log->events.empty(); });
    EXPECT_EQ(log->events.front(), "Landed");
    EXPECT_TRUE(driver.Find<ParticleSystem>("Dust")->IsPlaying());
    EXPECT_TRUE(driver.Find<AudioSource>("Knight")->IsPlaying());

    driver.Tap("Page/Name");
    driver.TypeText("Ada");
    EXPECT_EQ(driver.TextOf("Name/Label"), "Ada");

    const Ref<Transform> coin = driver.Find("Loot/Coin")->GetTransform();
    // The height is read before the drag, because the check is that dropping the star on the coin
    // lifts it, whatever the layout.
    const float top = coin->Position().y;
    driver.Drag("Loot/Star", "Loot/Coin");
    EXPECT_GT(coin->Position().y, top);

    driver.RunSeconds(2);
    const Vector3 head = driver.Find("Caterpillar/Head")->GetTransform()->Position();
    EXPECT_NEAR(head.y, 0.3f, 0.1f);
    EXPECT_LT(Distance(head, driver.Find("Caterpillar/Tail")->GetTransform()->Position()), 1.8f);
}

} // namespace
} // namespace engine
