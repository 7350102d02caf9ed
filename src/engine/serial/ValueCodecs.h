#pragma once

#include "engine/serial/Reader.h"
#include "engine/serial/Writer.h"

#include <glm/fwd.hpp>

#include <concepts>
#include <limits>
#include <string>
#include <utility>

namespace engine {

class Curve;
class DateTime;
class TimeSpan;
struct Color;
struct LayerMask;
struct Rect;

/// The codec of a type whose reading and writing are in ValueCodecs.cpp.
template <class T>
struct ValueCodec {
    static void Read(const Reader& reader, T& value);
    static void Write(Writer& writer, const T& value);
    static std::string SavedName();
};

template <class T, class... Options>
concept OneOf = (std::same_as<T, Options> || ...);

template <class T>
concept BuiltInValue = OneOf<T, bool, float, double, std::string, const Type*, glm::vec2, glm::vec3, glm::vec4,
                             glm::ivec2, glm::ivec3, glm::quat, Color, Rect, Curve, LayerMask, DateTime, TimeSpan>;

template <BuiltInValue T>
struct Codec<T> : ValueCodec<T> {};

/// Keeps a piece of content as it was written, for a class that learns only later what type it has.
template <>
struct Codec<Json> {
    static void Read(const Reader& reader, Json& value);
};

/// An `int` field that holds a layer, which content may call by its name: `type.Field<LayerCodec>(...)`.
struct LayerCodec {
    static void Read(const Reader& reader, int& layer);
};

template <class T>
    requires(std::integral<T> && !BuiltInValue<T>)
struct Codec<T> {
    static void Read(const Reader& reader, T& value)
    {
        constexpr std::uint64_t kMax = std::min<std::uint64_t>(std::numeric_limits<T>::max(), INT64_MAX);
        value = static_cast<T>(reader.AsInteger(std::numeric_limits<T>::min(), kMax));
    }

    static void Write(Writer& writer, T value) { writer.Integer(static_cast<std::int64_t>(value)); }
    static std::string SavedName() { return "Integer, Engine"; }
};

namespace detail {

/// The compiler spells out template arguments in a function's signature: that is where enumerator names come from.
template <auto... Values>
const char* SignatureWith()
{
    return __PRETTY_FUNCTION__;
}

int FindEnumerator(const Reader& name, std::string_view signature);

} // namespace detail

/// Content calls enumerators by name (those valued from -1 to 126); saves hold their numbers.
template <class T>
    requires std::is_enum_v<T>
struct Codec<T> {
    using Number = std::underlying_type_t<T>;

    static void Read(const Reader& reader, T& value)
    {
        if (reader.IsContent() && reader.IsText())
            value = static_cast<T>(kFirst + detail::FindEnumerator(reader, Names(std::make_index_sequence<128>())));
        else
            value = static_cast<T>(reader.As<Number>());
    }

    static void Write(Writer& writer, T value) { writer.Write(static_cast<Number>(value)); }
    static std::string SavedName() { return Codec<Number>::SavedName(); }

private:
    static constexpr int kFirst = std::is_signed_v<Number> ? -1 : 0;

    template <std::size_t... Index>
    static const char* Names(std::index_sequence<Index...>)
    {
        return detail::SignatureWith<static_cast<T>(kFirst + static_cast<int>(Index))...>();
    }
};

} // namespace engine
