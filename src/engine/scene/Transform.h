#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {

/// Which pose an object keeps when it gets a new parent.
enum class Keep { WorldPose, LocalPose };

/// Told when a transform's world pose goes stale, once until the pose is next read. It may only take note.
class TransformWatcher {
public:
    virtual void OnTransformChanged() = 0;
    /// The object, or one above it, has been given another parent.
    virtual void OnAncestryChanged() {}

protected:
    ~TransformWatcher() = default;
};

/// The pose of a scene object and its place in the hierarchy.
class Transform : public Component {
public:
    static void Describe(TypeBuilder<Transform>& type);

    virtual Vector3 LocalPosition() const { return _localPosition; }
    virtual void SetLocalPosition(Vector3 position);
    Quaternion LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale);
    Vector3 LocalEulerAngles() const { return engine::EulerAngles(_localRotation); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Euler(degrees)); }

    Vector3 Position() const { return Vector3(LocalToWorld()[3]); }
    void SetPosition(Vector3 position);
    /// The same bits as `Position`, but while the pose is stale it is worked out from the parent's pose alone, which
    /// suits an object that is about to be moved again: its own pose would only go stale once more.
    Vector3 PositionFromParent() const;
    Quaternion Rotation() const { return World().rotation; }
    void SetRotation(Quaternion rotation);
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);
    Vector3 EulerAngles() const { return engine::EulerAngles(Rotation()); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Euler(degrees)); }
    /// The product of the scales from the root down; exact unless a stretched parent has a turned child.
    Vector3 WorldScale() const { return World().scale; }

    Vector3 Forward() const { return Rotation() * kForward; }
    Vector3 Right() const { return Rotation() * kRight; }
    Vector3 Up() const { return Rotation() * kUp; }
    void SetForward(Vector3 direction) { SetRotation(LookRotation(direction)); }
    void LookAt(Vector3 point) { SetForward(point - Position()); }
    /// Moves by an offset in world space.
    void Translate(Vector3 offset) { SetPosition(Position() + offset); }
    /// Turns about the object's own axes.
    void Rotate(Vector3 degrees) { SetLocalRotation(_localRotation * Euler(degrees)); }

    const Matrix4& LocalToWorld() const { return World().matrix; }
    Vector3 TransformPoint(Vector3 point) const { return Vector3(LocalToWorld() * Vector4(point, 1)); }
    Vector3 InverseTransformPoint(Vector3 point) const;
    Vector3 TransformDirection(Vector3 direction) const { return Rotation() * direction; }
    Vector3 InverseTransformDirection(Vector3 direction) const { return glm::conjugate(Rotation()) * direction; }

    /// Rises whenever the world pose may have changed.
    std::uint32_t ChangeCount() const { return World().changeCount; }
    void AddWatcher(TransformWatcher* watcher) { _watchers.push_back(watcher); }
    void RemoveWatcher(TransformWatcher* watcher) { std::erase(_watchers, watcher); }

    Ref<Transform> Parent() const;
    /// Null makes the object a root of the scene it is in.
    void SetParent(Ref<Transform> parent, Keep keep = Keep::WorldPose);
    /// True for itself, too.
    bool IsChildOf(Ref<const Transform> ancestor) const;

    int ChildCount() const;
    Ref<Transform> Child(int index) const;
    std::vector<Ref<Transform>> Children() const;
    /// A descendant by its path of names, such as "Body/Head"; null if there is none.
    Ref<Transform> Find(std::string_view path) const;

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

protected:
    /// A subclass calls this when its `LocalPosition` has changed by other means than the setter.
    void MarkMoved();

    virtual void OnParentChanged() {}
    virtual void OnChildrenChanged() {}

private:
    friend class GameObject;

    void TellAncestryChanged();

    struct WorldPose {
        Matrix4 matrix{1};
        Quaternion rotation{1, 0, 0, 0};
        Vector3 scale{1};
        std::uint32_t changeCount = 0;
    };

    const WorldPose& World() const
    {
        if (_isStale)
            ComputeWorldPose();
        return _world;
    }

    /// The local matrix's turned and scaled axes, with the rotation and scale they were made from. Most poses that go
    /// stale only moved or had their parent move, so their axes are taken as they are.
    struct LocalAxes {
        Quaternion rotation{1, 0, 0, 0};
        Vector3 scale{1};
        Vector4 columns[3] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}};
    };

    void ComputeWorldPose() const;
    const LocalAxes& Axes() const;
    Transform* ParentOrNull() const;

    Vector3 _localPosition{0};
    Quaternion _localRotation{1, 0, 0, 0};
    Vector3 _localScale{1};
    mutable bool _isStale = true; // then so are all descendants
    mutable WorldPose _world;
    mutable LocalAxes _axes;
    std::vector<TransformWatcher*> _watchers;
};

} // namespace engine
