/*
 * Stores key and value pairs in one vector and finds a key by scanning it from the front. The
 * reading and writing methods go through `find`, whose predicate comes from `HasKey`, so `Equal`
 * is the single rule for matching keys. Both `operator[]` and `try_emplace` append only after a
 * failed search, which keeps the keys they add unique. Growth and erasure follow the rules of the
 * vector beneath.
 */
#pragma once

#include "engine/core/BlockPool.h"
#include "engine/core/Error.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

namespace engine {

/// A small map that keeps its entries in the order they were added. Lookups scan, so keys need only equality.
/// As with a vector, adding or erasing invalidates references to entries.
template <class Key, class Value, class Equal = std::equal_to<>,
          class Allocator = std::allocator<std::pair<Key, Value>>>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) : _entries(entries) {}

    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void clear() { _entries.clear(); }
    void reserve(std::size_t count) { _entries.reserve(count); }

    // Because the key may be of another type than `Key`, a lookup needs no conversion as long as
    // `Equal` can compare the two.
    auto find(const auto& key) { return std::find_if(begin(), end(), HasKey(key)); }
    auto find(const auto& key) const { return std::find_if(begin(), end(), HasKey(key)); }
    bool contains(const auto& key) const { return find(key) != end(); }

    /// The value under the key, or null.
    Value* TryGet(const auto& key) { return const_cast<Value*>(std::as_const(*this).TryGet(key)); }

    const Value* TryGet(const auto& key) const
    {
        const auto found = find(key);
        return found == end() ? nullptr : &found->second;
    }

    Value GetOr(const auto& key, Value fallback = {}) const
    {
        const Value* value = TryGet(key);
        return value ? *value : fallback;
    }

    // The cast only takes away the const that `as_const` added, so one search serves both forms.
    Value& at(const auto& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }

    const Value& at(const auto& key) const
    {
        if (const Value* value = TryGet(key))
            return *value;
        throw Error("The map does not hold the given key");
    }

    Value& operator[](const Key& key) { return try_emplace(key).first->second; }

    // Gives the entry and whether it is new. When the key is present the arguments stay unused and
    // the old value is kept. With no arguments the new value is value-initialised, so a pointer
    // starts as null; `Container::Find` builds on that.
    template <class... Args>
    auto try_emplace(const Key& key, Args&&... args)
    {
        if (const auto found = find(key); found != end())
            return std::pair(found, false);
        _entries.emplace_back(key, Value(std::forward<Args>(args)...));
        return std::pair(end() - 1, true);
    }

    // Later entries move down one place, so the order of the rest is kept at a linear cost.
    bool erase(const Key& key)
    {
        const auto found = find(key);
        if (found == end())
            return false;
        _entries.erase(found);
        return true;
    }

    // Compares entry by entry, so the same pairs added in another order make an unequal map.
    bool operator==(const OrderedMap&) const = default;

private:
    // The predicate holds the key by reference and must not outlive it.
    static auto HasKey(const auto& key)
    {
        return [&key](const value_type& entry) { return Equal()(entry.first, key); };
    }

    std::vector<value_type, Allocator> _entries;
};

/// One for the maps that come and go within a frame.
template <class Key, class Value>
using PooledOrderedMap = OrderedMap<Key, Value, std::equal_to<>, PoolAllocator<std::pair<Key, Value>>>;

} // namespace engine
