/*
 * Checks how a struck body falls, lies, gets up and is reset for reuse. The dummy has two
 * skeletons: Twin is the physical one, active while the body is down, and Rig is the animated one
 * that takes over when it rises. Shove and Strike knock the body down, and the tests then time the
 * way back or cut it short by a kill or by switching the object off and on.
 */
#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "presentation/ragdolls/DismembermentController.h"
#include "presentation/ragdolls/RagdollController.h"
#include "support/game/GameTest.h"
#include "support/game/Strike.h"

namespace game {
namespace {

class Ragdoll : public GameTest {
protected:
    // The slab's centre is at -0.5 and it is 1 thick, so its top lies at height 0.
    Ragdoll()
    {
        Build(
            R"({ "layer": "Ground", "components": { "BoxCollider": { "_center": [0, -0.5, 0], "_size": [40, 1, 40] } } })");
    }

    template <class T>
    Ref<T> Part(std::string_view path) const
    {
        return _dummy->GetTransform()->Find(path)->GetComponent<T>();
    }

    // The radius of 0 gives the whole push to one body, the nearest to the brow.
    void Shove(Vector3 direction) { _ragdoll->Hit(Part<Transform>("Brow")->Position(), direction, 5, 0).Forget(); }
    bool IsDown() const { return Part<Transform>("Twin")->GetGameObject()->IsActiveSelf(); }

    // The order of these fields matters, since the two below are looked up on the dummy.
    Ref<GameObject> _dummy = Instantiate("samples/ragdoll");
    Ref<RagdollController> _ragdoll = _dummy->GetComponent<RagdollController>();
    Ref<Animator> _animator = Part<Animator>("Rig");
};

TEST_F(Ragdoll, GetsUpWhereAndAsItLiesAfterItsLastHit)
{
    for (const auto& [way, state] : {std::pair(-1.0f, "Sit Up"), {1.0f, "Push Up"}}) {
        SCOPED_TRACE(state);
        Shove(_dummy->GetTransform()->Forward() * 2.0f * way);
        RunSeconds(1);
        // A hit without force still starts the wait anew. Two seconds are enough to get up after a
        // single shove, as the next test shows, yet here the body is still down 2.5 seconds after
        // the first.
        _ragdoll->Hit(kZero, kZero, 0, 0).Forget();
        RunSeconds(1.5f);
        ASSERT_TRUE(IsDown());

        const Vector3 head = Part<Transform>("Twin/Body/Head")->Position();
        RunUntil([&] { return !IsDown(); }, "it to stir", 0.2f);
        // The animated skeleton has to start from the pose in which the physical one lay, or the
        // body would jump.
        EXPECT_LT(Distance(Part<Transform>("Rig/Body/Head")->Position(), head), 0.1f);
        // The object itself moves to the ground point under the body, so it rises where it fell
        // and not where it stood.
        EXPECT_LT(Distance(_dummy->GetTransform()->Position(), Flat(Part<Transform>("Rig/Body")->Position())), 0.01f);
        RunUntil([&] { return _animator->IsEnabled(); }, "the animator", 0.6f);
        EXPECT_EQ(_animator->StateName(), state);
        EXPECT_LT(Distance(Part<Transform>("Rig/Body/Head")->Position(), head), 0.3f);
        RunSeconds(1.2f);
    }
}

TEST_F(Ragdoll, AKillCutsAGetUpShortUntilItIsReused)
{
    Strike(_dummy, 0);
    EXPECT_FALSE(IsDown());
    Strike(_dummy, 1);
    ASSERT_TRUE(IsDown());
    RunUntil([&] { return !IsDown(); });
    RunSeconds(0.2f);
    // Kills it 0.2 seconds into getting up. The three seconds that follow would be enough for a
    // living one to rise.
    Strike(_dummy, 1000);
    RunSeconds(3);
    EXPECT_TRUE(IsDown());
    EXPECT_FALSE(_animator->IsEnabled());

    _dummy->SetActive(false);
    _dummy->SetActive(true);
    EXPECT_TRUE(_animator->IsActiveAndEnabled());
    Shove(kBack);
    RunSeconds(2);
    EXPECT_FALSE(IsDown());
}

TEST_F(Ragdoll, APushIsSharedWithinItsRadiusOrGoesToTheNearestBody)
{
    // Upward speed times mass gives the momentum a body received. No frame runs between the hits,
    // so gravity does not blur it and the amounts add up.
    const auto lift = [this](const char* path) {
        return Part<Rigidbody>(path)->Velocity().y * Part<Rigidbody>(path)->Mass();
    };
    _ragdoll->Hit({0, 5, 0}, kDown, 6, 0).Forget();
    EXPECT_FLOAT_EQ(lift("Twin/Body/Head"), 6);
    EXPECT_EQ(lift("Twin/Body"), 0);
    // With a radius of 10 the push of 6 is shared. The head gets 1 on top of its earlier 6, and
    // the body gets 1.
    _ragdoll->Hit({0, 5, 0}, kDown, 6, 10).Forget();
    EXPECT_FLOAT_EQ(lift("Twin/Body/Head"), 7);
    EXPECT_FLOAT_EQ(lift("Twin/Body"), 1);
}

TEST_F(Ragdoll, AHeadThatCameOffIsPutBack)
{
    const auto dismemberment = _dummy->GetComponent<DismembermentController>();
    const Ref<Rigidbody> head = Part<Rigidbody>("Pieces/Head");
    // One call need not take the head off, so the condition itself repeats the call at each check.
    RunUntil([&] {
        dismemberment->Execute();
        return head->IsActiveAndEnabled();
    });
    EXPECT_GT(head->Velocity().y, 0);
    EXPECT_TRUE(Part<MeshRenderer>("Twin/Headless")->IsEnabled());
    EXPECT_FALSE(Part<MeshRenderer>("Twin")->IsEnabled());

    _dummy->SetActive(false);
    _dummy->SetActive(true);
    EXPECT_FALSE(head->IsActiveAndEnabled());
    EXPECT_FALSE(Part<MeshRenderer>("Twin/Headless")->IsEnabled());
    EXPECT_TRUE(Part<MeshRenderer>("Twin")->IsEnabled());
}

} // namespace
} // namespace game
