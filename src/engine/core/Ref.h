/*
 * Pairs a raw pointer with the `ObjectId` taken when the reference was made. Access checks the id
 * before the pointer is followed, so the object needs no list of those who refer to it. Equality
 * and hashing use the id alone and therefore do not change when the object ends.
 */
#pragma once

#include "engine/core/Object.h"

#include <concepts>
#include <cstddef>
#include <functional>

namespace engine {

[[noreturn]] void ThrowNullReference(const std::type_info& pointerType);

/// Refers to an object without owning it, and reads as null from the moment the object is destroyed.
/// Using a null one raises an `Error`. Two are equal when they were made from the same object.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    // The object is read here for its id, so its memory must still be held. Null gives the unset
    // id, which never counts as alive.
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* object) : _object(object), _id(object ? object->InstanceId() : ObjectId())
    {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const std::shared_ptr<U>& object) : Ref(object.get())
    {}

    // `Get` turns a dead object into null before the pointer is converted, since converting to a
    // virtual base reads the object itself. The id is kept even then, so the copy still equals its
    // source.
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : _object(other.Get()), _id(other.Id())
    {}

    T* Get() const { return _id.IsAlive() ? _object : nullptr; }
    ObjectId Id() const { return _id; }
    explicit operator bool() const { return _id.IsAlive(); }
    T& operator*() const { return *operator->(); }

    T* operator->() const
    {
        if (!_id.IsAlive()) [[unlikely]]
            ThrowNullReference(typeid(Ref*));
        return _object;
    }

    bool operator==(std::nullptr_t) const { return !_id.IsAlive(); }

    // Two references to different dead objects are unequal, though each equals `nullptr`.
    template <class U>
    bool operator==(const Ref<U>& other) const
    {
        return _id == other.Id();
    }

    bool operator==(const Object* other) const { return other ? _id == other->InstanceId() : !_id.IsAlive(); }

    template <class U>
    bool operator==(const std::shared_ptr<U>& other) const
    {
        return *this == static_cast<const Object*>(other.get());
    }

private:
    // May dangle once the object is freed, so it is handed out only after the id was found alive.
    T* _object = nullptr;
    ObjectId _id;
};

template <class T>
Ref(T*) -> Ref<T>;
template <class T>
Ref(std::shared_ptr<T>) -> Ref<T>;

template <class T>
std::shared_ptr<T> Share(const Ref<T>& object)
{
    return Share(object.Get());
}

} // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    std::size_t operator()(const engine::Ref<T>& ref) const noexcept { return ref.Id().Value(); }
};
