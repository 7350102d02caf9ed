#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Who wrote a value. Each member of a family file counts as an author of its own.
struct JsonSource {
    std::string file;
    std::string family; // the address that "#Name" is short for a member of
};

/// A parsed JSON value that remembers where it was written, however often it is merged into other documents.
struct Json {
    enum class Kind : std::uint8_t { Null, Bool, Number, Text, Array, Object };
    /// Hand-written text may hold comments and may not repeat a key.
    enum class Dialect { Strict, HandWritten };

    /// Far beyond any real document, and far short of what overflows the stack of a recursive reader.
    static constexpr std::size_t kMaxDepth = 128;

    static Json Parse(std::string_view text, std::string file, Dialect dialect = Dialect::HandWritten);

    bool Is(Kind other) const { return kind == other; }
    const Json* Find(std::string_view name) const;
    Json* Find(std::string_view name);
    void Remove(std::string_view name);

    /// Raises an `Error` that starts with this value's file and line.
    [[noreturn]] void Fail(std::string_view message) const;

    Kind kind = Kind::Null;
    int line = 0;
    std::shared_ptr<const JsonSource> source;
    std::string key;         // its name, when it is a member of an object
    std::string text;        // of a bool, number or text; a number keeps its digits so that it is rounded only once
    std::vector<Json> items; // of an array or object
};

/// Whether the digits of a number spell one too large for a double, rather than too close to nothing, given that a
/// double cannot hold it.
bool IsPastDoubles(std::string_view digits);

} // namespace engine
