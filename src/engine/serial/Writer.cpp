#include "engine/serial/Writer.h"

#include "engine/core/Error.h"
#include "engine/serial/Json.h"
#include "engine/ui/text/Utf8.h"

#include <cmath>
#include <cstring>
#include <fmt/format.h>

namespace engine {
namespace {

bool NeedsEscape(char character)
{
    return static_cast<unsigned char>(character) < ' ' || character == '"' || character == '\\';
}

/// Whether any of eight bytes is below `limit` (at most 128); bytes with the top bit set never are.
constexpr bool HasByteBelow(std::uint64_t word, std::uint64_t limit)
{
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    return ((word - kOnes * limit) & ~word & (kOnes * 0x80)) != 0;
}

constexpr bool HasByte(std::uint64_t word, char value)
{
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    return HasByteBelow(word ^ (kOnes * static_cast<unsigned char>(value)), 1);
}

/// How much of the start of the text goes out as it is. Saves write the same names and keys over and over, and they
/// seldom hold anything to escape, so it looks at eight bytes at a time until it comes near one.
std::size_t PlainLength(std::string_view text)
{
    std::size_t length = 0;
    for (std::uint64_t word = 0; length + sizeof word <= text.size(); length += sizeof word) {
        std::memcpy(&word, text.data() + length, sizeof word);
        if (HasByteBelow(word, ' ') || HasByte(word, '"') || HasByte(word, '\\'))
            break;
    }
    while (length < text.size() && !NeedsEscape(text[length]))
        ++length;
    return length;
}

void AppendEscaped(std::string& text, char character)
{
    constexpr std::string_view kSpecial = "\"\\\b\f\n\r\t";
    constexpr std::string_view kEscapes = "\"\\bfnrt";
    if (const std::size_t index = kSpecial.find(character); index != std::string_view::npos) {
        text += {'\\', kEscapes[index]};
    } else if (static_cast<unsigned char>(character) < ' ') {
        text += fmt::format("\\u{:04x}", static_cast<int>(character));
    } else {
        text += character;
    }
}

} // namespace

void Writer::Null()
{
    BeginValue();
    _text += "null";
}

void Writer::Bool(bool value)
{
    BeginValue();
    _text += value ? "true" : "false";
}

void Writer::Integer(std::int64_t value)
{
    BeginValue();
    _text += std::to_string(value);
}

template <class T>
void Writer::Real(T value)
{
    if (!std::isfinite(value)) {
        Text(std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity");
        return;
    }
    BeginValue();
    const std::string digits = fmt::to_string(value);
    _text += digits.find_first_of(".e") == std::string::npos ? digits + ".0" : digits;
}

void Writer::Float(float value)
{
    Real(value);
}

void Writer::Double(double value)
{
    Real(value);
}

void Writer::Text(std::string_view value)
{
    // A broken character would make the whole save unreadable: it goes out as U+FFFD, as it would be read.
    std::string mended;
    if (WellFormedUtf8Length(value) != value.size())
        value = mended = MendUtf8(value);
    BeginValue();
    _text += '"';
    while (!value.empty()) {
        const std::size_t plain = PlainLength(value);
        _text.append(value.substr(0, plain));
        if (plain == value.size())
            break;
        AppendEscaped(_text, value[plain]);
        value.remove_prefix(plain + 1);
    }
    _text += '"';
}

void Writer::BeginObject()
{
    Open('{');
}

void Writer::BeginObject(std::string_view typeName, bool differsFromDeclared)
{
    const bool isNamed =
        _profile == SaveProfile::Typed || (_profile == SaveProfile::Auto && differsFromDeclared && _depth > 0);
    Open('{');
    if (isNamed) {
        Key("$type");
        Text(typeName);
    }
}

void Writer::Key(std::string_view name)
{
    Text(name);
    _text += ':';
}

void Writer::EndObject()
{
    Close('}');
}

void Writer::BeginList(SavedNameSource listName)
{
    if (_profile == SaveProfile::Typed) {
        BeginObject(listName());
        Key("$values");
    }
    Open('[');
}

void Writer::EndList()
{
    Close(']');
    if (_profile == SaveProfile::Typed) {
        EndObject();
    }
}

void Writer::BeginValue()
{
    if (!_text.empty() && _text.back() != '{' && _text.back() != '[' && _text.back() != ':') {
        _text += ',';
    }
}

void Writer::Open(char bracket)
{
    if (_depth++ == Json::kMaxDepth) {
        throw Error("Cannot save objects that are nested too deeply or contain themselves");
    }
    BeginValue();
    _text += bracket;
}

void Writer::Close(char bracket)
{
    --_depth;
    _text += bracket;
}

} // namespace engine
