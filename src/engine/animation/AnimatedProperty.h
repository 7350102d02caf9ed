#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

#include <string>

namespace engine {

class Component;
class GameObject;
class IAnimatable;
class Reader;
struct Field;

/// What a track or call names: "Body/Arm:rotation.x", "Glow:Image._color.a", "Dust:ParticleSystem.Play".
struct MemberPath {
    static MemberPath Read(const Reader& text);

    /// Each name of the part's path may lie at any depth below the one before it. Null if the model lacks it.
    GameObject* FindPart(GameObject& root) const;
    Component* FindComponent(GameObject& root) const;

    std::string part;                // empty for the animated object itself
    const Type* component = nullptr; // null for the part's own pose and active state
    std::string member;
    std::string axis;
};

/// One property of one object, seen as up to four numbers.
class AnimatedProperty {
public:
    enum class Kind { Position, Rotation, Scale, Active, Enabled, Numbers, Integer, Flag };

    /// A property before it is tied to an object.
    struct Description {
        /// Nothing for a field that is not made of numbers, such as a sprite.
        static std::optional<Description> Of(const MemberPath& path, const Reader& place);

        bool IsSwitch() const { return kind == Kind::Active || kind == Kind::Enabled || kind == Kind::Flag; }
        bool operator==(const Description&) const = default;

        Kind kind = Kind::Position;
        int size = 1;
        const Field* field = nullptr;
    };

    /// Nothing when the model lacks the part or component.
    static std::optional<AnimatedProperty> Bind(GameObject& root, const MemberPath& path, const Description& what);

    Kind GetKind() const { return _what.kind; }
    bool IsSwitch() const { return _what.IsSwitch(); }
    bool IsAlive() const { return _owner.IsAlive(); }
    Vector4 Get() const;
    void Set(const Vector4& value) const;

    bool operator==(const AnimatedProperty&) const = default;

private:
    Description _what;
    ObjectId _owner;
    void* _target = nullptr; // the transform, object, component or field, by kind
    IAnimatable* _listener = nullptr;
};

} // namespace engine
