/*
 * Turns a text path into a property that can be read and written as up to four numbers. The path
 * is parsed first, then described by kind and size without any object, and last bound to a part or
 * component below a given root. Binding stores an untyped pointer, and the kind decides how Get
 * and Set cast it back, so the two must always agree. A missing part or component gives an empty
 * result, while an unknown name is reported as a failure where it was read.
 */
#include "engine/animation/AnimatedProperty.h"

#include "engine/animation/IAnimatable.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/serial/Reader.h"

#include <cstring>
#include <glm/gtc/type_ptr.hpp>

namespace engine {
namespace {

using Kind = AnimatedProperty::Kind;

/// Takes the text up to the separator, or all of it, off the front.
std::string_view TakeUntil(std::string_view& text, char separator)
{
    const std::string_view front = text.substr(0, text.find(separator));
    // The separator is dropped too. With none in "Arm", 3 + 1 is cut to 3, as removing more than
    // the text holds is undefined.
    text.remove_prefix(std::min(front.size() + 1, text.size()));
    return front;
}

// Direct children are tried before anything deeper, so a near part wins over a deeper one of the
// same name. Below that, the whole subtree of one child is searched before the next child's.
GameObject* FindBelow(const GameObject& parent, std::string_view name)
{
    for (const auto& child : parent.Children()) {
        if (child->Name() == name)
            return child.get();
    }
    for (const auto& child : parent.Children()) {
        if (GameObject* found = FindBelow(*child, name))
            return found;
    }
    return nullptr;
}

// The size is the number of floats that Get and Set copy straight from and to the field, so a type
// listed as Numbers must store that many in a row. An empty result sends the field to the clip's
// stepped keys.
std::optional<AnimatedProperty::Description> DescribeField(const Field& field)
{
    const Type& type = *field.valueType;
    if (type == TypeOf<bool>())
        return {{Kind::Flag, 1, &field}};
    if (type == TypeOf<int>())
        return {{Kind::Integer, 1, &field}};
    if (type == TypeOf<float>())
        return {{Kind::Numbers, 1, &field}};
    if (type == TypeOf<Vector2>())
        return {{Kind::Numbers, 2, &field}};
    if (type == TypeOf<Vector3>())
        return {{Kind::Numbers, 3, &field}};
    if (type == TypeOf<Vector4>() || type == TypeOf<Color>())
        return {{Kind::Numbers, 4, &field}};
    return std::nullopt;
}

// An angle of 350 becomes -10, which keeps it close to a key of 10 when the numbers are blended.
Vector3 SignedEulerAngles(Quaternion rotation)
{
    const Vector3 angles = EulerAngles(rotation);
    return {DeltaAngle(0.0f, angles.x), DeltaAngle(0.0f, angles.y), DeltaAngle(0.0f, angles.z)};
}

} // namespace

// "Glow:Image._color.a" gives the part "Glow", the component Image, the member "_color" and the
// axis "a". "rotation.x" gives no part and no component.
MemberPath MemberPath::Read(const Reader& text)
{
    MemberPath path;
    std::string_view rest = text.AsText();
    // Without this test, a path that has no colon would be taken whole as the part.
    if (rest.find(':') != std::string_view::npos)
        path.part = TakeUntil(rest, ':');

    // A capital first letter marks a component, which is how it is told from pose members such as
    // "position".
    if (!rest.empty() && std::isupper(static_cast<unsigned char>(rest.front()))) {
        const std::string_view name = TakeUntil(rest, '.');
        path.component = Type::Find(name);
        if (!path.component || !path.component->IsA(TypeOf<Component>()))
            text.Fail(fmt::format("unknown component \"{}\"", name));
    }
    path.member = TakeUntil(rest, '.');
    path.axis = rest;
    return path;
}

// An empty part leaves the root itself. The search stops at the first name that is not found.
GameObject* MemberPath::FindPart(GameObject& root) const
{
    GameObject* found = &root;
    for (std::string_view rest = part; found && !rest.empty();)
        found = FindBelow(*found, TakeUntil(rest, '/'));
    return found;
}

// Takes the first component of the named type or of one derived from it. The path must name a
// component, as its type is dereferenced here.
Component* MemberPath::FindComponent(GameObject& root) const
{
    if (const GameObject* object = FindPart(root)) {
        for (const auto& candidate : object->Components()) {
            if (candidate->GetType().IsA(*component))
                return candidate.get();
        }
    }
    return nullptr;
}

std::optional<AnimatedProperty::Description> AnimatedProperty::Description::Of(const MemberPath& path,
                                                                               const Reader& place)
{
    if (path.component) {
        // Tested before the fields, so this word means the component's own switch even if a field
        // shares the name.
        if (path.member == "enabled")
            return {{Kind::Enabled}};
        if (const Field* field = path.component->FindField(path.member))
            return DescribeField(*field);
        place.Fail(fmt::format("unknown field \"{}\" of {}", path.member, path.component->Name()));
    }
    if (path.member == "position")
        return {{Kind::Position, 3}};
    if (path.member == "rotation")
        return {{Kind::Rotation, 3}};
    if (path.member == "scale")
        return {{Kind::Scale, 3}};
    if (path.member == "active")
        return {{Kind::Active}};
    place.FailExpecting("position, rotation, scale, active or Component.field");
}

std::optional<AnimatedProperty> AnimatedProperty::Bind(GameObject& root, const MemberPath& path,
                                                       const Description& what)
{
    AnimatedProperty property;
    property._what = what;
    if (path.component) {
        Component* component = path.FindComponent(root);
        if (!component)
            return std::nullopt;
        // The id tells through IsAlive whether the object behind the raw pointer still exists; Get
        // and Set do not ask, so callers must do so first.
        property._owner = component->InstanceId();
        property._target = what.field ? what.field->AddressIn(*component) : component;
        // Only direct writes to a field need a listener; switching a component goes through its
        // own setter.
        property._listener = what.field ? Cast<IAnimatable>(component) : nullptr;
    } else {
        GameObject* part = path.FindPart(root);
        if (!part)
            return std::nullopt;
        property._owner = part->InstanceId();
        // Each kind stores the exact pointer type that Get and Set cast back to, since a cast from
        // void* cannot adjust between a class and its bases.
        property._target = what.kind == Kind::Active ? static_cast<void*>(part) : part->GetTransform().Get();
    }
    return property;
}

Vector4 AnimatedProperty::Get() const
{
    Vector4 value;
    switch (_what.kind) {
    case Kind::Position: return {static_cast<Transform*>(_target)->LocalPosition(), 0.0f};
    case Kind::Rotation: return {SignedEulerAngles(static_cast<Transform*>(_target)->LocalRotation()), 0.0f};
    case Kind::Scale: return {static_cast<Transform*>(_target)->LocalScale(), 0.0f};
    case Kind::Active: value.x = static_cast<GameObject*>(_target)->IsActiveSelf(); break;
    case Kind::Enabled: value.x = static_cast<Component*>(_target)->IsEnabled(); break;
    case Kind::Numbers: std::memcpy(glm::value_ptr(value), _target, _what.size * sizeof(float)); break;
    case Kind::Integer: value.x = static_cast<float>(*static_cast<int*>(_target)); break;
    case Kind::Flag: value.x = *static_cast<bool*>(_target); break;
    }
    return value;
}

void AnimatedProperty::Set(const Vector4& value) const
{
    // A blended switch flips past the middle: 0.5 is still off and 0.6 is on.
    const bool isOn = value.x > 0.5f;
    switch (_what.kind) {
    case Kind::Position: static_cast<Transform*>(_target)->SetLocalPosition(Vector3(value)); break;
    case Kind::Rotation: static_cast<Transform*>(_target)->SetLocalRotation(Euler(Vector3(value))); break;
    case Kind::Scale: static_cast<Transform*>(_target)->SetLocalScale(Vector3(value)); break;
    case Kind::Active: static_cast<GameObject*>(_target)->SetActive(isOn); break;
    case Kind::Enabled: static_cast<Component*>(_target)->SetEnabled(isOn); break;
    case Kind::Numbers: std::memcpy(_target, glm::value_ptr(value), _what.size * sizeof(float)); break;
    // A blend between whole numbers is rounded, so 2.6 writes 3.
    case Kind::Integer: *static_cast<int*>(_target) = RoundToInt(value.x); break;
    case Kind::Flag: *static_cast<bool*>(_target) = isOn; break;
    }
    // Comes after the write, so the component sees the new value when it is told.
    if (_listener)
        _listener->OnAnimated();
}

} // namespace engine
