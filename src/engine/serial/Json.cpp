#include "engine/serial/Json.h"

#include "engine/core/Error.h"
#include "engine/ui/text/Utf8.h"

#include <algorithm>
#include <charconv>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

namespace engine {
namespace {

constexpr std::string_view kEscapedReplacement = "\\ufffd";

/// The code unit of the escape "\uXXXX" at the start of the text, if it is one.
std::optional<unsigned> EscapedUnit(std::string_view text)
{
    if (text.size() < 6 || !text.starts_with("\\u"))
        return std::nullopt;
    unsigned unit = 0;
    const char* const end = text.data() + 6;
    if (std::from_chars(text.data() + 2, end, unit, 16).ptr != end)
        return std::nullopt;
    return unit;
}

/// The text with each escape of half a surrogate pair that has not its other half beside it replaced by "\ufffd".
/// A backslash stands only in texts, where each one starts an escape, so the escapes are found without a parse.
std::string MendSurrogateEscapes(std::string_view text)
{
    std::string mended;
    std::size_t copied = 0;
    for (std::size_t at = text.find('\\'); at != std::string_view::npos; at = text.find('\\', at)) {
        const std::optional<unsigned> unit = EscapedUnit(text.substr(at));
        if (!unit || *unit < 0xD800 || *unit > 0xDFFF) {
            at += 2;
            continue;
        }
        const std::optional<unsigned> next = EscapedUnit(text.substr(at + 6));
        if (*unit < 0xDC00 && next && *next >= 0xDC00 && *next <= 0xDFFF) {
            at += 12;
            continue;
        }
        mended.append(text.substr(copied, at - copied)).append(kEscapedReplacement);
        at += 6;
        copied = at;
    }
    return copied == 0 ? std::string(text) : mended.append(text.substr(copied));
}

/// A save is read as input from outside. A character in it that is broken, as bytes or as an escape, costs only
/// that character, which reads as U+FFFD: the parser would refuse the whole save for it.
std::string MendCharacters(std::string_view text)
{
    if (WellFormedUtf8Length(text) == text.size())
        return MendSurrogateEscapes(text);
    return MendSurrogateEscapes(MendUtf8(text));
}

/// A save with the numbers that are too large for a double, which the parser refuses, each written as 0; and their
/// digits, by their place among the save's numbers.
struct SparedNumbers {
    std::string text;
    std::vector<std::pair<std::size_t, std::string>> digits;
};

/// A number too large for a double in a save may stand where a whole number is read, which then takes the nearer end
/// of its range: the parser must not refuse the whole save for it. Texts are skipped, and with them their escapes.
SparedNumbers SpareHugeNumbers(std::string text)
{
    SparedNumbers spared;
    std::size_t copied = 0;
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size();) {
        if (text[at] == '"') {
            ++at;
            while (at < text.size() && text[at] != '"')
                at += text[at] == '\\' ? 2 : 1;
            ++at;
            continue;
        }
        if (text[at] != '-' && (text[at] < '0' || text[at] > '9')) {
            ++at;
            continue;
        }
        const std::size_t end = std::min(text.find_first_not_of("+-.eE0123456789", at), text.size());
        const std::string_view number = std::string_view(text).substr(at, end - at);
        double value = 0;
        const auto [stop, error] = std::from_chars(number.data(), number.data() + number.size(), value);
        if (stop == number.data() + number.size() && error == std::errc::result_out_of_range && IsPastDoubles(number)) {
            spared.text.append(text, copied, at - copied).append("0");
            spared.digits.emplace_back(count, number);
            copied = end;
        }
        ++count;
        at = end;
    }
    if (copied == 0)
        spared.text = std::move(text);
    else
        spared.text.append(text, copied);
    return spared;
}

struct LineCounter {
    int current = 1;
    int ofLastToken = 1; // the parser looks one character past a number, which may be a line break
};

/// Feeds the parser and counts the lines it has passed.
struct CountingIterator {
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    const char& operator*() const { return *position; }
    bool operator==(const CountingIterator&) const = default;

    CountingIterator& operator++()
    {
        if (*position++ == '\n') {
            ++lines->current;
        } else {
            lines->ofLastToken = lines->current;
        }
        return *this;
    }

    const char* position;
    LineCounter* lines;
};

class TreeBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    TreeBuilder(std::string file, Json::Dialect dialect, std::vector<std::pair<std::size_t, std::string>> spared = {})
        : _source(std::make_shared<JsonSource>(JsonSource{std::move(file), {}})),
          _dialect(dialect),
          _spared(std::move(spared))
    {}

    Json Build(std::string_view text) &&
    {
        const char* const begin = text.data();
        const char* const end = begin + text.size();
        nlohmann::json::sax_parse(CountingIterator{begin, &_lines}, CountingIterator{end, &_lines}, this,
                                  nlohmann::json::input_format_t::json, true, _dialect == Json::Dialect::HandWritten);
        return std::move(_root);
    }

    bool null() override { return Add(Json::Kind::Null); }
    bool boolean(bool value) override { return Add(Json::Kind::Bool, value ? "true" : "false"); }
    bool number_integer(number_integer_t value) override { return AddNumber(std::to_string(value)); }
    bool number_unsigned(number_unsigned_t value) override { return AddNumber(std::to_string(value)); }
    bool number_float(number_float_t, const string_t& digits) override { return AddNumber(digits); }
    bool string(string_t& value) override { return Add(Json::Kind::Text, std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Json::Kind::Object); }
    bool start_array(std::size_t) override { return Open(Json::Kind::Array); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(string_t& name) override
    {
        if (_dialect == Json::Dialect::HandWritten && _open.back()->Find(name)) {
            Here().Fail(fmt::format("\"{}\" is written twice", name));
        }
        _key = std::move(name);
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override
    {
        const std::string_view message = error.what();
        const std::size_t reason = message.find(": ");
        Here().Fail(reason == std::string_view::npos ? message : message.substr(reason + 2));
    }

private:
    Json Here() const
    {
        Json value;
        value.line = _lines.ofLastToken;
        value.source = _source;
        return value;
    }

    Json& Append(Json::Kind kind)
    {
        Json& value = _open.empty() ? (_root = Here()) : _open.back()->items.emplace_back(Here());
        value.kind = kind;
        value.key = std::exchange(_key, {});
        return value;
    }

    bool Add(Json::Kind kind, std::string text = {})
    {
        Append(kind).text = std::move(text);
        return true;
    }

    bool AddNumber(std::string digits)
    {
        if (_nextSpared < _spared.size() && _spared[_nextSpared].first == _numbers)
            digits = std::move(_spared[_nextSpared++].second);
        ++_numbers;
        return Add(Json::Kind::Number, std::move(digits));
    }

    bool Open(Json::Kind kind)
    {
        if (_open.size() == Json::kMaxDepth) {
            Here().Fail("nested too deeply");
        }
        _open.push_back(&Append(kind));
        return true;
    }

    bool Close()
    {
        _open.pop_back();
        return true;
    }

    std::shared_ptr<const JsonSource> _source;
    Json::Dialect _dialect;
    LineCounter _lines;
    Json _root;
    std::vector<Json*> _open;
    std::string _key;
    std::vector<std::pair<std::size_t, std::string>> _spared;
    std::size_t _nextSpared = 0;
    std::size_t _numbers = 0;
};

} // namespace

// From where its first digit stands and from the exponent: whether that digit counts a positive power of ten.
bool IsPastDoubles(std::string_view digits)
{
    const std::size_t exponentAt = std::min(digits.find_first_of("eE"), digits.size());
    const std::string_view mantissa = digits.substr(0, exponentAt);
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos)
        return false;
    const auto power =
        first < point ? static_cast<std::int64_t>(point - first - 1) : -static_cast<std::int64_t>(first - point);
    if (exponentAt == digits.size())
        return power > 0;
    std::string_view written = digits.substr(exponentAt + 1);
    if (written.starts_with('+'))
        written.remove_prefix(1);
    // An exponent too long to read is far beyond any length of mantissa.
    constexpr std::int64_t kFarthest = std::int64_t{1} << 62;
    std::int64_t exponent = 0;
    if (std::from_chars(written.data(), written.data() + written.size(), exponent).ec != std::errc())
        exponent = written.starts_with('-') ? -kFarthest : kFarthest;
    return power + std::clamp(exponent, -kFarthest, kFarthest) > 0;
}

/// Strict text is a save, whose broken characters read as U+FFFD.
Json Json::Parse(std::string_view text, std::string file, Dialect dialect)
{
    if (dialect == Dialect::Strict) {
        SparedNumbers spared = SpareHugeNumbers(MendCharacters(text));
        return TreeBuilder(std::move(file), dialect, std::move(spared.digits)).Build(spared.text);
    }
    return TreeBuilder(std::move(file), dialect).Build(text);
}

const Json* Json::Find(std::string_view name) const
{
    const auto found = std::ranges::find(items, name, &Json::key);
    return found == items.end() ? nullptr : &*found;
}

Json* Json::Find(std::string_view name)
{
    return const_cast<Json*>(std::as_const(*this).Find(name));
}

void Json::Remove(std::string_view name)
{
    std::erase_if(items, [name](const Json& member) { return member.key == name; });
}

void Json::Fail(std::string_view message) const
{
    throw Error("{}:{}: {}", source ? source->file : "?", line, message);
}

} // namespace engine
