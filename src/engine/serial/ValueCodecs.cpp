/*
 * Converts the engine's basic value types to and from JSON. ValueCodec forwards to the ReadValue
 * or WriteValue overload for its type, so another type needs both overloads, a place in
 * BuiltInValue and an instantiation near the end. Records of numbers go through PartsOf, which
 * pairs components with their names for both ReadParts and the WriteValue template. Reading
 * branches on IsContent where the handwritten notation differs from the saved one. The last
 * functions turn layer and enumerator names into numbers.
 */
#include "engine/serial/ValueCodecs.h"

#include "engine/assets/Assets.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/DateTime.h"
#include "engine/math/Geometry.h"
#include "engine/math/LayerMask.h"
#include "engine/serial/Codec.h"
#include "engine/serial/Json.h"

#include <fmt/ranges.h>

namespace engine {
namespace {

// Empty stands for no fixed name: SavedName then takes the one from TypeOf<T>().
template <class T>
constexpr std::string_view kName{};
template <>
constexpr std::string_view kName<bool> = "Bool";
template <>
constexpr std::string_view kName<float> = "Number";
template <>
constexpr std::string_view kName<double> = "Number";
template <>
constexpr std::string_view kName<std::string> = "Text";
template <>
constexpr std::string_view kName<const Type*> = "Type";
template <>
constexpr std::string_view kName<Quaternion> = "Quaternion";
// The component type plays no part, so float and integer vectors of one size share a name.
template <glm::length_t N, class T>
constexpr std::string_view kName<glm::vec<N, T>> = N == 2   ? "Vector2"
                                                   : N == 3 ? "Vector3"
                                                            : "Vector4";

// The pointers lead into the record given to PartsOf, which must outlive the list. The order
// counts too: it is the order of the numbers in a content list and of the members in a save.
template <class T>
using Parts = std::vector<std::pair<std::string_view, T*>>;

/// A small record of numbers: a list in content, an object in saved text.
template <class T>
void ReadParts(const Reader& reader, const Parts<T>& parts, std::size_t optionalCount = 0)
{
    // Saved parts are found by name, so their order is free and further members, such as "$type",
    // are ignored.
    if (!reader.IsContent()) {
        for (const auto& [name, part] : parts)
            reader.Require(name).Read(*part);
        return;
    }
    const std::vector<Reader> numbers = reader.Elements();
    // Only the last `optionalCount` parts may be left out, and those keep the value they had. With
    // 4 parts and 1 optional, 3 or 4 numbers pass, while 2 or 5 fail.
    if (numbers.size() > parts.size() || numbers.size() + optionalCount < parts.size())
        reader.FailExpecting(fmt::format("a list of {} numbers", parts.size()));
    for (std::size_t i = 0; i < numbers.size(); ++i)
        numbers[i].Read(*parts[i].second);
}

template <glm::length_t N, class T>
Parts<T> PartsOf(glm::vec<N, T>& vector)
{
    Parts<T> parts;
    for (glm::length_t i = 0; i < N; ++i)
        parts.emplace_back(std::string_view("xyzw").substr(i, 1), &vector[i]);
    return parts;
}

Parts<float> PartsOf(Quaternion& rotation)
{
    return {{"x", &rotation.x}, {"y", &rotation.y}, {"z", &rotation.z}, {"w", &rotation.w}};
}

Parts<float> PartsOf(Color& color)
{
    return {{"r", &color.r}, {"g", &color.g}, {"b", &color.b}, {"a", &color.a}};
}

Parts<float> PartsOf(Rect& rect)
{
    return {{"x", &rect.x}, {"y", &rect.y}, {"width", &rect.width}, {"height", &rect.height}};
}

Reader LookUp(std::string_view table, std::string_view what, const Reader& name)
{
    const Json* entry = GetSystem<Assets>().Files().FindInTable(table, name.AsText());
    if (!entry)
        name.Fail(fmt::format("unknown {} \"{}\": it is not in {}.json", what, name.AsText(), table));
    // The entry is read under the context of the name, so it follows the same content or save
    // rules as the value that named it.
    return {*entry, name.Context()};
}

template <class T>
T Parsed(const Reader& reader, std::optional<T> (*parse)(std::string_view), std::string_view example)
{
    const std::optional<T> value = parse(reader.AsText());
    if (!value)
        reader.FailExpecting(fmt::format("something like \"{}\"", example));
    return *value;
}

void ReadValue(const Reader& reader, bool& value)
{
    value = reader.AsBool();
}

void ReadValue(const Reader& reader, float& value)
{
    value = reader.AsFloat();
}

void ReadValue(const Reader& reader, double& value)
{
    value = reader.AsDouble();
}

void ReadValue(const Reader& reader, std::string& value)
{
    value = reader.IsNull() ? "" : reader.AsText();
}

void ReadValue(const Reader& reader, const Type*& type)
{
    type = reader.IsNull() ? nullptr : &ReadClassName(reader, TypeOf<Object>());
}

template <glm::length_t N, class T>
void ReadValue(const Reader& reader, glm::vec<N, T>& vector)
{
    // One number fills every component: 2 gives (2, 2, 2) for a vector of three.
    if (reader.IsNumber())
        vector = glm::vec<N, T>(reader.As<T>());
    else
        ReadParts(reader, PartsOf(vector));
}

void ReadValue(const Reader& reader, Quaternion& rotation)
{
    // The array test matters because a Vector3 also accepts a single number: without it, 90 would
    // become the angles (90, 90, 90).
    if (!reader.IsContent())
        ReadParts(reader, PartsOf(rotation));
    else if (reader.IsArray())
        rotation = Euler(reader.As<Vector3>());
    else
        reader.FailExpecting("a list of 3 angles");
}

void ReadValue(const Reader& reader, Color& color)
{
    if (reader.IsText()) {
        // A palette entry goes straight to Color::FromHex, so it is not looked up again as the
        // name of another entry.
        const Reader hex = reader.AsText().starts_with('#') ? reader : LookUp("palette", "colour", reader);
        color = Parsed(hex, &Color::FromHex, "#ff8800");
    } else if (reader.IsArray() && reader.Elements().size() == 2) {
        // The first element is itself read as a Color, so both ["#ff8800", 0.5] and a palette name
        // with an alpha work.
        color = reader.Elements()[0].As<Color>().WithAlpha(reader.Elements()[1].AsFloat());
    } else {
        // Reset first, because a list of 3 numbers leaves alpha untouched and it would otherwise
        // keep what the caller's colour held.
        color = {};
        ReadParts(reader, PartsOf(color), 1);
    }
}

void ReadValue(const Reader& reader, Rect& rect)
{
    ReadParts(reader, PartsOf(rect));
}

/// A key is [time, value], joined to its neighbours by straight lines, or has one or two tangents after that.
void ReadValue(const Reader& reader, Curve& curve)
{
    if (reader.IsNumber()) {
        curve = Curve::Constant(reader.AsFloat());
        return;
    }
    const auto rows = reader.As<std::vector<std::vector<float>>>();
    std::vector<CurveKey> keys;
    for (const std::vector<float>& row : rows) {
        // Equal times pass; only a step back in time is an error.
        if (row.size() < 2 || row.size() > 4 || (!keys.empty() && row[0] < keys.back().time))
            reader.FailExpecting("keys of 2 to 4 numbers in order of time");
        keys.push_back({row[0], row[1]});
    }
    // Polyline provides the tangents for rows of two numbers, so it has to run before the written
    // ones are put over them. The loop below relies on it returning one key per row, in the same
    // order.
    keys = Curve::Polyline(keys).Keys();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The row [0, 1, 5] uses 5 on both sides, since back() is then the third number again. The
        // row [0, 1, 5, 6] takes 5 as the in tangent and 6 as the out tangent.
        if (rows[i].size() > 2) {
            keys[i].inTangent = rows[i][2];
            keys[i].outTangent = rows[i].back();
        }
    }
    curve = Curve(std::move(keys));
}

void ReadValue(const Reader& reader, LayerMask& mask)
{
    if (reader.IsNumber()) {
        // The range covers signed and unsigned 32-bit numbers, and the cast wraps: -1 and
        // 4294967295 both set all 32 bits.
        mask.bits = static_cast<std::uint32_t>(reader.AsInteger(INT32_MIN, UINT32_MAX));
        return;
    }
    mask = LayerMask::None();
    // A name on its own is treated as a list of one. A number in the list is a layer's index,
    // unlike the bare number above, which is the bits themselves: 5 and [5] mean different things.
    for (const Reader& name : reader.IsText() ? std::vector{reader} : reader.Elements()) {
        int layer = 0;
        LayerCodec::Read(name, layer);
        mask = mask | LayerMask::Of(layer);
    }
}

void ReadValue(const Reader& reader, DateTime& time)
{
    time = Parsed(reader, &DateTime::Parse, "2030-01-31T12:00:00");
}

void ReadValue(const Reader& reader, TimeSpan& span)
{
    span = Parsed(reader, &TimeSpan::Parse, "1.12:30:00");
}

// Takes a copy because PartsOf hands out pointers to non-const parts. The plain overloads below
// win over this template, which leaves it the types that have a PartsOf.
template <class T>
void WriteValue(Writer& writer, T record)
{
    writer.BeginObject(Codec<T>::SavedName());
    for (const auto& [name, part] : PartsOf(record))
        writer.Member(name, *part);
    writer.EndObject();
}

void WriteValue(Writer& writer, bool value)
{
    writer.Bool(value);
}

void WriteValue(Writer& writer, float value)
{
    writer.Float(value);
}

void WriteValue(Writer& writer, double value)
{
    writer.Double(value);
}

void WriteValue(Writer& writer, const std::string& value)
{
    writer.Text(value);
}

void WriteValue(Writer& writer, const Type* type)
{
    type ? writer.Text(SavedName(*type)) : writer.Null();
}

void WriteValue(Writer& writer, const Curve& curve)
{
    std::vector<std::vector<float>> rows;
    // With all four numbers written, reading the curve back replaces every tangent that Polyline
    // worked out.
    for (const CurveKey& key : curve.Keys())
        rows.push_back({key.time, key.value, key.inTangent, key.outTangent});
    writer.Write(rows);
}

void WriteValue(Writer& writer, LayerMask mask)
{
    writer.Integer(mask.bits);
}

void WriteValue(Writer& writer, DateTime time)
{
    writer.Text(time.ToString());
}

void WriteValue(Writer& writer, TimeSpan span)
{
    writer.Text(span.ToString());
}

/// Splits "... [Values = <Ease::Linear, (Ease)1>]" into "Linear" and, for a number without an enumerator, "".
/// Stops early at `last`.
std::vector<std::string_view> EnumeratorNames(std::string_view signature, std::string_view last)
{
    std::vector<std::string_view> names;
    std::size_t start = signature.find('<');
    int depth = 0;
    // `depth` counts the brackets opened inside an argument, so a comma within them does not split
    // it. The '>' that closes the whole list takes it to -1, which ends both the last argument and
    // the loop.
    for (std::size_t at = start + 1; depth >= 0; ++at) {
        const char character = signature[at];
        depth += (character == '<' || character == '(') - (character == '>' || character == ')');
        if (depth < 0 || (depth == 0 && character == ',')) {
            const std::string_view argument = signature.substr(start, at - start);
            // An argument still carries the '<' or ',' before it, as in "<Ease::Linear" or ",
            // (Ease)1". The last separator tells the two apart: a name follows ':', a space or
            // '<', while a cast number follows ')'.
            const std::size_t scopeEnd = argument.find_last_of(":) <");
            names.push_back(argument[scopeEnd] == ')' ? "" : argument.substr(scopeEnd + 1));
            // An empty `last` must not match the empty entries, or the list would be cut short and
            // the caller's error would offer too few names.
            if (!last.empty() && names.back() == last)
                break;
            start = at;
        }
    }
    return names;
}

} // namespace

template <class T>
void ValueCodec<T>::Read(const Reader& reader, T& value)
{
    ReadValue(reader, value);
}

template <class T>
void ValueCodec<T>::Write(Writer& writer, const T& value)
{
    WriteValue(writer, value);
}

// A Vector3, for example, gives "Vector3, Engine".
template <class T>
std::string ValueCodec<T>::SavedName()
{
    return fmt::format("{}, Engine", kName<T>.empty() ? std::string_view(TypeOf<T>().Name()) : kName<T>);
}

// The member bodies are visible only in here. A type listed in BuiltInValue but not instantiated
// would compile where it is used and then fail to link.
template struct ValueCodec<bool>;
template struct ValueCodec<float>;
template struct ValueCodec<double>;
template struct ValueCodec<std::string>;
template struct ValueCodec<const Type*>;
template struct ValueCodec<Vector2>;
template struct ValueCodec<Vector3>;
template struct ValueCodec<Vector4>;
template struct ValueCodec<Vector2Int>;
template struct ValueCodec<Vector3Int>;
template struct ValueCodec<Quaternion>;
template struct ValueCodec<Color>;
template struct ValueCodec<Rect>;
template struct ValueCodec<Curve>;
template struct ValueCodec<LayerMask>;
template struct ValueCodec<DateTime>;
template struct ValueCodec<TimeSpan>;

void Codec<Json>::Read(const Reader& reader, Json& value)
{
    value = reader.Value();
}

void LayerCodec::Read(const Reader& reader, int& layer)
{
    // A table entry passes the same range check as a number written directly, so the result is an
    // index below kLayerCount either way.
    const Reader number = reader.IsText() ? LookUp("layers", "layer", reader) : reader;
    layer = static_cast<int>(number.AsInteger(0, LayerMask::kLayerCount - 1));
}

// Returns a position in the list, to which the caller adds its first value. If that is -1, an
// enumerator valued 0 stands second, at index 1, and -1 + 1 gives 0 again.
int detail::FindEnumerator(const Reader& name, std::string_view signature)
{
    std::vector<std::string_view> names = EnumeratorNames(signature, name.AsText());
    const auto found = std::ranges::find(names, name.AsText());
    // An empty text would match the entry of a number without an enumerator, so it is refused as
    // well. Those entries are erased only on this failing path, because a successful search needs
    // them to keep the positions right.
    if (found == names.end() || found->empty()) {
        std::erase(names, "");
        name.FailExpecting(fmt::format("one of {}", fmt::join(names, ", ")));
    }
    return static_cast<int>(found - names.begin());
}

} // namespace engine
