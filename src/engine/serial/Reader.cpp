/*
 * Answers typed questions about one value of a parsed JSON tree: its kind, what it converts to and
 * which children it has. A reader owns nothing and points into the tree and at a ReadContext, so
 * both must outlive it. Child readers share the parent's context, whose profile decides between
 * the strict rules of content and the more lenient ones of saves. Numbers go through ParseNumber,
 * and a value of the wrong kind ends in FailExpecting, which does not return.
 */
#include "engine/serial/Reader.h"

#include "engine/core/Log.h"
#include "engine/math/ParseAll.h"
#include "engine/serial/Json.h"

#include <charconv>
#include <cmath>
#include <fmt/ranges.h>

namespace engine {
namespace {

enum class Side { Within, Below, Above };

/// Where a number lies against a range: below or above it only when it is whole, however it is written (a double
/// that is too large for one counts as whole). Within it, too, when it is no whole number.
Side SideOf(std::string_view digits, std::int64_t min, std::int64_t max)
{
    const auto sideOfWhole = [min, max](std::int64_t whole) {
        return whole < min ? Side::Below : whole > max ? Side::Above : Side::Within;
    };
    const char* const end = digits.data() + digits.size();
    // A number too large to convert still shows its sign, and that is enough to pick the side,
    // since no int64 range reaches that far.
    const Side sign = digits.starts_with('-') ? Side::Below : Side::Above;
    std::int64_t whole = 0;
    if (const auto [stop, error] = std::from_chars(digits.data(), end, whole); stop == end) {
        return error == std::errc()                      ? sideOfWhole(whole)
               : error == std::errc::result_out_of_range ? sign
                                                         : Side::Within;
    }
    // Spellings such as 3.0 or 1e3 get here, because the integer parse stops before their end.
    double number = 0;
    const auto [stop, error] = std::from_chars(digits.data(), end, number);
    if (stop != end)
        return Side::Within;
    // from_chars reports the same error for too large and too small: 1e400 lies past the range,
    // whereas 1e-400 is a fraction and counts as Within.
    if (error == std::errc::result_out_of_range)
        return IsPastDoubles(digits) ? sign : Side::Within;
    if (error != std::errc() || number != std::trunc(number))
        return Side::Within;
    // 2^63 is the first double above INT64_MAX, while -2^63 is INT64_MIN itself and still fits,
    // hence >= on one side and < on the other. The test has to precede the cast, which is
    // undefined for a double outside int64.
    constexpr double kPastInt64 = 0x1p63;
    return number >= kPastInt64 || number < -kPastInt64 ? sign : sideOfWhole(static_cast<std::int64_t>(number));
}

/// The way down from a document to one of its values, as "a.b[2].c"; false when the value is not in it.
bool AppendPath(const Json& from, const Json& wanted, std::string& path)
{
    // Compared by address, so that an equal value elsewhere in the document does not match.
    if (&from == &wanted)
        return true;
    for (std::size_t i = 0; i < from.items.size(); ++i) {
        const std::size_t length = path.size();
        const Json& item = from.items[i];
        if (from.Is(Json::Kind::Object))
            path.append(path.empty() ? "" : ".").append(item.key);
        else
            path.append(fmt::format("[{}]", i));
        if (AppendPath(item, wanted, path))
            return true;
        // Takes back the step that led nowhere: after a miss in "a.b[0]" the path is "a.b" again,
        // ready for "[1]".
        path.resize(length);
    }
    return false;
}

} // namespace

// A key reader shares the Json of its member's value. Without the _isKey test, here and in the
// checks below, it would report the kind of that value instead of the name's.
bool Reader::IsNull() const
{
    return !_isKey && _value->Is(Json::Kind::Null);
}

bool Reader::IsBool() const
{
    return !_isKey && _value->Is(Json::Kind::Bool);
}

bool Reader::IsNumber() const
{
    return !_isKey && _value->Is(Json::Kind::Number);
}

bool Reader::IsText() const
{
    return _isKey || _value->Is(Json::Kind::Text);
}

bool Reader::IsArray() const
{
    return !_isKey && _value->Is(Json::Kind::Array);
}

bool Reader::IsObject() const
{
    return !_isKey && _value->Is(Json::Kind::Object);
}

const std::string& Reader::Scalar() const
{
    return _isKey ? _value->key : _value->text;
}

template <class T>
T Reader::ParseNumber(std::string_view what) const
{
    const std::string& digits = Scalar();
    // Writer stores non-finite numbers as these quoted texts, so they may pass although their kind
    // is Text. A value quoted as "5" is still refused.
    const bool isSpelledOut = digits == "Infinity" || digits == "-Infinity" || digits == "NaN";
    const std::optional<T> number = ParseAll<T>(digits);
    if (!(IsNumber() || _isKey || isSpelledOut) || !number)
        FailExpecting(what);
    return *number;
}

bool Reader::AsBool() const
{
    if (!(IsBool() || _isKey) || (Scalar() != "true" && Scalar() != "false")) {
        FailExpecting("true or false");
    }
    return Scalar() == "true";
}

std::int64_t Reader::AsInteger(std::int64_t min, std::int64_t max) const
{
    // Only a number value of a save is moved to an end: with a range of 0 to 255, a saved 300
    // gives 255. Fractions count as Within and go on to ParseNumber. Map keys skip this step, so a
    // key out of range raises an error in saves too.
    if (!IsContent() && IsNumber()) {
        const Side side = SideOf(Scalar(), min, max);
        if (side != Side::Within)
            return KeepSavedAtEnd(side == Side::Below ? min : max, min, max);
    }
    const auto number = ParseNumber<std::int64_t>("a whole number");
    if (number < min || number > max) {
        FailExpecting(fmt::format("a number from {} to {}", min, max));
    }
    return number;
}

std::int64_t Reader::KeepSavedAtEnd(std::int64_t end, std::int64_t min, std::int64_t max) const
{
    constexpr int kMostTold = 8;
    // The count lives in the shared context, so the limit holds for the whole document. Calls 1 to
    // 8 log a line each, call 9 logs that there are more, and later ones only return `end`, which
    // spares them the walk through the document.
    const int told = ++_context->numbersKeptAtEnds;
    const std::string save = _context->saveKey.empty() ? "A save" : fmt::format("The save \"{}\"", _context->saveKey);
    if (told == kMostTold + 1)
        Log::Error("{} holds more numbers outside what their fields hold: each is taken at the nearer end", save);
    if (told > kMostTold)
        return end;
    std::string path;
    // A value from outside the document, such as a table entry, has no path in it and goes by its
    // own key. An empty path that was found means the document's top value.
    const bool isFound = _context->document && AppendPath(*_context->document, *_value, path);
    if (!isFound)
        path = Name();
    const std::string place = path.empty() ? "its value" : '"' + path + '"';
    Log::Error("{} holds {} for {}, outside {} to {}: {} is used", save, Scalar(), place, min, max, end);
    return end;
}

float Reader::AsFloat() const
{
    return ParseNumber<float>("a number");
}

double Reader::AsDouble() const
{
    return ParseNumber<double>("a number");
}

const std::string& Reader::AsText() const
{
    if (!IsText()) {
        FailExpecting("a text");
    }
    return Scalar();
}

// Leaves the kind unchecked: Elements and Members test it first, each with its own message.
std::vector<Reader> Reader::Items() const
{
    std::vector<Reader> items;
    items.reserve(_value->items.size());
    for (const Json& item : _value->items) {
        items.emplace_back(item, *_context);
    }
    return items;
}

std::vector<Reader> Reader::Elements() const
{
    if (!IsArray()) {
        FailExpecting("a list");
    }
    return Items();
}

std::vector<Reader> Reader::Members() const
{
    if (!IsObject()) {
        FailExpecting("an object");
    }
    return Items();
}

// A value that is no object gives the same empty answer as a missing name. Require turns both into
// an error.
std::optional<Reader> Reader::Find(std::string_view name) const
{
    const Json* member = IsObject() ? _value->Find(name) : nullptr;
    return member ? std::optional(Reader(*member, *_context)) : std::nullopt;
}

Reader Reader::Require(std::string_view name) const
{
    const std::optional<Reader> member = Find(name);
    if (!member) {
        FailExpecting(fmt::format("an object with \"{}\"", name));
    }
    return *member;
}

void Reader::AllowOnly(std::initializer_list<std::string_view> names) const
{
    for (const Reader& member : Members()) {
        // Raised on the member rather than the object, so that the error points at the unknown
        // key.
        if (std::ranges::find(names, member.Name()) == names.end())
            member.Fail(fmt::format("unknown key \"{}\", expected one of {}", member.Name(), fmt::join(names, ", ")));
    }
}

const std::string& Reader::Name() const
{
    return _value->key;
}

Reader Reader::Key() const
{
    Reader key = *this;
    key._isKey = true;
    return key;
}

std::optional<Reader> Reader::SavedTypeName() const
{
    return IsContent() || _context->profile == SaveProfile::Plain ? std::nullopt : Find("$type");
}

// A missing name passes, because not every profile writes one. Only a name that is present and
// different fails.
void Reader::CheckSavedTypeName(SavedNameSource expected) const
{
    if (const std::optional<Reader> name = SavedTypeName(); name && name->AsText() != expected()) {
        name->FailExpecting(expected());
    }
}

std::vector<Reader> Reader::ListElements(SavedNameSource listName) const
{
    if (IsNull()) {
        return {};
    }
    // A saved list is either bare or wrapped as {"$type": ..., "$values": [...]}. A bare one is
    // accepted under every profile, and a wrapper without "$values" fails.
    if (IsContent() || !IsObject()) {
        return Elements();
    }
    CheckSavedTypeName(listName);
    return Require("$values").Elements();
}

std::vector<Reader> Reader::MapEntries(SavedNameSource mapName) const
{
    if (IsNull()) {
        return {};
    }
    CheckSavedTypeName(mapName);
    std::vector<Reader> entries = Members();
    // Writer puts the type name first, so only the first member is tested. Left in, it would be
    // read as an entry of the map.
    if (!entries.empty() && entries.front().Name() == "$type") {
        entries.erase(entries.begin());
    }
    return entries;
}

std::pair<Reader, std::optional<Reader>> Reader::PairParts() const
{
    if (IsContent() && IsArray() && _value->items.size() == 2)
        return {Items()[0], Items()[1]};
    // Saves are not held to these two names, since a saved pair may carry a "$type" as well.
    if (IsContent())
        AllowOnly({"Key", "Value"});
    const Reader key = Require("Key");
    if (key.IsNull())
        key.FailExpecting("a key");
    return {key, Find("Value")};
}

void Reader::Fail(std::string_view message) const
{
    _value->Fail(message);
}

void Reader::FailExpecting(std::string_view what) const
{
    const std::string found = IsObject()  ? "an object"
                              : IsArray() ? "a list"
                              : IsNull()  ? "null"
                              : IsText()  ? '"' + Scalar() + '"'
                                          : Scalar();
    // A key is already shown as what was found, and a value without a name has none to give. The
    // text "x" in a field "count" reads: expected a whole number for "count", found "x".
    const std::string place = _isKey || Name().empty() ? "" : fmt::format(" for \"{}\"", Name());
    Fail(fmt::format("expected {}{}, found {}", what, place, found));
}

} // namespace engine
