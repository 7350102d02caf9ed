#include "engine/core/Object.h"

#include "engine/core/Application.h"
#include "engine/reflect/Type.h"

#include <vector>

namespace engine {
namespace {

constexpr std::uint32_t kFirstGeneration = 1;

struct ObjectTable {
    std::vector<std::uint32_t> generations{kFirstGeneration};
    std::vector<std::uint8_t> watched{0};
    std::vector<std::uint32_t> freeSlots;
    std::vector<Object*> buried;
};

// Never freed: objects with static storage may be destroyed after everything else. A plain pointer rather than a
// local static, since every object made or freed asks for it, and a battle makes and frees them by the hundred a frame.
constinit ObjectTable* objectTable = nullptr;

ObjectTable& Table()
{
    if (!objectTable) [[unlikely]]
        objectTable = new ObjectTable;
    return *objectTable;
}

} // namespace

constinit const std::uint32_t* ObjectId::_generations = &kFirstGeneration;
constinit std::uint8_t* ObjectId::_watched = nullptr;

ObjectId ObjectId::Acquire()
{
    ObjectTable& table = Table();
    if (table.freeSlots.empty()) {
        table.freeSlots.push_back(static_cast<std::uint32_t>(table.generations.size()));
        table.generations.push_back(kFirstGeneration);
        table.watched.push_back(0);
        _generations = table.generations.data();
        _watched = table.watched.data();
    }
    ObjectId id;
    id._slot = table.freeSlots.back();
    id._generation = table.generations[id._slot];
    table.freeSlots.pop_back();
    return id;
}

void ObjectId::Release() const
{
    ObjectTable& table = Table();
    ++table.generations[_slot];
    if (std::exchange(table.watched[_slot], 0) != 0)
        ++_watchedEnds;
    table.freeSlots.push_back(_slot);
}

void Object::Retire()
{
    if (_identity.IsAlive())
        _identity.Release();
}

const Type& Object::CacheType() const
{
    _cachedInfo = &typeid(*this);
    _cachedType = &Type::Of(*_cachedInfo);
    return *_cachedType;
}

void Graveyard::Bury(Object* object)
{
    object->Retire();
    if (Application::IsRunning())
        Table().buried.push_back(object);
    else
        delete object;
}

void Graveyard::FreeAll()
{
    // Freeing one object may bury those it owned.
    std::vector<Object*>& buried = Table().buried;
    for (std::size_t i = 0; i < buried.size(); ++i)
        delete buried[i];
    buried.clear();
}

std::shared_ptr<Object> Adopt(Object* object)
{
    return {object, &Graveyard::Bury, PoolAllocator<Object>()};
}

} // namespace engine
