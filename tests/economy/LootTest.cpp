/*
 * Spawns loot and follows it until it is credited, released or destroyed. VisualOf reads the
 * visual object that a drop carries in its attributes, and Coins reads the default inventory,
 * where a spawned coin drop is credited by itself. The tests move time with RunSeconds and
 * RunFrames, since crediting and flying take game time.
 */
#include "attributes/values/ReferenceAttributes.h"
#include "economy/inventories/InventoriesManager.h"
#include "economy/items/ItemAttributes.h"
#include "economy/items/MonoItemsContainer.h"
#include "economy/pickups/LootFactory.h"
#include "economy/rewards/RewardAttribute.h"
#include "economy/rewards/Rewards.h"
#include "engine/assets/SceneLoader.h"
#include "frame/factories/FactoriesManager.h"
#include "support/game/GameTest.h"

namespace game {
namespace {

class LootTest : public GameTest {
protected:
    LootFactory& Loot() { return *Get<FactoriesManager>().GetFactory<LootFactory>(); }
    int Coins() { return Get<InventoriesManager>().GetItemAmount("Coins"); }

    static Ref<SceneObjectInstance> VisualOf(Ref<ItemInstance> drop)
    {
        return drop->GetValueOr<VariablesTag, SceneObjectInstanceAttribute>();
    }
};

TEST_F(LootTest, ACoinIsCreditedOnceInGameTimeAndItsPartsAreReused)
{
    const Vector3 place(3, 0, 4);
    std::vector<float> distances;
    Get<InventoriesManager>().OnItemAddedPosition.Subscribe(
        &Loot(), [&](auto, int, Vector3 origin) { distances.push_back(Distance(origin, place)); });

    const Ref<ItemInstance> drop = Await(Loot().SpawnLoot("Coins", 5, place, kIdentity));
    const Ref<SceneObjectInstance> visual = VisualOf(drop);
    // At scale 0 a run of one second credits nothing, so the delay is counted in scaled time.
    Time::SetScale(0);
    RunSeconds(1);
    EXPECT_EQ(Coins(), 0);
    Time::SetScale(1);
    RunSeconds(1);
    EXPECT_EQ(Coins(), 5);
    // One entry shows that the coins were credited once; the origin lies 0.5 to 1 away from the
    // place of the spawn.
    EXPECT_THAT(distances, testing::ElementsAre(testing::FloatNear(0.75f, 0.25f)));
    EXPECT_FALSE(visual->GetGameObject()->IsActiveSelf());

    // The finished drop and its visual are used again, so the same two objects are expected.
    EXPECT_EQ(Await(Loot().SpawnLoot("Coins", 1, place, kIdentity)), drop);
    EXPECT_EQ(VisualOf(drop), visual);
    // Released before its credit is due, the second drop must not pay out: the total stays 5, not
    // 6.
    Loot().ReleaseUnit(drop);
    RunSeconds(1);
    EXPECT_EQ(Coins(), 5);
}

TEST_F(LootTest, OtherDropsShowAVisualGrantNothingAndGoWithTheirScene)
{
    EXPECT_TRUE(VisualOf(Await(Loot().SpawnLoot(Make<TokenReward>("Welcome Gift"), kZero, kIdentity))));
    const Ref<ItemInstance> decoration = Await(Loot().SpawnDecorativeLoot("Coins", kZero, kIdentity));
    EXPECT_EQ((decoration->GetValueOr<VariablesTag, ItemAttribute>()), "Coins");
    RunSeconds(1);
    EXPECT_EQ(Coins(), 0);

    const Ref<SceneObjectInstance> visual = VisualOf(decoration);
    AddContent("test/empty.json", "{}");
    GetSystem<SceneLoader>().Load("test/empty", LoadSceneMode::Single);
    // A Ref turns false when its object is destroyed, here by the single-mode load that replaces
    // the scene.
    EXPECT_FALSE(decoration);
    EXPECT_FALSE(visual);
}

TEST_F(LootTest, AMagneticDropFliesToTheFirstReceiverOnItsLayer)
{
    const auto collector = [this](const std::string& layer, float x) {
        const auto object = Build(R"({"layer": ")" + layer + R"(", "components": {"SphereCollider": {},
            "MonoItemsContainer": {}, "ItemsReceiver": {"_itemsContainer": ".",
            "_attributes": {"ParametersTag": {"TransformAttribute": "."}}}}})");
        object->GetTransform()->SetPosition({x, 0, 0});
        return object->GetComponent<MonoItemsContainer>();
    };
    const auto drop = Instantiate("loot/drops#Magnetic")->GetComponent<ItemInstance>();
    drop->GetAttribute<VariablesTag, RewardAttribute>()->SetValue(Make<ItemReward>("Coins", 2));

    // enemy stands on another layer and is passed over. second arrives after the drop has settled
    // on first, so it gets nothing although its layer matches.
    const auto enemy = collector("Enemy", 0);
    RunFrames(2);
    const auto first = collector("Player", 1.5f);
    RunFrames(2);
    const auto second = collector("Player", 0);
    EXPECT_EQ(first->GetItemAmount("Coins"), 0);
    RunSeconds(1);
    EXPECT_EQ(first->GetItemAmount("Coins"), 2);
    EXPECT_EQ(enemy->GetItemAmount("Coins") + second->GetItemAmount("Coins"), 0);

    const auto empty = Instantiate("loot/drops#Magnetic")->GetComponent<ItemInstance>();
    // The callback owns a share of the flag, because a reference to a local would dangle by then.
    const auto isTaken = std::make_shared<bool>(false); // it is released once more when the scene goes
    empty->OnReleased.Subscribe(empty, [isTaken] { *isTaken = true; });
    empty->GetTransform()->SetPosition({1.5f, 0, 0});
    RunSeconds(1);
    EXPECT_TRUE(*isTaken) << "a drop that holds nothing is taken for nothing";
    EXPECT_EQ(first->GetItemAmount("Coins"), 2);
}

} // namespace

} // namespace game
