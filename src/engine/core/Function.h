/*
 * Stores any copyable callable behind one fixed-size object. The constructor picks a place for the
 * closure, inside the object or in a pooled block, and a table of operations for its type. Calls,
 * copies, moves and destruction go through that table, and a null table pointer means empty. Each
 * copy owns its own closure.
 */
#pragma once

#include "engine/core/BlockPool.h"

#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

template <class Signature>
class Function;

namespace detail {

// Kinds of callable that can themselves be null, which the constructor turns into an empty
// Function.
template <class T>
constexpr bool kCanBeEmpty = std::is_pointer_v<T> || std::is_member_pointer_v<T>;
template <class Signature>
constexpr bool kCanBeEmpty<std::function<Signature>> = true;

} // namespace detail

/// A copyable callable, as `std::function`, that keeps a closure of a few captures in place and a larger one in the
/// pool: tweens and waits are made by the hundred a frame, each with closures of their own.
template <class Result, class... Args>
class Function<Result(Args...)> {
public:
    Function() = default;
    Function(std::nullptr_t) {}

    // Function itself is shut out, so that copies and moves use their own constructors instead of
    // wrapping one Function in another.
    template <class Callable>
        requires(!std::is_same_v<std::decay_t<Callable>, Function> &&
                 std::is_invocable_r_v<Result, std::decay_t<Callable>&, Args...>)
    Function(Callable&& callable)
    {
        using Stored = std::decay_t<Callable>;
        if constexpr (detail::kCanBeEmpty<Stored>) {
            if (!callable)
                return;
        }
        if constexpr (IsInPlace<Stored>()) {
            new (_storage) Stored(std::forward<Callable>(callable));
        } else {
            void* block = BlockPool::Take(sizeof(Stored));
            _far = new (block) Stored(std::forward<Callable>(callable));
        }
        // Names the stored type's operations and marks the object as filled.
        _operations = &kOperations<Stored>;
    }

    Function(const Function& other)
    {
        if (other._operations)
            other._operations->copy(other, *this);
        _operations = other._operations;
    }

    Function(Function&& other) noexcept { Take(other); }
    ~Function() { Reset(); }

    Function& operator=(const Function& other)
    {
        // The copy is made in a temporary first, so if it throws, this object keeps its old
        // closure.
        if (this != &other)
            *this = Function(other);
        return *this;
    }

    Function& operator=(Function&& other) noexcept
    {
        // Without this check, Reset would destroy the closure that Take is about to move.
        if (this != &other) {
            Reset();
            Take(other);
        }
        return *this;
    }

    explicit operator bool() const { return _operations != nullptr; }
    bool operator==(std::nullptr_t) const { return _operations == nullptr; }

    // Const covers the wrapper only: the closure is called as non-const and may change its own
    // state.
    Result operator()(Args... args) const
    {
        if (!_operations)
            throw std::bad_function_call();
        return _operations->call(*this, std::forward<Args>(args)...);
    }

private:
    // On a 64-bit platform six captured pointers fill this exactly; a seventh sends the closure to
    // the pool.
    static constexpr std::size_t kInPlaceSize = 48;

    struct Operations {
        Result (*call)(const Function&, Args&&...);
        void (*copy)(const Function& from, Function& to);
        void (*move)(Function& from, Function& to) noexcept; // leaves `from` empty
        void (*destroy)(Function&) noexcept;
    };

    // Declared before the operations, whose table is read while the class is still incomplete.
    union {
        alignas(std::max_align_t) unsigned char _storage[kInPlaceSize];
        void* _far;
    };
    const Operations* _operations = nullptr;

    template <class Stored>
    static constexpr bool IsInPlace()
    {
        // Moving a Function is noexcept, so a closure whose move may throw goes to the pool, where
        // a move only hands over the pointer.
        return sizeof(Stored) <= kInPlaceSize && alignof(Stored) <= alignof(std::max_align_t) &&
               std::is_nothrow_move_constructible_v<Stored>;
    }

    template <class Stored>
    static Stored& Target(const Function& function)
    {
        if constexpr (IsInPlace<Stored>())
            return *std::launder(reinterpret_cast<Stored*>(const_cast<unsigned char*>(function._storage)));
        else
            return *static_cast<Stored*>(function._far);
    }

    // One table for each stored type. It includes a copy, so a closure that can only be moved does
    // not compile.
    template <class Stored>
    static constexpr Operations kOperations{
        [](const Function& function, Args&&... args) -> Result {
            return std::invoke(Target<Stored>(function), std::forward<Args>(args)...);
        },
        [](const Function& from, Function& to) {
            if constexpr (IsInPlace<Stored>())
                new (to._storage) Stored(Target<Stored>(from));
            else
                to._far = new (BlockPool::Take(sizeof(Stored))) Stored(Target<Stored>(from));
        },
        [](Function& from, Function& to) noexcept {
            if constexpr (IsInPlace<Stored>()) {
                // The moved-from closure is destroyed here, because Take then marks its owner as
                // empty and nothing would destroy it later.
                new (to._storage) Stored(std::move(Target<Stored>(from)));
                Target<Stored>(from).~Stored();
            } else {
                to._far = std::exchange(from._far, nullptr);
            }
        },
        [](Function& function) noexcept {
            // The closure ends before its block goes back, under the same size it was taken with.
            Target<Stored>(function).~Stored();
            if constexpr (!IsInPlace<Stored>())
                BlockPool::Give(function._far, sizeof(Stored));
        },
    };

    // Expects this object to hold nothing, as anything held would be overwritten without being
    // destroyed; hence the Reset before it in move assignment.
    void Take(Function& other) noexcept
    {
        if (other._operations)
            other._operations->move(other, *this);
        _operations = std::exchange(other._operations, nullptr);
    }

    void Reset() noexcept
    {
        // Emptied before the closure is destroyed, so a destructor that reaches back to this
        // Function finds it empty and cannot destroy the closure twice.
        if (const Operations* operations = std::exchange(_operations, nullptr))
            operations->destroy(*this);
    }
};

} // namespace engine
