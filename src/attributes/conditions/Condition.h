#pragma once

#include "engine/core/Event.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

/// A goal that watches the game by itself and says when it is met. Its owner copies it from the data, injects it,
/// subscribes, and then calls `Initialize` once.
class Condition : public virtual Object {
public:
    static void Describe(TypeBuilder<Condition>& type);

    virtual bool IsSatisfying() const = 0;
    bool WasSatisfied() const { return _wasSatisfied; }
    bool Initialized() const { return _initialized; }

    /// Starts watching. One that already holds is satisfied within this call.
    virtual void Initialize();
    virtual void SetActive(bool isActive) { _isActive = isActive; }
    /// An independent copy of what is configured and saved, not yet injected or initialised.
    virtual std::shared_ptr<Condition> CopyInstance() const = 0;

    Event<Condition&> OnSatisfied;
    Event<> OnChanged; // its progress changed

protected:
    virtual void Satisfy();
    virtual void CheckSatisfying();

    /// A new `T` with this condition's flags: the start of every `CopyInstance`.
    template <class T>
    std::shared_ptr<T> CopyFlags() const
    {
        std::shared_ptr<T> copy = Make<T>();
        CopyFlagsTo(*copy);
        return copy;
    }

    void CopyFlagsTo(Condition& copy) const;

    bool _isRepeatable = false;
    bool _wasSatisfied = false;
    bool _isActive = false;
    bool _initialized = false;
};

} // namespace game
