#pragma once

#include "engine/core/BlockPool.h"

#include <cstdint>
#include <memory>
#include <typeinfo>
#include <utility>

namespace engine {

class Type;

/// Names one object for ever and tells whether it still lives. The default one names nothing.
class ObjectId {
public:
    bool IsAlive() const { return _generations[_slot] == _generation; }
    bool IsSet() const { return _slot != 0; }
    std::uint64_t Value() const { return std::uint64_t{_generation} << 32 | _slot; }
    bool operator==(const ObjectId&) const = default;

    /// Has the end of the object counted by `WatchedEnds`, so that a search for what outlived it may be skipped while
    /// the count stands still.
    void Watch() const
    {
        if (IsAlive())
            _watched[_slot] = 1;
    }
    static std::uint64_t WatchedEnds() { return _watchedEnds; }

private:
    friend class Object;

    static ObjectId Acquire();
    void Release() const;

    static const std::uint32_t* _generations; // by slot; slot 0 never matches
    static std::uint8_t* _watched;            // by slot, until its object ends
    static inline std::uint64_t _watchedEnds = 0;

    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

/// Base of everything with an identity: whatever is referred to, subscribes, waits, or is built from content.
/// Classes and interfaces inherit it `public virtual`. Objects belong to the main thread.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() : _identity(ObjectId::Acquire()) {}
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() { Retire(); }

    // Battles make and free objects by the hundred a frame, so their memory is recycled by size.
    static void* operator new(std::size_t size) { return BlockPool::Take(size); }
    static void operator delete(void* block, std::size_t size) noexcept { BlockPool::Give(block, size); }

    ObjectId InstanceId() const { return _identity; }
    bool IsDestroyed() const { return !_identity.IsAlive(); }

    const Type& GetType() const
    {
        // The class changes while constructors and destructors run, so the cache is checked each time.
        return _cachedInfo == &typeid(*this) ? *_cachedType : CacheType();
    }

private:
    friend class Container;
    friend class Graveyard;

    void Retire();
    const Type& CacheType() const;

    ObjectId _identity;
    mutable const std::type_info* _cachedInfo = nullptr;
    mutable const Type* _cachedType = nullptr;
    bool _wasInjected = false;
};

/// Keeps the memory of destroyed objects until the end of the frame, so that their running code can finish.
class Graveyard {
public:
    /// Makes every reference to the object null. Its owner still has to free it.
    static void Retire(Object& object) { object.Retire(); }

    /// Retires the object and takes it over. Outside a running application it is freed at once.
    static void Bury(Object* object);

    static void FreeAll();
};

/// Takes over a new object for shared ownership. The last owner may let go from inside the object's own code.
std::shared_ptr<Object> Adopt(Object* object);

/// Makes a shared plain object. Use it in place of `std::make_shared` for every `Object`.
template <class T, class... Args>
std::shared_ptr<T> Make(Args&&... args)
{
    T* object = new T(std::forward<Args>(args)...);
    return std::shared_ptr<T>(Adopt(object), object);
}

/// Becomes one more owner of a shared object; null for null and for an object that is not shared.
template <class T>
std::shared_ptr<T> Share(T* object)
{
    const auto owner = object ? object->weak_from_this().lock() : nullptr;
    return owner ? std::shared_ptr<T>(owner, object) : nullptr;
}

} // namespace engine

namespace game {
using namespace engine;
}
