#pragma once

#include "engine/serial/SaveProfile.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;
class Reader;
class Type;
struct Json;

template <class T>
struct Codec;

/// Turns the object paths of a template or scene into the objects that were built from it.
class ReferenceResolver {
public:
    /// An object that is a `wanted`, or an error.
    virtual Object& Resolve(const Reader& path, const Type& wanted) const = 0;

protected:
    ~ReferenceResolver() = default;
};

/// What all the readers of one document have in common.
struct ReadContext {
    std::optional<SaveProfile> profile; // none for content
    const ReferenceResolver* references = nullptr;
    // Of a save: its key and its whole text, so that a number taken at an end of its range can be logged with where
    // it was found.
    std::string_view saveKey;
    const Json* document = nullptr;
    /// How many numbers of the save were taken at an end so far: only the first few are looked for and logged, so
    /// that a save made of nothing else reads as quickly as any.
    mutable int numbersKeptAtEnds = 0;
};

/// A cursor on one value of a content file or saved text. Asking for what is not there raises an `Error` that names
/// the file and line.
class Reader {
public:
    Reader(const Json& value, const ReadContext& context) : _value(&value), _context(&context) {}

    const Json& Value() const { return *_value; }
    const ReadContext& Context() const { return *_context; }
    bool IsContent() const { return !_context->profile; }

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsText() const;
    bool IsArray() const;
    bool IsObject() const;
    /// Whether this is a member's name, which reads as a text or as a number.
    bool IsKey() const { return _isKey; }

    bool AsBool() const;
    /// Content that writes a number outside the range is wrong. A save that holds a whole number outside it, however
    /// it is spelled, has been damaged: the number is logged and taken as the nearer end, and costs only itself.
    std::int64_t AsInteger(std::int64_t min = INT64_MIN, std::int64_t max = INT64_MAX) const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsText() const;

    template <class T>
    void Read(T& value) const
    {
        Codec<T>::Read(*this, value);
    }

    template <class T>
    T As() const
    {
        T value{};
        Read(value);
        return value;
    }

    /// The elements of an array.
    std::vector<Reader> Elements() const;
    /// The members of an object, in written order.
    std::vector<Reader> Members() const;
    std::optional<Reader> Find(std::string_view name) const;
    Reader Require(std::string_view name) const;
    /// Fails at the first member that has none of these names.
    void AllowOnly(std::initializer_list<std::string_view> names) const;

    /// The name of this member, and a reader on that name.
    const std::string& Name() const;
    Reader Key() const;

    /// The elements of a list and the entries of a map, with or without the wrapping that saved text gives them.
    std::vector<Reader> ListElements(SavedNameSource listName) const;
    std::vector<Reader> MapEntries(SavedNameSource mapName) const;
    /// The key of a pair, and its value if it has one.
    std::pair<Reader, std::optional<Reader>> PairParts() const;
    /// The "$type" of a saved object, unless its profile skips type names.
    std::optional<Reader> SavedTypeName() const;

    [[noreturn]] void Fail(std::string_view message) const;
    [[noreturn]] void FailExpecting(std::string_view what) const;

private:
    const std::string& Scalar() const;
    std::vector<Reader> Items() const;
    void CheckSavedTypeName(SavedNameSource expected) const;

    template <class T>
    T ParseNumber(std::string_view what) const;
    std::int64_t KeepSavedAtEnd(std::int64_t end, std::int64_t min, std::int64_t max) const;

    const Json* _value;
    const ReadContext* _context;
    bool _isKey = false;
};

} // namespace engine
