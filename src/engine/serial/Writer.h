/*
 * Turns typed values into text in one string: Write passes each value to the Codec of its type
 * along with this same writer, so whatever the codec writes, nested values included, goes into
 * that one text.
 */
#pragma once

#include "engine/serial/SaveProfile.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Declared but not defined here, so writing a type that has no specialization fails to compile.
template <class T>
struct Codec;

/// Builds a compact saved text, naming types as its profile asks.
class Writer {
public:
    explicit Writer(SaveProfile profile) : _profile(profile) {}

    // Refers to the writer's own string, so copy it if it must outlive the writer.
    const std::string& Result() const { return _text; }

    void Null();
    void Bool(bool value);
    void Integer(std::int64_t value);
    void Float(float value);
    void Double(double value);
    void Text(std::string_view value);

    template <class T>
    void Write(const T& value)
    {
        Codec<T>::Write(*this, value);
    }

    template <class T>
    void Member(std::string_view name, const T& value)
    {
        // The key goes first, as the codec is given only the value and never learns the member's
        // name.
        Key(name);
        Write(value);
    }

    /// An object that carries no type name under any profile.
    void BeginObject();
    void BeginObject(std::string_view typeName, bool differsFromDeclared = false);
    void Key(std::string_view name);
    void EndObject();

    void BeginList(SavedNameSource listName);
    void EndList();

private:
    void BeginValue();
    void Open(char bracket);
    void Close(char bracket);

    template <class T>
    void Real(T value);

    SaveProfile _profile;
    std::string _text;
    std::size_t _depth = 0;
};

} // namespace engine
