#pragma once

#include "engine/core/Event.h"
#include "engine/reflect/Type.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

/// A small observable fact that a bag keeps under a tag. Attributes are found and compared by class, never by value.
/// Registering a class is all it takes to make it loadable and copyable.
class IAttribute : public virtual Object {
public:
    /// The object that a bag stores.
    std::shared_ptr<IAttribute> GetInstance();
    /// Takes over the value of an attribute of the same kind and ignores any other.
    virtual void SetInstance(const IAttribute&) {}
    /// A new attribute with this one's value and no subscribers.
    virtual std::shared_ptr<IAttribute> CopyInstance() const { return CopyAs(GetType()); }

    /// One-sided: an attribute equals instances of its subclasses, but not the reverse.
    virtual bool Equals(const IAttribute& other) const;
    std::size_t GetHashCode() const;

    Event<IAttribute&> OnChanged;

protected:
    /// The class whose instances this attribute equals; null when it equals only itself.
    virtual const Type* IdentityClass() const { return &GetType(); }

    void TriggerChanges() { OnChanged.Raise(*this); }
    std::shared_ptr<IAttribute> CopyAs(const Type& type) const;

    template <class T>
    std::shared_ptr<IAttribute> CopyAs() const
    {
        return CopyAs(TypeOf<T>());
    }

    /// Whether both descend from the same direct subclass of `root`.
    bool IsSameFamily(const IAttribute& other, const Type& root) const;
};

/// Base of markers: attributes whose presence is all the information.
class AbstractAttribute : public IAttribute {};

/// `CopyInstance` that keeps the static type.
template <class T>
std::shared_ptr<T> CopyOf(const T& attribute)
{
    return Cast<T>(attribute.CopyInstance());
}

} // namespace game
