/*
 * Runs the free bodies in a Bullet world and carries their state there and back at each step. The
 * engine's objects stay the authority between steps: a step pulls poses and velocities from them,
 * rebuilds joints if the set of bodies has changed, gathers the colliders close enough to be hit,
 * lets Bullet move everything and pushes the results back. Bullet holds plain pointers to bodies,
 * shapes and constraints, so these live in containers that do not move them, and the order in
 * which they are destroyed matters.
 */
#include "engine/physics/Simulation.h"

#include "engine/physics/Collider.h"
#include "engine/physics/ColliderIndex.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SwingTwistJoint.h"
#include "engine/scene/GameObject.h"

#include <btBulletDynamicsCommon.h>

namespace engine {
namespace {

constexpr int kSubsteps = 2;              // thin limbs sink into the ground with one
constexpr float kObstacleLookout = 0.25f; // how far beyond its next move a body looks for obstacles
constexpr float kBoxMargin = 0.01f;
constexpr float kSmallestBody = 0.05f;
constexpr int kPooledContacts = 128; // past these, Bullet takes from the heap

btVector3 ToBullet(Vector3 vector)
{
    return {vector.x, vector.y, vector.z};
}

btTransform ToBullet(Vector3 position, Quaternion rotation)
{
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}

Vector3 FromBullet(const btVector3& vector)
{
    return {vector.x(), vector.y(), vector.z()};
}

Quaternion FromBullet(const btQuaternion& rotation)
{
    // This constructor takes w first, while Bullet's takes it last.
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

btTransform PoseOf(const Shape& shape)
{
    return ToBullet(shape.center, glm::quat_cast(shape.axes));
}

btTransform PoseOf(const Transform& transform)
{
    return ToBullet(transform.Position(), transform.Rotation());
}

std::unique_ptr<btCollisionShape> MakeVolume(const Shape& shape)
{
    const Vector3 half = shape.halfExtents;
    if (half == kZero)
        return std::make_unique<btSphereShape>(shape.radius);
    if (shape.radius == 0.0f) {
        auto box = std::make_unique<btBoxShape>(ToBullet(half));
        // Bullet counts the margin as part of the box, so changing it leaves the outer size as it
        // was.
        box->setMargin(kBoxMargin);
        return box;
    }
    // Bullet's capsule height runs between the centres of the two caps, without the radius: a half
    // extent of 0.5 with a radius of 0.25 gives a height of 1 and a total length of 1.5.
    if (half.x > 0.0f)
        return std::make_unique<btCapsuleShapeX>(shape.radius, half.x * 2.0f);
    if (half.y > 0.0f)
        return std::make_unique<btCapsuleShape>(shape.radius, half.y * 2.0f);
    return std::make_unique<btCapsuleShapeZ>(shape.radius, half.z * 2.0f);
}

/// Two surfaces in contact multiply their values, so the roots give their geometric mean. A surface without a
/// material leaves the bounce to the body that meets it.
void SetSurface(btCollisionObject& object, const Collider& collider)
{
    const PhysicsMaterial* material = collider.GetMaterial().get();
    // Friction of 0.9 against 0.4 becomes the root of 0.36, which is 0.6, and two surfaces without
    // a material meet at the default of 0.6.
    object.setFriction(std::sqrt(material ? material->Friction() : PhysicsMaterial::kDefaultFriction));
    // The bounce is multiplied without a root: a body's 0.3 on ground without a material stays 0.3
    // times 1. A free body without a material has 0 and so does not bounce at all.
    object.setRestitution(material ? material->Bounciness() : object.isStaticObject() ? 1.0f : 0.0f);
}

/// Bullet's default pools hold 4,096 contacts and as many pair algorithms, 4.4 MB touched from the first body on. The
/// game's bodies, a shattered prop's planks or a ragdoll's limbs, meet the ground and little else.
btDefaultCollisionConstructionInfo PoolSizes()
{
    btDefaultCollisionConstructionInfo sizes;
    sizes.m_defaultMaxPersistentManifoldPoolSize = kPooledContacts;
    sizes.m_defaultMaxCollisionAlgorithmPoolSize = kPooledContacts;
    return sizes;
}

int LayerBitOf(const Component& component)
{
    return static_cast<int>(LayerMask::Of(component.GetGameObject()->Layer()).bits);
}

int DepthOf(const Transform& transform)
{
    // A root has depth 0 and its child 1; the simulation sorts its bodies by this.
    return transform.Parent() ? DepthOf(*transform.Parent()) + 1 : 0;
}

/// A collider that does not give way: the ground, a wall, a unit that walks by its own rules.
class Obstacle {
public:
    Obstacle(btDynamicsWorld& world, const ColliderIndex::Entry& entry) : _world(world), _shape(entry.shape)
    {
        _object.setCollisionShape(_volume.get());
        _object.setWorldTransform(PoseOf(_shape));
        SetSurface(_object, *entry.collider);
        _object.setActivationState(ISLAND_SLEEPING); // two sleepers are never tested against each other
        // The obstacle accepts every layer, so the mask of the body that meets it decides alone.
        _world.addCollisionObject(&_object, LayerBitOf(*entry.collider), btBroadphaseProxy::AllFilter);
    }

    // Leaves the world first, while the object and its volume still exist.
    ~Obstacle() { _world.removeCollisionObject(&_object); }

    bool HasSizeOf(const Shape& shape) const
    {
        // Compares with the size that the volume was built from. MoveTo does not update it, so a
        // collider that grows a little at each step is still noticed in the end.
        return Approximately(shape.halfExtents, _shape.halfExtents) && Approximately(shape.radius, _shape.radius);
    }

    void MoveTo(const Shape& shape) { _object.setWorldTransform(PoseOf(shape)); }
    void LetThrough(const btCollisionObject& body) { _object.setIgnoreCollisionCheck(&body, true); }

    bool isNeeded = true;

private:
    btDynamicsWorld& _world;
    Shape _shape;
    // Built from _shape, which therefore has to be declared before it.
    std::unique_ptr<btCollisionShape> _volume = MakeVolume(_shape);
    btCollisionObject _object;
};

} // namespace

/// A rigid body from the step at which it comes free until it is kinematic or disabled again.
/// Its shape is that of the colliders it had at that step.
class SimulatedBody {
public:
    // Sets up the body with its centre of mass at the centre of the owner's bounds. The steps
    // build on one another: the colliders' volumes go into the compound first, the inertia is
    // worked out from them, and the finished body then enters the world.
    SimulatedBody(btDynamicsWorld& world, Rigidbody& owner)
        : _world(world), _owner(owner), _depth(DepthOf(*owner.GetTransform()))
    {
        const Bounds bounds = owner.GetBounds();
        const btTransform toBody = ToBullet(bounds.center, owner.GetTransform()->Rotation()).inverse();
        // For an object at height 0 whose bounds are centred at height 1, this is a shift of -1.
        // Push applies it to get from the centre of mass to the object, and Pull applies its
        // inverse.
        _origin = toBody * PoseOf(*owner.GetTransform());
        _reach = Length(bounds.Extents());

        for (const Ref<Collider>& collider : owner.Colliders()) {
            if (collider->IsTrigger())
                continue;
            const Shape shape = collider->GetShape();
            _compound.addChildShape(toBody * PoseOf(shape), _volumes.emplace_back(MakeVolume(shape)).get());
            // Bullet keeps one friction and one bounce for a whole body, so with several solid
            // colliders the last one sets them.
            SetSurface(_body, *collider);
        }
        _body.setMassProps(owner._mass, Inertia());
        // Bullet multiplies the speed by (1 - damping) to the power of the time, so this form
        // makes it fall by exp(-drag * time). A drag of 2 gives a damping of about 0.865, and half
        // a second leaves about 37 % of the speed. The damping also stays below 1 however large
        // the drag.
        _body.setDamping(1.0f - std::exp(-owner._drag), 1.0f - std::exp(-owner._angularDrag));
        _body.setAngularFactor(owner._freezeRotation ? 0.0f : 1.0f);
        // Obstacles are marked as sleeping, so a body that fell asleep too would no longer be
        // tested against them.
        _body.setActivationState(DISABLE_DEACTIVATION);
        _body.setCenterOfMassTransform(toBody.inverse());
        _world.addRigidBody(&_body, LayerBitOf(owner), static_cast<int>(owner._collidesWith.bits));
        // Must follow addRigidBody, which gives the body the world's own gravity.
        _body.setGravity(ToBullet(owner._useGravity ? kGravity : kZero));
    }

    ~SimulatedBody() { _world.removeRigidBody(&_body); }

    Rigidbody& Owner() const { return _owner; }
    int Depth() const { return _depth; }
    btRigidBody& Body() { return _body; }
    LayerMask CollidesWith() const { return _owner._detectCollisions ? _owner._collidesWith : LayerMask::None(); }

    /// A box that the body cannot leave within the given time.
    Bounds Surroundings(float time) const
    {
        // With a reach of 1 and a speed of 10, a step of 0.02 gives 1 + 0.2 + 0.25 = 1.45, so the
        // box is 2.9 wide. Speed gained during the step itself has to fit into the lookout.
        const float reach = _reach + Length(_owner._velocity) * time + kObstacleLookout;
        return {FromBullet(_body.getCenterOfMassPosition()), Vector3(reach * 2.0f)};
    }

    /// Takes over what the game did to the body since the last step.
    void Pull()
    {
        // The pose comes first because Bullet turns the inertia along with it, and the impulse
        // below is applied through that inertia.
        _body.setCenterOfMassTransform(PoseOf(*_owner.GetTransform()) * _origin.inverse());
        _body.setLinearVelocity(ToBullet(_owner._velocity));
        _body.setAngularVelocity(ToBullet(_owner._angularVelocity));
        // Adds to the angular velocity at once, so it has to come after the line that sets it.
        // Taking the impulse out of the owner makes it count for one step.
        _body.applyTorqueImpulse(ToBullet(std::exchange(_owner._angularImpulse, kZero)));
        _body.setCollisionFlags(_owner._detectCollisions ? 0 : btCollisionObject::CF_NO_CONTACT_RESPONSE);
    }

    void Push()
    {
        const btTransform pose = _body.getCenterOfMassTransform() * _origin;
        _owner.GetTransform()->SetPositionAndRotation(FromBullet(pose.getOrigin()), FromBullet(pose.getRotation()));
        _owner._velocity = FromBullet(_body.getLinearVelocity());
        _owner._angularVelocity = FromBullet(_body.getAngularVelocity());
    }

private:
    btVector3 Inertia() const
    {
        btVector3 inertia;
        // A body with no solid collider still needs some inertia to turn, because Bullet reads an
        // inertia of 0 as a body that cannot be turned. The smallest radius covers bounds without
        // any size.
        if (_volumes.empty())
            btSphereShape(std::max(_reach, kSmallestBody)).calculateLocalInertia(_owner._mass, inertia);
        else
            _compound.calculateLocalInertia(_owner._mass, inertia);
        return inertia;
    }

    btDynamicsWorld& _world;
    Rigidbody& _owner;
    int _depth;
    float _reach = 0.0f;
    btTransform _origin; // the object's pose, seen from the centre of mass
    // The compound points to these volumes and the body to the compound, so they are declared in
    // this order and destroyed in reverse.
    std::vector<std::unique_ptr<btCollisionShape>> _volumes;
    btCompoundShape _compound{false};
    // Any mass above 0 makes the body dynamic from the start, which SetSurface relies on before
    // the real mass is set.
    btRigidBody _body{1.0f, nullptr, &_compound};
};

/// A joint while its limb is free. When nothing free holds it, it hangs on a fixed body at the world's origin.
class SimulatedJoint {
public:
    static const Rigidbody* ConnectedBody(const SwingTwistJoint& joint) { return joint._connectedBody.Get(); }

    SimulatedJoint(btDynamicsWorld& world, SwingTwistJoint& joint, btRigidBody& limb, btRigidBody& holder)
        : _world(world), _joint(&joint), _constraint(limb, holder, BallIn(limb), SocketIn(holder))
    {
        const float twist = (joint._highTwistLimit - joint._lowTwistLimit) * 0.5f;
        // Bullet's first span is the swing about z and its second the one about y, hence the
        // second limit before the first. The twist is half of the range: limits of -20 and 70 give
        // 45 to either side.
        _constraint.setLimit(joint._swing2Limit * kDegToRad, joint._swing1Limit * kDegToRad, twist * kDegToRad);
        // The flag stops the limb and its holder from colliding with each other where they overlap
        // at the joint.
        _world.addConstraint(&_constraint, true);
    }

    ~SimulatedJoint() { _world.removeConstraint(&_constraint); }

    const btRigidBody& Limb() const { return _constraint.getRigidBodyA(); }
    // The test for null keeps a joint without a connected body from matching a collider that has
    // no body either.
    bool HangsOn(const Ref<Rigidbody>& body) const { return body && _joint->_connectedBody == body; }
    bool IsBroken() const { return !_joint || !_joint->IsActiveAndEnabled(); }

    void Pull()
    {
        // The holder is connected but not simulated, so something else may move it. The socket is
        // fixed to the world and has to be placed again at each step to follow.
        if (_joint->_connectedBody && _constraint.getRigidBodyB().isStaticObject())
            _constraint.setFrames(_constraint.getAFrame(), SocketIn(_constraint.getRigidBodyB()));
    }

private:
    /// The joint's own frame, in which x is the twist axis and y the swing axis.
    Quaternion Axes() const { return LookRotation(Cross(_joint->_axis, _joint->_swingAxis), _joint->_swingAxis); }

    btTransform BallIn(const btRigidBody& limb) const
    {
        const Transform& transform = *_joint->GetTransform();
        const btTransform ball = ToBullet(transform.TransformPoint(_joint->_anchor), transform.Rotation() * Axes());
        // Expressed relative to the limb's present pose in Bullet, which is why bodies are pulled
        // before joints are made.
        return limb.getCenterOfMassTransform().inverseTimes(ball);
    }

    btTransform SocketIn(const btRigidBody& holder) const
    {
        // The solver's twist range is even on both sides, so the socket is turned to the middle of ours.
        const float middle = (_joint->_lowTwistLimit + _joint->_highTwistLimit) * 0.5f;
        Vector3 position = _joint->_socketPosition;
        // For limits of -20 and 70 the socket is turned by 25 degrees, and 45 to either side of
        // that gives back the original range. Without a connected body, this position and rotation
        // are taken as those of the world.
        Quaternion rotation = _joint->_socketRotation * Axes() * AngleAxis(middle, kRight);
        if (_joint->_connectedBody) {
            const Transform& transform = *_joint->_connectedBody->GetTransform();
            position = transform.TransformPoint(position);
            rotation = transform.Rotation() * rotation;
        }
        return holder.getCenterOfMassTransform().inverseTimes(ToBullet(position, rotation));
    }

    btDynamicsWorld& _world;
    // Declared before the constraint because BallIn and SocketIn read it while the constraint is
    // being made.
    Ref<SwingTwistJoint> _joint;
    btConeTwistConstraint _constraint;
};

class Simulation::World {
public:
    explicit World(ColliderIndex& colliders) : _colliders(colliders) {}

    // The order matters: joints measure their frames against poses that Pull has just set, and new
    // obstacles look through the joints to learn which limbs to let through.
    void Step(std::span<Rigidbody* const> bodies, float deltaTime)
    {
        Admit(bodies);
        for (SimulatedBody& body : _bodies)
            body.Pull();
        PullJoints();
        GatherObstacles(deltaTime);
        // Comes after the obstacles are gathered, so that those left over from the last body are
        // dropped.
        if (_bodies.empty())
            return;

        for (int i = 0; i < kSubsteps; ++i)
            _dynamics.stepSimulation(deltaTime / kSubsteps, 0);
        for (SimulatedBody& body : _bodies)
            body.Push();
    }

    void Forget(const Rigidbody& owner)
    {
        // Admit calls this for a kinematic body at every step, and without the early return the
        // joints would be rebuilt each time.
        if (!Find(&owner))
            return;
        // A constraint refers to its two bodies, so the joints go before the body does. The next
        // step makes those that still apply.
        _joints.clear();
        _areJointsStale = true;
        _bodyOf.erase(&owner);
        _bodies.remove_if([&](const SimulatedBody& body) { return &body.Owner() == &owner; });
    }

private:
    SimulatedBody* Find(const Rigidbody* owner) const
    {
        const auto found = _bodyOf.find(owner);
        return found == _bodyOf.end() ? nullptr : found->second;
    }

    void Admit(std::span<Rigidbody* const> owners)
    {
        for (Rigidbody* owner : owners) {
            if (owner->IsKinematic()) {
                Forget(*owner);
            } else if (!Find(owner)) {
                _bodyOf[owner] = &_bodies.emplace_back(_dynamics, *owner);
                _areJointsStale = true;
            }
        }
        // Placing a parent moves its children, so they are placed after it.
        if (_areJointsStale)
            _bodies.sort([](const SimulatedBody& a, const SimulatedBody& b) { return a.Depth() < b.Depth(); });
    }

    void PullJoints()
    {
        // New joints are needed when a body has come or gone, since a holder may have changed
        // between a simulated body and the fixed one.
        if (std::exchange(_areJointsStale, false)) {
            _obstacles.clear(); // they know which limbs to let through
            _joints.clear();
            for (SimulatedBody& limb : _bodies)
                Join(limb);
        }
        _joints.remove_if([](const SimulatedJoint& joint) { return joint.IsBroken(); });
        for (SimulatedJoint& joint : _joints)
            joint.Pull();
    }

    void Join(SimulatedBody& limb)
    {
        for (const Ref<SwingTwistJoint>& joint : limb.Owner().GetComponents<SwingTwistJoint>()) {
            // A joint with no connected body, or with one that is not simulated, finds nothing
            // here and hangs on the fixed body.
            SimulatedBody* holder = Find(SimulatedJoint::ConnectedBody(*joint));
            _joints.emplace_back(_dynamics, *joint, limb.Body(), holder ? holder->Body() : _fixedBody);
        }
    }

    void GatherObstacles(float deltaTime)
    {
        // Marks and sweeps: obstacles that no body comes near in this step keep the false and are
        // erased at the end, which takes them out of Bullet's world.
        for (auto& [serial, obstacle] : _obstacles)
            obstacle.isNeeded = false;
        for (const SimulatedBody& body : _bodies) {
            const Bounds around = body.Surroundings(deltaTime);
            _colliders.ForEachNear(around.Min(), around.Max(), body.CollidesWith(), [this](const auto& entry) {
                if (IsObstacle(*entry.collider))
                    Keep(entry);
            });
        }
        std::erase_if(_obstacles, [](const auto& entry) { return !entry.second.isNeeded; });
    }

    bool IsObstacle(const Collider& collider) const
    {
        const Rigidbody* body = collider.AttachedRigidbody().Get();
        // A collider of a simulated body is left out because Bullet already has that body, and
        // adding it again would make the body collide with itself. A kinematic body's collider
        // counts as long as the body detects collisions.
        return !collider.IsTrigger() && (!body || (body->DetectsCollisions() && !Find(body)));
    }

    void Keep(const ColliderIndex::Entry& entry)
    {
        const auto known = _obstacles.find(entry.serial);
        // A volume cannot be resized in place, so the obstacle is dropped and made again below. It
        // is then new and learns again which limbs to let through.
        if (known != _obstacles.end() && !known->second.HasSizeOf(entry.shape))
            _obstacles.erase(known);

        // The serial as key keeps a collider that was disabled and enabled again, or that took
        // over a slot, from being mistaken for the earlier one.
        const auto [place, isNew] = _obstacles.try_emplace(entry.serial, _dynamics, entry);
        Obstacle& obstacle = place->second;
        obstacle.MoveTo(entry.shape);
        obstacle.isNeeded = true;
        if (isNew)
            LetLimbsThrough(obstacle, entry.collider->AttachedRigidbody());
    }

    // The world ignores collisions between a limb and the body that its constraint names. When the
    // holder is not simulated that is the fixed body, so the holder's own colliders have to be
    // told to let the limb pass.
    void LetLimbsThrough(Obstacle& obstacle, const Ref<Rigidbody>& holder)
    {
        for (const SimulatedJoint& joint : _joints) {
            if (joint.HangsOn(holder))
                obstacle.LetThrough(joint.Limb());
        }
    }

    ColliderIndex& _colliders;
    btDefaultCollisionConfiguration _configuration{PoolSizes()};
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _pairFinder;
    btSequentialImpulseConstraintSolver _solver;
    // Declared after the parts that it uses and before the obstacles, bodies and joints, whose
    // destructors still call it.
    btDiscreteDynamicsWorld _dynamics{&_dispatcher, &_pairFinder, &_solver, &_configuration};
    // A mass of 0 makes it static, by which SimulatedJoint::Pull recognises it.
    btRigidBody _fixedBody{0.0f, nullptr, nullptr};
    std::map<std::uint64_t, Obstacle> _obstacles; // by collider serial
    // A list, because _bodyOf and Bullet keep pointers to its elements, and sorting a list does
    // not move them.
    std::list<SimulatedBody> _bodies;
    std::unordered_map<const Rigidbody*, SimulatedBody*> _bodyOf;
    // Declared after the bodies so that the joints are destroyed first.
    std::list<SimulatedJoint> _joints;
    bool _areJointsStale = false;
};

Simulation::Simulation(ColliderIndex& colliders) : _world(std::make_unique<World>(colliders)) {}

// Defined here, where World is complete and can be deleted.
Simulation::~Simulation() = default;

void Simulation::Step(std::span<Rigidbody* const> bodies, float deltaTime)
{
    _world->Step(bodies, deltaTime);
}

void Simulation::Forget(const Rigidbody& body)
{
    _world->Forget(body);
}

} // namespace engine
