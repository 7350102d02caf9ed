/*
 * Checks casts, overlap queries, trigger messages, rigid bodies, joints and navigation against
 * values worked out by hand or against a slow but simple model. Place puts a collider into the
 * scene, and Build loads a whole hierarchy from JSON. Queries are asked straight after a change,
 * without a frame between, whereas trigger messages and body motion need RunFrames or RunSeconds.
 * The two crowd tests move many colliders at random and compare the engine's answer with a check
 * of each one in turn.
 */
#include "engine/physics/Physics.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ITriggerListener.h"
#include "engine/physics/NavigationAgent.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "support/EngineTest.h"

#include <set>

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The tolerance comes first and is inclusive, so a tolerance of zero would still accept an exact
// match.
MATCHER_P2(IsWithin, tolerance, expected, "")
{
    *result_listener << fmt::format("({}, {}, {})", arg.x, arg.y, arg.z);
    return Distance(arg, expected) <= tolerance;
}

auto IsAt(float x, float y, float z, float tolerance = 2e-3f)
{
    return IsWithin(tolerance, Vector3(x, y, z));
}

// Notes what it hears in order of arrival, and lets a test act from inside an enter message
// through onEnter.
struct Doorman : Component, ITriggerListener {
    void OnTriggerEnter(Collider& other) override
    {
        heard.push_back("enter " + other.ObjectName());
        if (onEnter)
            onEnter();
    }

    void OnTriggerExit(Collider& other) override { heard.push_back("exit " + other.ObjectName()); }
    // Hands over the messages and leaves an empty list, so the next check sees just what came
    // since.
    std::vector<std::string> Take() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
    std::function<void()> onEnter;
};

class PhysicsTest : public EngineTest {
protected:
    template <class T = SphereCollider>
    static Ref<T> Place(std::string name, Vector3 position, Ref<Transform> parent = nullptr)
    {
        const Ref<GameObject> object = GameObject::Create(std::move(name), parent);
        // Moved before the collider is added, so the collider starts out in its place. The
        // position is relative to the parent, if there is one.
        object->GetTransform()->SetLocalPosition(position);
        return object->AddComponent<T>();
    }

    static Ref<Transform> Build(std::string text)
    {
        Assets& assets = GetSystem<Assets>();
        // Registered with its extension but loaded without it. The name is fixed, so one test
        // should build one scene.
        assets.Files().Add("scene.json", std::move(text));
        return assets.Load<Template>("scene")->Instantiate()->GetTransform();
    }

    static std::vector<std::string> NamesAround(Vector3 center, float radius, LayerMask mask = LayerMask::All())
    {
        // Room for three names at most; a test with more colliders in reach sees a cut list. The
        // names keep the order in which the query reports them, which is not by distance.
        std::array<Collider*, 3> buffer{};
        std::vector<std::string> names;
        for (const Collider* collider : Physics::OverlapSphere(center, radius, buffer, mask))
            names.push_back(collider->ObjectName());
        return names;
    }
};

TEST_F(PhysicsTest, CastsMeetEachShapeAtItsSurface)
{
    // A sphere takes its largest scale: 0.5 * 4 gives a radius of 2 in every direction, so the
    // first ray meets it at z = 3.
    Place("Ball", {0, 0, 5})->GetTransform()->SetLocalScale({1, 4, 1});
    Place<BoxCollider>("Box", {10, 0, 5});
    Place<BoxCollider>("Diamond", {20, 0, 5})->GetTransform()->SetEulerAngles({0, 45, 0});
    Place<CapsuleCollider>("Capsule", {30, 0, 5});

    // Half the diagonal of a unit square, which is how far the box turned by 45 degrees reaches
    // towards the ray. At 0.2 beside its corner the surface lies at 5 - (diagonal - 0.2). It is
    // also each component of a unit vector at 45 degrees.
    const float diagonal = std::sqrt(0.5f);
    const struct {
        Ray ray;
        float radius;
        std::string name;
        // How far the sphere's centre travels, in world units even if the ray's direction is not
        // of unit length: the slanting ray onto the box sinks by 2 and so travels 2 / diagonal,
        // about 2.83.
        float distance;
        // Where the surfaces touch, not where the sphere's centre stops. For the second case the
        // centre stops at (0, 1.5, 3), 2.5 from the ball's; the normal is (0, 1.5, -2) / 2.5 and
        // the point lies 2 along it from the ball's centre.
        Vector3 point;
        Vector3 normal;
    } cases[] = {
        {{kZero, kForward}, 0, "Ball", 3, {0, 0, 3}, kBack},
        {{{0, 1.5f, 0}, kForward}, 0.5f, "Ball", 3, {0, 1.2f, 3.4f}, {0, 0.6f, -0.8f}},
        {{{10.4f, 900, 5}, kDown}, 0, "Box", 899.5f, {10.4f, 0.5f, 5}, kUp},
        {{{10, 2.5f, 2.8f}, {0, -1, 1}}, 0, "Box", 2 / diagonal, {10, 0.5f, 4.8f}, kUp},
        {{{10.8f, 0, 0}, kForward}, 0.5f, "Box", 4.1f, {10.5f, 0, 4.5f}, {0.6f, 0, -0.8f}},
        {{{20.2f, 0, 0}, kForward},
         0,
         "Diamond",
         5.2f - diagonal,
         {20.2f, 0, 5.2f - diagonal},
         {diagonal, 0, -diagonal}},
        {{{30, 0.4f, 0}, kForward}, 0.25f, "Capsule", 4.25f, {30, 0.4f, 4.5f}, kBack},
        {{{30, 0.8f, 0}, kForward}, 0, "Capsule", 4.6f, {30, 0.8f, 4.6f}, {0, 0.6f, -0.8f}},
        {{{50, 0, 5}, kLeft}, 0, "Capsule", 19.5f, {30.5f, 0, 5}, kRight},
        {{{0, 0, 5}, kRight}, 0.1f, "Box", 9.4f, {9.5f, 0, 5}, kLeft}, // starts inside the ball
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(&expected - cases);
        const auto hit = Physics::SphereCast(expected.ray, expected.radius);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->collider->ObjectName(), expected.name);
        EXPECT_NEAR(hit->distance, expected.distance, 2e-3f);
        EXPECT_THAT(hit->point, IsWithin(2e-3f, expected.point));
        EXPECT_THAT(hit->normal, IsWithin(2e-3f, expected.normal));
        // A cast that ends a centimetre short must miss, so the length limit holds and nothing
        // nearer is in the way.
        EXPECT_FALSE(Physics::SphereCast(expected.ray, expected.radius, expected.distance - 0.01f));
    }
    // Sideways and upwards the centre is 0.4 off the edge, which makes 0.57, more than the radius
    // of 0.5. A box merely grown by the radius would be hit.
    EXPECT_FALSE(Physics::SphereCast({{10.9f, 0.9f, 0}, kForward}, 0.5f)) << "passes the box's rounded corner";
    // A ray without a direction hits nothing, rather than divide by its zero length.
    EXPECT_FALSE(Physics::Raycast({kZero, kZero}));
}

TEST_F(PhysicsTest, QueriesFilterAndSeeChangesAtOnce)
{
    const Ref<Transform> cart = GameObject::Create("Cart")->GetTransform();
    const auto rider = Place("Rider", kUp, cart);
    const auto ghost = Place("Ghost", {0, 1, -2});
    ghost->SetTrigger(true);
    ghost->GetGameObject()->SetLayer(31);
    rider->SetMaterial(Make<PhysicsMaterial>());

    const Ray ray({0, 1, -5}, kForward);
    // The ghost stands nearer to the ray's start, and triggers count unless the query says
    // otherwise. The next two queries leave it out, once by layer and once as a trigger.
    EXPECT_EQ(Physics::Raycast(ray)->collider, ghost);
    EXPECT_EQ(Physics::Raycast(ray, 9, ~LayerMask::Of(31))->GetMaterial(), rider->GetMaterial());
    EXPECT_EQ(Physics::Raycast(ray, 9, LayerMask::All(), TriggerInteraction::Ignore)->collider, rider);

    for (const float x : {-7.0f, 57.0f, 1000.0f}) {
        // Moving the parent must move the collider at once. The second query looks 64 units to the
        // left, which for x = 57 is -7, the place the rider has just left.
        cart->SetPosition({x, 0, 0});
        EXPECT_THAT(NamesAround({x, 0, 0}, 0.6f), ElementsAre("Rider"));
        EXPECT_THAT(NamesAround({x - 64, 0, 0}, 0.6f), IsEmpty());
    }
    rider->SetRadius(3);
    // A query of radius zero asks for a point, and a point exactly on the surface counts.
    EXPECT_THAT(NamesAround({1003, 1, 0}, 0), ElementsAre("Rider"));
    EXPECT_THAT(rider->ClosestPoint({1000, 9, 0}), IsAt(1000, 4, 0));
    rider->SetEnabled(false);
    // An infinite radius must work too, and find whatever is still enabled.
    EXPECT_THAT(NamesAround(kZero, kInfinity), ElementsAre("Ghost"));

    for (const char* name : {"A", "B", "C"})
        Place(name, kZero);
    // A comes before Ghost because it takes the slot that the disabled rider left; B follows and C
    // no longer fits. Four are in reach, as the ghost's centre is about 2.24 away.
    EXPECT_THAT(NamesAround(kZero, 5), ElementsAre("A", "Ghost", "B")) << "as many as fit";
}

TEST_F(PhysicsTest, AQueryByLayerSeesLayersSetAndCollidersEnabledSinceTheLast)
{
    constexpr LayerMask kMask = LayerMask::Of(3);
    const auto first = Place("First", kZero);
    const auto second = Place("Second", kRight);
    // The first query by this mask finds nothing, and that answer must not be kept once the layers
    // change.
    EXPECT_THAT(NamesAround(kZero, 2, kMask), IsEmpty());

    first->GetGameObject()->SetLayer(3);
    EXPECT_THAT(NamesAround(kZero, 2, kMask), ElementsAre("First"));
    const auto third = Place("Third", kLeft);
    third->GetGameObject()->SetLayer(3);
    second->GetGameObject()->SetLayer(3);
    // Second got its layer last and is still listed before Third: the order follows the colliders'
    // slots, not the order of the changes.
    EXPECT_THAT(NamesAround(kZero, 2, kMask), ElementsAre("First", "Second", "Third"));

    first->GetGameObject()->SetLayer(4);
    third->SetEnabled(false);
    EXPECT_THAT(NamesAround(kZero, 2, kMask), ElementsAre("Second"));
    // Enabled with no layer set since the last query, one of them in the slot that the first one frees.
    const Ref<GameObject> late = GameObject::Create("Late");
    // The layer is set while there is no collider yet, so the one added below has to pick it up
    // when it is enabled.
    late->SetLayer(3);
    first->SetEnabled(false);
    EXPECT_THAT(NamesAround(kZero, 2, kMask), ElementsAre("Second"));
    third->SetEnabled(true);
    late->AddComponent<SphereCollider>();
    // Third now stands in First's old slot and is therefore listed ahead of Second.
    EXPECT_THAT(NamesAround(kZero, 2, kMask), ElementsAre("Third", "Second", "Late"));
}

TEST_F(PhysicsTest, TheGridMissesNothingInAMovingCrowd)
{
    std::vector<Ref<Collider>> crowd;
    const auto join = [&](int count) {
        for (int i = 0; i < count; ++i)
            crowd.push_back(i % 2 ? Ref<Collider>(Place<BoxCollider>("", {})) : Place<CapsuleCollider>("", {}));
    };
    join(200);

    for (int round = 0; round < 20; ++round) {
        join(8); // the grid grows while it holds the others
        for (const Ref<Collider>& collider : crowd) {
            collider->GetTransform()->SetPosition(Flat(Random::InsideUnitSphere()) * 40.0f);
            // Some keep their turn, and of those some change their size, which their reach must follow.
            if (Random::Value() < 0.5f)
                collider->GetTransform()->Rotate(Random::InsideUnitSphere() * 90.0f);
            else if (const Ref<BoxCollider> box = Cast<BoxCollider>(collider); box && Random::Value() < 0.5f)
                box->SetSize(kOne + Random::InsideUnitSphere());
            collider->SetEnabled(Random::Value() < 0.8f);
        }
        const Vector3 center = Flat(Random::InsideUnitSphere()) * 20.0f;
        const float radius = static_cast<float>(round) * 2.0f;
        // The crowd ends at 200 + 20 * 8 = 360, so the buffer never cuts the answer short and the
        // counts can be compared.
        std::array<Collider*, 400> buffer{};
        // The reference asks each collider for its closest point and uses no grid. The limit is
        // inclusive, which matters in the first round, where the radius is zero.
        const auto inReach = std::ranges::count_if(crowd, [&](const Ref<Collider>& collider) {
            return collider->IsEnabled() && Distance(collider->ClosestPoint(center), center) <= radius;
        });
        EXPECT_EQ(std::ssize(Physics::OverlapSphere(center, radius, buffer)), inReach);
    }
}

TEST(Shape, OverlapIsExactForTurnedShapes)
{
    // A beam 6 long and 0.2 thick. A shape is a box given by half extents and then rounded by a
    // radius, so {0, 2, 0} with 0.5 is a capsule.
    const Shape plank{.halfExtents = {3, 0.1f, 0.1f}};
    const glm::mat3 tilted = glm::mat3_cast(Euler(0, 0, 45));
    const struct {
        // The crossing beams are each 0.1 thick to either side, so they meet at a height of 0.15
        // but not at 0.25. The capsule is 0.45 from the plank's face in one case and 0.55 in the
        // other, around its radius of 0.5.
        Shape shape;
        bool overlaps;
    } cases[] = {
        {{{1, 0.15f, 0}, glm::mat3(1), {0.1f, 0.1f, 3}, 0}, true}, // crosses it with no corner inside
        {{{1, 0.25f, 0}, glm::mat3(1), {0.1f, 0.1f, 3}, 0}, false}, {{kZero, tilted, Vector3(9), 0}, true},
        {{{3.5f, 0.6f, 0}, tilted, Vector3(0.5f), 0}, false}, // only the bounds meet
        {{{0, 0, 0.55f}, tilted, {0, 2, 0}, 0.5f}, true},           {{{0, 0, 0.65f}, tilted, {0, 2, 0}, 0.5f}, false},
    };
    for (const auto& [shape, overlaps] : cases) {
        EXPECT_EQ(plank.Overlaps(shape), overlaps) << shape.center.x << " " << shape.center.y;
        // Asked both ways round, as the answer must not depend on which shape is asked.
        EXPECT_EQ(shape.Overlaps(plank), overlaps);
    }
}

TEST_F(PhysicsTest, TriggersTellBothSidesOnceEvenWhilePaused)
{
    Time::SetScale(0);
    const auto blade = Place<BoxCollider>("Blade", kZero);
    const auto slime = Place("Slime", {3, 0, 0});
    blade->SetTrigger(true);
    const auto atBlade = blade->GetGameObject()->AddComponent<Doorman>();
    const auto atSlime = slime->GetGameObject()->AddComponent<Doorman>();

    // The ball's surface reaches x = 0.4, inside the blade's face at 0.5. Three frames of contact
    // must still give a single enter, and to both objects although just one is a trigger.
    slime->GetTransform()->SetPosition({0.9f, 0, 0});
    RunFrames(3);
    EXPECT_THAT(atBlade->Take(), ElementsAre("enter Slime"));
    EXPECT_THAT(atSlime->Take(), ElementsAre("enter Blade"));

    // Off and on again between two frames: the contact looks unchanged at the next frame, yet it
    // has to end and begin anew.
    slime->GetGameObject()->SetActive(false);
    slime->GetGameObject()->SetActive(true);
    RunFrames();
    EXPECT_THAT(atBlade->Take(), ElementsAre("exit Slime", "enter Slime")) << "a pooled object's next life";

    // Now 0.4 off the blade's edge both ways, 0.57 in all, beyond the radius of 0.5.
    slime->GetTransform()->SetPosition({0.9f, 0.9f, 0});
    RunFrames();
    EXPECT_THAT(atBlade->Take(), ElementsAre("exit Slime"));

    slime->GetTransform()->SetPosition(kZero);
    Place("Latecomer", kZero);
    // Two colliders now meet the blade, and the first message switches it off and destroys the
    // other party. Delivery must survive that: no enter for Latecomer follows, nor an exit for the
    // slime.
    atBlade->onEnter = [&] {
        blade->SetEnabled(false);
        Destroy(slime->GetGameObject());
    };
    RunFrames(2);
    EXPECT_THAT(atBlade->Take(), ElementsAre("enter Slime"));
}

TEST_F(PhysicsTest, TriggersFollowACrowdThatMovesAndChangesSides)
{
    using Names = std::set<std::string>;
    struct Member {
        Ref<SphereCollider> collider;
        Ref<Doorman> doorman;
        // The names this member was touching after the previous round, as the model has it.
        Names inside;
    };
    const auto without = [](const Names& names, const Names& others) {
        Names left;
        // Needs both ranges sorted, which the sets are.
        std::ranges::set_difference(names, others, std::inserter(left, left.end()));
        return left;
    };
    std::vector<Member> crowd;
    for (int i = 0; i < 60; ++i) {
        const auto collider = Place(fmt::format("M{}", i), kZero);
        crowd.push_back({collider, collider->GetGameObject()->AddComponent<Doorman>(), {}});
    }

    for (int round = 0; round < 40; ++round) {
        for (Member& member : crowd) {
            // Those that stay put still change sides below, so contacts also begin and end without
            // movement.
            if (Random::Value() < 0.5f)
                member.collider->GetTransform()->SetPosition(Flat(Random::InsideUnitSphere()) * 4.0f);
            member.collider->SetTrigger(Random::Value() < 0.3f);
            member.collider->SetEnabled(Random::Value() < 0.9f);
        }
        RunFrames();
        for (Member& member : crowd) {
            const std::string where = fmt::format("{} in round {}", member.collider->ObjectName(), round);
            Names exits;
            Names entries;
            for (const std::string& heard : member.doorman->Take()) {
                const bool isEntry = heard.starts_with("enter ");
                EXPECT_TRUE(isEntry || entries.empty()) << "exits come first: " << where;
                // The insert fails on a name already heard, so a message sent twice in a round is
                // caught.
                EXPECT_TRUE((isEntry ? entries : exits).insert(heard.substr(heard.find(' ') + 1)).second) << where;
            }
            Names meeting;
            for (const Member& other : crowd) {
                // The model of a contact: both enabled, at least one a trigger, and their shapes
                // overlapping.
                const bool meet = member.collider->IsEnabled() && other.collider->IsEnabled() &&
                                  (member.collider->IsTrigger() || other.collider->IsTrigger()) &&
                                  member.collider->GetShape().Overlaps(other.collider->GetShape());
                if (meet && &other != &member)
                    meeting.insert(other.collider->ObjectName());
            }
            // If M3 was inside and now M5 is, exactly an exit of M3 and an entry of M5 must be
            // heard. Whoever stays inside causes neither.
            EXPECT_EQ(exits, without(member.inside, meeting)) << where;
            EXPECT_EQ(entries, without(meeting, member.inside)) << where;
            member.inside = std::move(meeting);
        }
    }
}

TEST_F(PhysicsTest, AColliderFindsItsBodyAfterEveryChangeAboveIt)
{
    const auto hand = Place<BoxCollider>("Hand", kZero);
    const Ref<GameObject> arm = GameObject::Create("Arm");
    EXPECT_EQ(hand->AttachedRigidbody(), nullptr);

    const auto armBody = arm->AddComponent<Rigidbody>();
    EXPECT_EQ(hand->AttachedRigidbody(), nullptr) << "the arm is not above the hand yet";
    hand->GetTransform()->SetParent(arm->GetTransform());
    EXPECT_EQ(hand->AttachedRigidbody(), armBody);

    const auto shoulderBody = GameObject::Create("Shoulder")->AddComponent<Rigidbody>();
    arm->GetTransform()->SetParent(shoulderBody->GetTransform());
    EXPECT_EQ(hand->AttachedRigidbody(), armBody) << "the nearest counts";
    const auto handBody = hand->GetGameObject()->AddComponent<Rigidbody>();
    EXPECT_EQ(hand->AttachedRigidbody(), handBody);

    DestroyComponent(handBody);
    // A frame passes before the outcome is read, so that the destruction has taken effect.
    RunFrames(1);
    EXPECT_EQ(hand->AttachedRigidbody(), armBody);
    // The hand goes before the arm's body does, so the new hand below must find its own way up to
    // the shoulder, past the arm that no longer has a body.
    Destroy(arm->GetTransform()->Find("Hand")->GetGameObject());
    RunFrames(1);
    DestroyComponent(armBody);
    RunFrames(1);
    EXPECT_EQ(Place<BoxCollider>("Hand", kZero, arm->GetTransform())->AttachedRigidbody(), shoulderBody);
}

TEST_F(PhysicsTest, ABodyFliesLandsAndObeysItsSwitches)
{
    Place<BoxCollider>("Ground", {0, -0.5f, 0})->SetSize({50, 1, 50});
    const auto body = Place<BoxCollider>("Coin", {0, 3, 0})->GetGameObject()->AddComponent<Rigidbody>();
    const Ref<Transform> coin = body->GetTransform();

    body->AddImpulse({2, 0, 0});
    RunSeconds(0.51f);
    // The impulse of 2 gives a speed of 2, thus 1 unit in half a second, while the fall is 9.81 *
    // 0.5 * 0.5 / 2 = 9.81 / 8. The wide tolerance allows for whole physics steps.
    EXPECT_THAT(coin->Position(), IsAt(1, 3 - 9.81f / 8, 0, 0.06f));
    RunSeconds(3);
    // The ground's top is at 0 and the unit cube rests with its centre half an edge above it.
    EXPECT_NEAR(coin->Position().y, 0.5f, 0.03f);
    EXPECT_LT(Length(body->Velocity()), 0.05f);

    body->SetKinematic(true);
    // A kinematic body must ignore both this impulse and gravity, and stay where it is put.
    body->AddImpulse(kUp);
    coin->SetPosition({0, 20, 0});
    RunSeconds(0.2f);
    EXPECT_THAT(coin->Position(), IsAt(0, 20, 0));

    body->SetKinematic(false);
    body->SetDetectCollisions(false);
    // An impulse of 1 over an inertia of 1/6 gives 6 radians a second.
    body->AddAngularImpulse({0, 1, 0});
    RunFrames(2);
    EXPECT_THAT(body->AngularVelocity(), IsAt(0, 6, 0, 0.05f)) << "a unit cube's inertia is a sixth";
    RunSeconds(3);
    // With collisions off it falls some 44 units from a height of 20, straight through the ground.
    EXPECT_LT(coin->Position().y, -5);
}

TEST_F(PhysicsTest, MoreBodiesThanThePooledContactsAllLand)
{
    Place<BoxCollider>("Ground", {0, -0.5f, 0})->SetSize({50, 1, 50});
    std::vector<Ref<Transform>> coins;
    for (int x = 0; x < 15; ++x) {
        for (int z = 0; z < 15; ++z) {
            // Two units apart, from -14 to 14 both ways, the unit cubes never touch one another.
            // All 225 reach the ground at about the same time.
            const auto coin = Place<BoxCollider>("Coin", {x * 2.0f - 14, 1, z * 2.0f - 14});
            coin->GetGameObject()->AddComponent<Rigidbody>();
            coins.push_back(coin->GetTransform());
        }
    }
    RunSeconds(1.5f);
    for (const Ref<Transform>& coin : coins)
        ASSERT_NEAR(coin->Position().y, 0.5f, 0.03f) << coin->Position().x << ", " << coin->Position().z;
}

TEST_F(PhysicsTest, AJointedBodyFallsInOnePiece)
{
    const Ref<Transform> scene = Build(R"({"children": {
        "Ground": {"position": [0, -0.5, 0], "components": {"BoxCollider": {"_size": [50, 1, 50]}}},
        "Trunk": {"position": [0, 3, 0], "components": {"BoxCollider": {}, "Rigidbody": {"_isKinematic": true}},
            "children": {"Arm": {"position": [0.5, 0, 0], "components": {
                "CapsuleCollider": {"_axis": "X", "_radius": 0.1, "_height": 1, "_center": [0.5, 0, 0]},
                "Rigidbody": {"_mass": 0.3, "_angularDrag": 3},
                "SwingTwistJoint": {"_connectedBody": "..", "_swing1Limit": 70, "_swing2Limit": 30}}}}}}})");
    const Ref<Transform> trunk = scene->Find("Trunk");
    const Ref<Transform> arm = trunk->Find("Arm");

    RunSeconds(3);
    EXPECT_THAT(arm->Position(), IsAt(0.5f, 3, 0, 0.02f));
    // The arm starts out level, 90 degrees from straight down, and its swing of 30 leaves 60.
    EXPECT_NEAR(Angle(arm->Right(), kDown), 60, 4) << "droops to its limit";

    trunk->GetComponent<Rigidbody>()->SetKinematic(false);
    trunk->GetComponent<Rigidbody>()->AddImpulse({0, 1, 2});
    RunSeconds(4);
    EXPECT_NEAR(trunk->Position().y, 0.5f, 0.05f);
    EXPECT_GT(trunk->Position().z, 1);
    // Trunk and arm have landed together: the joint still holds the arm at its place beside the
    // trunk.
    EXPECT_THAT(arm->LocalPosition(), IsAt(0.5f, 0, 0, 0.03f));

    // Removes the body that the arm's joint is connected to. Nothing is expected afterwards but
    // that the frames run through.
    DestroyComponent(trunk->GetComponent<Rigidbody>());
    RunFrames(3);
}

TEST_F(PhysicsTest, AnAgentSlidesAlongTheEdgeOfTheWalkableArea)
{
    const Ref<Transform> yard = Build(R"({"position": [0, 1, -5], "components": {"WalkableArea": {"_size": [6, 4]}},
        "children": {"Player": {"components": {"NavigationAgent": {"_radius": 0.5}}}}})");
    const auto agent = yard->GetComponentInChildren<NavigationAgent>();

    agent->Warp({9, 0, -5});
    // The area spans x from -3 to 3, and the agent's radius of 0.5 keeps it within 2.5. It also
    // takes on the area's height of 1.
    EXPECT_THAT(agent->GetTransform()->Position(), IsAt(2.5f, 1, -5));
    agent->Move({1, 0, 1});
    // The step to the side is lost at the edge while the step along it is kept.
    EXPECT_THAT(agent->GetTransform()->Position(), IsAt(2.5f, 1, -4));

    yard->GetComponent<WalkableArea>()->SetEnabled(false);
    agent->Move({1, 0, 0});
    // With the area switched off nothing holds the agent back.
    EXPECT_THAT(agent->GetTransform()->Position(), IsAt(3.5f, 1, -4));
}

} // namespace
} // namespace engine
