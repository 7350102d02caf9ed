/*
 * Checks the event bus, the keyed data registry and small helpers for turning, picking, formatting
 * and timing. A shared Listener writes a piece of text for each callback it gets, so one
 * comparison shows which callbacks ran, in what order and with which values.
 */
#include "frame/data/DataManager.h"
#include "frame/events/EventsManager.h"
#include "frame/utilities/ExtensionMethods.h"
#include "frame/utilities/ParticleSystemExtension.h"
#include "frame/utilities/StopWatch.h"
#include "frame/utilities/TransformExtensions.h"
#include "frame/utilities/Vector3ExtensionMethods.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using testing::ElementsAre;

struct Knock {
    int times = 0;
};

struct LoudKnock : Knock {};

struct Listener : virtual Object {
    // The knock comes by value, so the increment changes this call's copy alone and the next
    // subscriber still prints 3.
    void OnKnock(Knock knock) { heard += std::to_string(knock.times++); }
    void OnAnything() { heard += "*"; }
    void OnPublished(Ref<Transform> transform) { heard += transform ? transform->ObjectName() : "-"; }

    std::string heard;
};

using FrameServices = EngineTest;

TEST_F(FrameServices, TheBusDeliversByExactTypeInSubscriptionOrder)
{
    EventsManager events;
    Listener listener;
    events.Subscribe<Knock>(&listener, &Listener::OnKnock);
    events.Subscribe<Knock>(&listener, &Listener::OnAnything);
    events.Subscribe<Knock>(&listener, &Listener::OnKnock);
    // Nothing but this statement holds the owner, so it is gone before the first event.
    events.Subscribe<Knock>(Make<Listener>(), [] { FAIL() << "its owner is gone"; });

    events.Fire(Knock{3});
    events.Fire<LoudKnock>();
    // Another type's subscriptions are separate, so this leaves Knock alone. The next line removes
    // just the first OnKnock entry: Knock{4} then adds "*4" to the earlier "3*3".
    events.Unsubscribe<LoudKnock>(&listener, &Listener::OnAnything);
    events.Unsubscribe<Knock>(&listener, &Listener::OnKnock);
    events.Fire(Knock{4});
    EXPECT_EQ(listener.heard, "3*3*4");
}

TEST_F(FrameServices, TheRegistryTellsOfPublicationsButNotOfResets)
{
    DataManager data;
    Listener listener;
    const Ref<GameObject> object = GameObject::Create("A");
    EXPECT_FALSE(data.GetData<Transform>("Key", &listener, &Listener::OnPublished));

    data.SetData<Transform>("Key", object->GetTransform());
    EXPECT_EQ(data.GetData<Transform>("Key"), object->GetTransform());
    EXPECT_FALSE(data.GetData<Component>("Key"));
    data.ResetData<Transform>("Key");
    EXPECT_FALSE(data.GetData<Transform>("Key"));
    // Publishing null is heard as "-", while the reset above stays silent.
    data.SetData<Transform>("Key", nullptr);

    data.UnsubscribeToDataUpdates<Transform>("Key", &listener, &Listener::OnPublished);
    data.SetData<Transform>("Key", object->GetTransform());
    EXPECT_EQ(listener.heard, "A-");
    Destroy(object);
    EXPECT_FALSE(data.GetData<Transform>("Key"));
}

TEST_F(FrameServices, TurningIsLevelAndLimited)
{
    const Ref<Transform> turret = GameObject::Create("Turret")->GetTransform();
    // The target lies 90 degrees to the right; its height is ignored and the turn stops at the
    // limit of 30. The next target, straight overhead, has no level direction and changes nothing.
    LookAtTarget(turret, {5, 9, 0}, 30);
    LookAtTarget(turret, kUp, 30);
    EXPECT_TRUE(Approximately(turret->Rotation(), Euler(0, 30, 0)));
    // Halfway from 30 to 90 degrees is 60.
    LookInDirectionSmooth(turret, kRight, 0.5f);
    EXPECT_TRUE(Approximately(turret->Rotation(), Euler(0, 60, 0)));
}

TEST(SharedHelpers, PickFromCollections)
{
    for (int i = 0; i < 20; ++i)
        ASSERT_EQ(GetRandomDictionaryKey({{7, 0}, {9, 1}, {4, 0}}), 9);
    // The values are weights: a key of weight 0 is not picked, and with no weight at all the
    // answer is -1.
    EXPECT_EQ(GetRandomDictionaryKey({{7, 0}}), -1);
    EXPECT_THAT(Every(GenerateNumsArray(5), 2), ElementsAre(0, 2, 4));
    EXPECT_THAT(GenerateShuffledNumsArray(3), testing::UnorderedElementsAre(0, 1, 2));

    struct Eavesdropper : Listener {};
    std::vector<std::shared_ptr<Object>> objects{Make<Eavesdropper>(), Make<Listener>()};
    // The match is by exact class, so the derived Eavesdropper in front is passed over.
    EXPECT_EQ(FirstOfType<Listener>(objects), objects[1]);
    EXPECT_TRUE(Is<Eavesdropper>(SnatchFirst(objects)));
    EXPECT_TRUE(SnatchRandom(objects));
    EXPECT_FALSE(SnatchRandom(objects));
}

TEST(SharedHelpers, FormatAndMeasure)
{
    // 0.125 and 0.375 are exact in binary, so they are true ties and round to the even digit: 0.12
    // and 0.38.
    for (const auto& [price, text] :
         {std::pair(3.0f, "3.00"), {1234.5f, "1234.50"}, {0.125f, "0.12"}, {0.375f, "0.38"}})
        EXPECT_EQ(FormatToPriceString(price), text);
    EXPECT_EQ(ReplaceSpace(" a \t\nb", "_"), "_a_b");
    // The point is measured along the line from 0 to 2 without clamping: 3 / 2 = 1.5, and the 7
    // upwards does not count.
    EXPECT_FLOAT_EQ(InverseLerp(kZero, kRight * 2.0f, {3, 7, 0}), 1.5f);

    // The initial 0.5 and the tick of 0.5 make 1; the tick of 9 falls in the pause and is not
    // added.
    StopWatch watch(0.5f, true);
    watch.Tick(0.5f);
    watch.Pause();
    watch.Tick(9);
    EXPECT_TRUE(watch.Check(1));
    EXPECT_FALSE(watch.Check(1.5f));
}

} // namespace
} // namespace game
