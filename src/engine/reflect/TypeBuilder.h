#pragma once

#include "engine/reflect/Resolver.h"
#include "engine/reflect/Type.h"
#include "engine/serial/Codec.h"

#include <array>
#include <bit>

namespace engine {

template <class T>
const Type& DescribedType();

/// What a class's static `Describe` is given to list its fields and callable methods. It lists only its own:
/// those of its bases are inherited. A public `Construct` is found without being listed.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeDescription& description) : _description(description) {}

    /// A field that content may set.
    template <class CustomCodec = void, class Class, class Value>
    TypeBuilder& Field(std::string_view name, Value Class::* member)
    {
        Add<CustomCodec>(name, member);
        return *this;
    }

    /// A field that content may set and that saves hold.
    template <class CustomCodec = void, class Class, class Value>
    TypeBuilder& Saved(std::string_view name, Value Class::* member)
    {
        engine::Field& field = Add<CustomCodec>(name, member);
        field.isSaved = true;
        field.write = &WriteValue<CodecFor<CustomCodec, Value>, Value>;
        return *this;
    }

    /// A field that only saves hold.
    template <class CustomCodec = void, class Class, class Value>
    TypeBuilder& SavedOnly(std::string_view name, Value Class::* member)
    {
        Saved<CustomCodec>(name, member);
        _description.fields.back().isContent = false;
        return *this;
    }

    /// Lets content write a bare number, text or list in place of the object: it fills this field.
    TypeBuilder& Shorthand(std::string_view field)
    {
        _description.shorthandField = field;
        return *this;
    }

    /// The same, but this method reads the bare value.
    TypeBuilder& Shorthand(std::invocable<T&, const Reader&> auto read)
    {
        _description.readShorthand = [read](void* self, const Reader& value) {
            std::invoke(read, *static_cast<T*>(self), value);
        };
        return *this;
    }

    /// Called once the object's fields are read, from content or a save. Its neighbours' may not be read yet.
    TypeBuilder& AfterLoad(std::invocable<T&> auto method)
    {
        _description.afterLoad = [method](void* self) { std::invoke(method, *static_cast<T*>(self)); };
        return *this;
    }

    /// The method that receives the object's services. Naming its arguments ties them to named parameters.
    template <class Class, class Result, class... Args>
    TypeBuilder& Inject(Result (Class::*construct)(Args...), std::array<std::string_view, sizeof...(Args)> names = {})
    {
        _description.inject = [construct, names](Object& object, Resolver& resolver) {
            [[maybe_unused]] auto name = names.begin();
            // Braces resolve the arguments from left to right.
            Invocation{Cast<Class>(&object), construct, ResolveArgument<Args>(resolver, *name++)...};
        };
        return *this;
    }

    /// A method that callback lists and animation clips may call.
    template <class Class, class Result>
    TypeBuilder& Method(std::string_view name, Result (Class::*method)())
    {
        _description.methods.push_back({name, [method](const Reader*) -> engine::Method::Call {
                                            return
                                                [method](Object& target) { (void)(Cast<Class>(&target)->*method)(); };
                                        }});
        return *this;
    }

    template <class Class, class Result, class Argument>
    TypeBuilder& Method(std::string_view name, Result (Class::*method)(Argument))
    {
        const auto bind = [method](const Reader* reader) -> engine::Method::Call {
            std::remove_cvref_t<Argument> argument{};
            if (reader)
                Codec<decltype(argument)>::Read(*reader, argument);
            return [method, argument](Object& target) { (void)(Cast<Class>(&target)->*method)(argument); };
        };
        _description.methods.push_back({name, bind});
        return *this;
    }

    /// Brings in the description of a base that has no source file to register in, such as a class template.
    template <class Parent>
    TypeBuilder& Base()
    {
        DescribedType<Parent>();
        return *this;
    }

private:
    template <class CustomCodec, class Value>
    using CodecFor = std::conditional_t<std::is_void_v<CustomCodec>, Codec<Value>, CustomCodec>;

    struct Invocation {
        Invocation(auto* target, auto method, auto&&... args)
        {
            (void)(target->*method)(std::forward<decltype(args)>(args)...);
        }
    };

    template <class ValueCodec, class Value>
    static void ReadValue(const Reader& reader, void* value)
    {
        ValueCodec::Read(reader, *static_cast<Value*>(value));
    }

    template <class ValueCodec, class Value>
    static void WriteValue(Writer& writer, const void* value)
    {
        ValueCodec::Write(writer, *static_cast<const Value*>(value));
    }

    template <class CustomCodec, class Class, class Value>
    engine::Field& Add(std::string_view name, Value Class::* member)
    {
        return _description.fields.emplace_back(engine::Field{.name = name,
                                                              .owner = &TypeOf<Class>(),
                                                              .valueType = &TypeOf<Value>(),
                                                              .offset = std::bit_cast<std::ptrdiff_t>(member),
                                                              .read = &ReadValue<CodecFor<CustomCodec, Value>, Value>});
    }

    TypeDescription& _description;
};

namespace detail {

template <class Class>
Class* DeclaringClass(void (*describe)(TypeBuilder<Class>&));
template <class Class, class Signature>
Class* DeclaringClass(Signature Class::* method);

template <class T>
void Describe(TypeDescription& description)
{
    TypeBuilder<T> builder(description);
    if constexpr (requires { DeclaringClass(&T::Construct); }) {
        using Class = std::remove_pointer_t<decltype(DeclaringClass(&T::Construct))>;
        if constexpr (std::is_same_v<Class, T>)
            builder.Inject(&T::Construct);
        else
            builder.template Base<Class>();
    }
    if constexpr (requires { DeclaringClass(&T::Describe); }) {
        using Class = std::remove_pointer_t<decltype(DeclaringClass(&T::Describe))>;
        if constexpr (std::is_same_v<Class, T>)
            T::Describe(builder);
        else
            builder.template Base<Class>();
    }
}

template <class T>
void Register(std::string_view savedNamespace)
{
    Object* (*create)() = nullptr;
    if constexpr (std::is_base_of_v<Object, T> && std::is_default_constructible_v<T>)
        create = []() -> Object* { return new T(); };
    TypeOf<T>().SetDescriber(&Describe<T>);
    Type::Register(typeid(T), savedNamespace, create);
}

template <class... Types>
struct Registration {
    explicit Registration(std::string_view savedNamespace) { (Register<Types>(savedNamespace), ...); }
};

} // namespace detail

/// The type of a class or plain struct with its description attached, registered or not.
template <class T>
const Type& DescribedType()
{
    const Type& type = TypeOf<T>();
    type.SetDescriber(&detail::Describe<T>);
    return type;
}

} // namespace engine

#define ENGINE_JOIN_NOW(a, b) a##b
#define ENGINE_JOIN(a, b) ENGINE_JOIN_NOW(a, b)

/// Registers classes under the dotted namespace that save files name them by.
#define REGISTER_SAVED_TYPES(savedNamespace, ...)                                                                      \
    static const ::engine::detail::Registration<__VA_ARGS__> ENGINE_JOIN(kRegistration, __LINE__)(savedNamespace)

/// Makes classes known to content and the container. Every class with a `Describe` or a `Construct` needs it,
/// abstract ones too.
#define REGISTER_TYPES(...) REGISTER_SAVED_TYPES("", __VA_ARGS__)
