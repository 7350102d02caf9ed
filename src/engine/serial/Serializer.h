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

/// Reads a saved text back; the empty text gives an empty value. Whatever is wrong with it raises an `Error`, but for
/// a whole number outside what its field holds, which is logged under the key and read as the nearer end.
template <class T>
T Deserialize(std::string_view text, SaveProfile profile, std::string_view key = {})
{
    if (text.empty())
        return T{};
    const Json document = Json::Parse(text, "saved text", Json::Dialect::Strict);
    return Reader(document, ReadContext{.profile = profile, .saveKey = key, .document = &document}).As<T>();
}

/// Reads a value in the notation of content files.
template <class T>
T ParseContent(std::string_view text)
{
    return Reader(Json::Parse(text, "content text"), ReadContext{}).As<T>();
}

} // namespace engine
