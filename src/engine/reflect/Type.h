#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Reader;
class Resolver;
class Type;
class Writer;
template <class T>
class TypeBuilder;

/// A data member that content sets, saves hold, or both.
struct Field {
    std::string_view name;
    bool isContent = true;
    bool isSaved = false;
    const Type* owner = nullptr; // the class that declares the member
    const Type* valueType = nullptr;
    std::ptrdiff_t offset = 0;
    void (*read)(const Reader&, void* value) = nullptr;
    void (*write)(Writer&, const void* value) = nullptr; // saved fields only

    /// The member within a whole object or struct of the given type.
    void* AddressIn(const Type& type, void* whole) const;
    void* AddressIn(Object& object) const;
};

/// A member function with at most one argument that content can call.
struct Method {
    using Call = std::function<void(Object&)>;

    std::string_view name;
    std::function<Call(const Reader* argument)> bind; // without an argument the default value is passed
};

/// What a class says about itself, apart from what it inherits.
struct TypeDescription {
    std::vector<Field> fields;
    std::vector<Method> methods;
    std::function<void(Object&, Resolver&)> inject;
    std::string_view shorthandField;
    std::function<void(void* self, const Reader&)> readShorthand;
    std::function<void(void* self)> afterLoad;
};

/// A C++ type at run time. There is one per type, so its address serves as a value and a map key.
/// Bases and interfaces are read from the compiler's own type information: nobody declares them.
class Type {
public:
    static const Type& Of(const std::type_info& info);

    /// A registered class by its short name ("Item", "AI.AndCondition") or its dotted one; null if there is none.
    static const Type* Find(std::string_view name);
    static std::span<const Type* const> AllRegistered();

    Type(const Type&) = delete;
    bool operator==(const Type& other) const { return this == &other; }

    const std::string& Name() const { return _name; }
    /// The dotted name that save files hold; the short one for a class that is not saved.
    const std::string& FullName() const { return _fullName; }
    /// Small and dense, but different from run to run.
    int Index() const { return _index; }
    const std::vector<const Type*>& Bases() const { return _bases; }

    bool IsA(const Type& base) const { return FindAncestor(base) != nullptr; }

    /// One bit of 64 that stands for this type; types share them, so it can only tell that a type is absent.
    std::uint64_t FilterBit() const { return std::uint64_t{1} << (_index & 63); }
    /// The bits of this type and of all its ancestors: a type whose bit is missing is not one of them.
    std::uint64_t AncestorFilter() const { return _ancestorFilter; }

    /// The part of a whole object of this type that is a `base`, or null.
    void* Upcast(void* whole, const Type& base) const;

    bool CanCreate() const { return _create != nullptr; }
    std::shared_ptr<Object> Create() const { return Adopt(CreateUnique().release()); }
    std::unique_ptr<Object> CreateUnique() const;

    /// Own and inherited members, those of bases first.
    const std::vector<Field>& Fields() const;
    const Field* FindField(std::string_view name) const;
    const Method* FindMethod(std::string_view name) const;

    /// Whether content may write a bare value in place of an object of this type; the most derived way counts.
    bool HasShorthand() const { return FindShorthandOwner() != nullptr; }
    /// The field that a bare value fills; empty if a method reads it, or nothing does.
    std::string_view ShorthandField() const;
    void ReadShorthand(const Reader& value, void* whole) const;
    /// Calls every after-load method, those of bases first.
    void RunAfterLoad(void* whole) const;

    /// Calls every `Construct` of the object's class, those of bases first.
    void Inject(Object& object, Resolver& resolver) const;

    /// For `TypeBuilder`: the description is made when it is first needed.
    void SetDescriber(void (*describe)(TypeDescription&)) const { _describe = describe; }
    static void Register(const std::type_info& info, std::string_view savedNamespace, Object* (*create)());

private:
    /// Goes from a class to one of its bases; a virtual base's distance stands in the object's virtual table.
    struct Step {
        std::ptrdiff_t offset = 0;
        bool isVirtual = false;
    };

    struct Ancestor {
        const Type* type = nullptr;
        std::vector<Step> path;
    };

    Type(const std::type_info& info, int index);

    void AddBase(const Type& base, Step step);
    const TypeDescription& Description() const;
    void DescribeAncestors() const;
    const Type* FindShorthandOwner() const;

    const Ancestor* FindAncestor(const Type& type) const
    {
        if (!(_ancestorFilter & type.FilterBit()))
            return nullptr;
        for (const Ancestor& ancestor : _ancestors) {
            if (ancestor.type == &type)
                return &ancestor;
        }
        return nullptr;
    }

    int _index;
    std::uint64_t _ancestorFilter = 0; // answers most failing is-a tests without a search
    std::vector<Ancestor> _ancestors;  // bases first, this type last
    std::vector<const Type*> _bases;
    std::string _name;
    std::string _fullName;
    Object* (*_create)() = nullptr;
    mutable void (*_describe)(TypeDescription&) = nullptr;
    mutable std::unique_ptr<TypeDescription> _description;
    mutable std::unique_ptr<std::vector<Field>> _fields;
};

template <class T>
const Type& TypeOf()
{
    static const Type& type = Type::Of(typeid(T));
    return type;
}

/// The part of the object that is of the given class or interface, or null.
void* CastTo(const Object* object, const Type& type);

/// Checked casts between any classes and interfaces of an object: null when it is not a `T`.
template <class T>
T* Cast(Object* object)
{
    return static_cast<T*>(CastTo(object, TypeOf<T>()));
}

template <class T>
const T* Cast(const Object* object)
{
    return static_cast<const T*>(CastTo(object, TypeOf<T>()));
}

template <class T, class U>
Ref<T> Cast(const Ref<U>& object)
{
    return Cast<T>(object.Get());
}

template <class T, class U>
std::shared_ptr<T> Cast(const std::shared_ptr<U>& object)
{
    T* cast = Cast<T>(object.get());
    return cast ? std::shared_ptr<T>(object, cast) : nullptr;
}

/// Whether a pointer, `Ref` or `shared_ptr` holds a `T`.
template <class T, class Pointer>
bool Is(const Pointer& object)
{
    return object && object->GetType().IsA(TypeOf<T>());
}

/// Whether it holds an object of exactly the class `T`.
template <class T, class Pointer>
bool IsExactly(const Pointer& object)
{
    return object && object->GetType() == TypeOf<T>();
}

} // namespace engine
