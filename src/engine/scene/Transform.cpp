/*
 * Keeps a position, rotation and scale relative to the parent, and works out the world pose from
 * them only when it is read. The setters change local values and call `MarkMoved`, which flags the
 * subtree as stale; the next read runs `ComputeWorldPose`, which brings the parent's pose up to
 * date first. Parent and children are looked up through the game object, which holds the
 * hierarchy, so a new parent or sibling order is a change to its lists.
 */
#include "engine/scene/Transform.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

/// Undoes a scale; an axis scaled to nothing gives 0.
Vector3 Unscale(Vector3 value, Vector3 scale)
{
    // For example, (6, 4, 5) with the scale (2, 0, -1) gives (3, 0, -5).
    for (int axis = 0; axis < 3; ++axis)
        value[axis] = scale[axis] != 0 ? value[axis] / scale[axis] : 0;
    return value;
}

} // namespace

REGISTER_TYPES(Transform);

void Transform::Describe(TypeBuilder<Transform>& type)
{
    type.Field("position", &Transform::_localPosition)
        .Field("rotation", &Transform::_localRotation)
        .Field("scale", &Transform::_localScale);
}

void Transform::SetLocalPosition(Vector3 position)
{
    _localPosition = position;
    MarkMoved();
}

void Transform::SetLocalRotation(Quaternion rotation)
{
    // `SetRotation` and `InverseTransformPoint` use the conjugate as the inverse, which holds only
    // at unit length. It also stops rounding errors from building up over repeated `Rotate` calls.
    _localRotation = glm::normalize(rotation);
    MarkMoved();
}

void Transform::SetLocalScale(Vector3 scale)
{
    _localScale = scale;
    MarkMoved();
}

void Transform::SetPosition(Vector3 position)
{
    const Transform* parent = ParentOrNull();
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

// Leaves this transform stale, so the next setter's `MarkMoved` returns at once instead of telling
// the watchers and children again.
Vector3 Transform::PositionFromParent() const
{
    const Transform* parent = ParentOrNull();
    if (!_isStale || !parent)
        return Position();
    // The last column of the product in ComputeWorldPose, term by term in its order.
    const Matrix4& above = parent->LocalToWorld();
    const Vector3 local = LocalPosition();
    return Vector3(above[0] * local.x + above[1] * local.y + above[2] * local.z + above[3] * 1.0f);
}

void Transform::SetRotation(Quaternion rotation)
{
    const Transform* parent = ParentOrNull();
    // World rotation is the parent's times the local one, so the parent's is undone on the left.
    // Under a parent turned 90 degrees about an axis, a target of 120 about the same axis gives a
    // local turn of 30.
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation)
{
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const
{
    if (const Transform* parent = ParentOrNull())
        point = parent->InverseTransformPoint(point);
    // The point is in the parent's space by now. Offset, turn and scale are undone in the reverse
    // of the order in which the matrix applies them: with position (1, 0, 0), no turn and scale 2,
    // (5, 0, 0) becomes (2, 0, 0).
    return Unscale(glm::conjugate(_localRotation) * (point - LocalPosition()), _localScale);
}

Ref<Transform> Transform::Parent() const
{
    return ParentOrNull();
}

void Transform::SetParent(Ref<Transform> parent, Keep keep)
{
    if (parent.Get() == ParentOrNull() || _gameObject->_isDying)
        return;
    // `IsChildOf` counts the transform itself, so this also refuses to make an object its own
    // parent.
    if (parent && parent->IsChildOf(this))
        throw Error("{} cannot become a child of its own descendant", _gameObject->Path());
    if (parent && parent->_gameObject->_isDying)
        throw Error("{} cannot become a child of an object that is being destroyed", _gameObject->Path());

    // Pose and scene are read while the object is still in its old place. The pose is a copy,
    // because a read after the move may overwrite `_world`.
    const WorldPose pose = World();
    Scene* scene = &_gameObject->GetScene();
    _gameObject->Attach(_gameObject->Detach(), parent ? parent->_gameObject : nullptr, scene);
    if (keep == Keep::WorldPose) {
        SetPositionAndRotation(Vector3(pose.matrix[3]), pose.rotation);
        // A world scale of 6 under a parent of world scale 2 becomes a local scale of 3.
        SetLocalScale(parent ? Unscale(pose.scale, parent->WorldScale()) : pose.scale);
    }
    // Comes last, so that the enable and disable steps see the object in its new place with its
    // final pose.
    _gameObject->RefreshActivity();
}

bool Transform::IsChildOf(Ref<const Transform> ancestor) const
{
    const Transform* parent = ParentOrNull();
    return ancestor.Get() == this || (parent && parent->IsChildOf(ancestor));
}

int Transform::ChildCount() const
{
    return static_cast<int>(_gameObject->_children.size());
}

Ref<Transform> Transform::Child(int index) const
{
    if (index < 0 || index >= ChildCount())
        throw Error("{} has no child {}", _gameObject->Path(), index);
    return _gameObject->_children[index]->_transform;
}

std::vector<Ref<Transform>> Transform::Children() const
{
    std::vector<Ref<Transform>> children;
    for (const auto& child : _gameObject->_children)
        children.emplace_back(child->_transform);
    return children;
}

Ref<Transform> Transform::Find(std::string_view path) const
{
    const std::size_t slash = path.find('/');
    for (const auto& child : _gameObject->_children) {
        // The first child with the name decides: if two are called "Body" and only the second has
        // a "Head", "Body/Head" gives null. Without a slash, `substr` yields the whole path.
        if (child->Name() == path.substr(0, slash))
            return slash == std::string_view::npos ? child->GetTransform()
                                                   : child->_transform->Find(path.substr(slash + 1));
    }
    return nullptr;
}

int Transform::SiblingIndex() const
{
    const GameObject::List& siblings = _gameObject->Siblings();
    return static_cast<int>(std::ranges::find(siblings, _gameObject, &std::unique_ptr<GameObject>::get) -
                            siblings.begin());
}

void Transform::SetSiblingIndex(int index)
{
    GameObject::List& siblings = _gameObject->Siblings();
    const auto from = siblings.begin() + SiblingIndex();
    // The clamp lets `SetAsLastSibling` pass the largest int.
    const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    // Only the siblings between the two places shift, by one each. In A B C D, moving B to 3 gives
    // A C D B, and moving D to 1 gives A D B C.
    if (to < from)
        std::rotate(to, from, from + 1);
    else
        std::rotate(from, from + 1, to + 1);
    if (Transform* parent = ParentOrNull())
        parent->OnChildrenChanged();
}

void Transform::MarkMoved()
{
    // If it was stale already, its watchers have been told and everything below is stale too, so
    // the walk can end here.
    if (std::exchange(_isStale, true))
        return;
    // A watcher must not add or remove watchers on this transform from the call, as that could
    // invalidate the loop's iterators.
    for (TransformWatcher* watcher : _watchers)
        watcher->OnTransformChanged();
    // A stale child has nothing below it to tell, so it is passed over without a call.
    for (const auto& child : _gameObject->_children) {
        if (Transform& below = *child->_transform; !below._isStale)
            below.MarkMoved();
    }
}

// Unlike `MarkMoved`, this visits the whole subtree, since a stale pose says nothing about whether
// the ancestry change has been told.
void Transform::TellAncestryChanged()
{
    for (TransformWatcher* watcher : _watchers)
        watcher->OnAncestryChanged();
    for (const auto& child : _gameObject->_children)
        child->_transform->TellAncestryChanged();
}

// The change count rises here and not in `MarkMoved`, so several moves between two reads count as
// one. `ChangeCount` itself reads through `World`, so asking for it brings the pose up to date.
void Transform::ComputeWorldPose() const
{
    const LocalAxes& axes = Axes();
    const Vector4 position(LocalPosition(), 1);

    // Written part by part, straight into the pose, rather than through a whole new one.
    ++_world.changeCount;
    if (const Transform* parent = ParentOrNull()) {
        // May recurse up to the nearest ancestor that is not stale. Every ancestor is fresh
        // afterwards, which keeps the rule that a stale transform has only stale ones below it.
        const WorldPose& above = parent->World();
        // The product column by column, in the library's order, so that nothing is copied on the way.
        const auto times = [&above](const Vector4& local) {
            return above.matrix[0] * local[0] + above.matrix[1] * local[1] + above.matrix[2] * local[2] +
                   above.matrix[3] * local[3];
        };
        for (int column = 0; column < 3; ++column)
            _world.matrix[column] = times(axes.columns[column]);
        // The 1 in the fourth component adds the parent's translation, which the axes, with 0
        // there, do not pick up. Under an unturned parent at (10, 0, 0) with scale 2, a local (1,
        // 0, 0) lands at (12, 0, 0).
        _world.matrix[3] = times(position);
        _world.rotation = above.rotation * _localRotation;
        _world.scale = above.scale * _localScale;
    } else {
        for (int column = 0; column < 3; ++column)
            _world.matrix[column] = axes.columns[column];
        _world.matrix[3] = position;
        _world.rotation = _localRotation;
        _world.scale = _localScale;
    }
    _isStale = false;
}

// The cache starts out as the identity with matching columns, so a transform that is never turned
// or scaled never builds a matrix here.
const Transform::LocalAxes& Transform::Axes() const
{
    // Compared by their bits, which also tells apart the zeros' signs that the axes keep.
    if (std::memcmp(&_axes.rotation, &_localRotation, sizeof(Quaternion)) != 0 ||
        std::memcmp(&_axes.scale, &_localScale, sizeof(Vector3)) != 0) {
        const Matrix4 turn = glm::mat4_cast(_localRotation);
        // Scaling the columns of the rotation matrix means that a point is scaled first and turned
        // afterwards.
        for (int axis = 0; axis < 3; ++axis)
            _axes.columns[axis] = turn[axis] * _localScale[axis];
        _axes.rotation = _localRotation;
        _axes.scale = _localScale;
    }
    return _axes;
}

Transform* Transform::ParentOrNull() const
{
    return _gameObject->_parent ? _gameObject->_parent->_transform : nullptr;
}

} // namespace engine
