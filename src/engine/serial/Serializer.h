#pragma once

#include "engine/reflect/TypeBuilder.h"
#include "engine/serial/Json.h"

#include <string>
#include <string_view>

namespace engine {

/// The saved text of a value: compact JSON holding the fields marked as saved.
template <class T>
std::string Serialize(const T& value, SaveProfile profile)
{
    Writer writer(profile);
    writer.Write(value);
    return writer.Result();
}

/// Reads a saved text back; the empty text gives an empty value. Whatever is wrong with it raises an `Error`.
template <class T>
T Deserialize(std::string_view text, SaveProfile profile)
{
    if (text.empty())
        return T{};
    return Reader(Json::Parse(text, "saved text", Json::Dialect::Strict), ReadContext{profile}).As<T>();
}

/// Reads a value in the notation of content files.
template <class T>
T ParseContent(std::string_view text)
{
    return Reader(Json::Parse(text, "content text"), ReadContext{}).As<T>();
}

} // namespace engine
