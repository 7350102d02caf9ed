/*
 * Checks the text that values are saved as, what is read back from it, and how damaged input is
 * met. The sample types at the top are registered under "Samples" and cover inheritance, an
 * abstract base, nesting and a component. Saves go through Serialize and Deserialize with a
 * profile that decides where type names are written. Hand-written content goes through
 * ParseContent, which has its own shorthands and is stricter about numbers out of range.
 */
#include "engine/serial/Serializer.h"

#include "engine/assets/Assets.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/LayerMask.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// Has a negative value and a gap, so neither the number in a save nor the name in content can be
// taken for a position in the list.
enum class Mood { Unknown = -1, Calm, Angry = 7 };

struct ITrait : virtual Object {};

struct Weight : ITrait {
    static void Describe(TypeBuilder<Weight>& type)
    {
        // A field given by Saved is written to saves, while one given by Field is left out and
        // ignored when a save holds it. The shorthand lets content write a bare 3 for a weight
        // whose _value is 3.
        type.Saved("_value", &Weight::value).Field("_note", &Weight::note).Shorthand("_value");
    }

    float value = 1.0f;
    std::string note;
};

struct DeadWeight : Weight {
    // In a save this field comes before those of the base: _mood, then _value.
    static void Describe(TypeBuilder<DeadWeight>& type) { type.SavedOnly("_mood", &DeadWeight::mood); }

    Mood mood = Mood::Angry;
};

struct Satchel : virtual Object {
    using Traits = std::vector<std::shared_ptr<ITrait>>;

    static void Describe(TypeBuilder<Satchel>& type)
    {
        // The converter writes the map as a list of Key and Value pairs, where a plain std::map
        // becomes a JSON object.
        type.Saved<DictionaryConverter<std::string, Traits>>("_traits", &Satchel::traits)
            .Saved("_weight", &Satchel::weight)
            .Saved("_inner", &Satchel::inner);
    }

    OrderedMap<std::string, Traits> traits;
    std::shared_ptr<Weight> weight;
    std::shared_ptr<Satchel> inner;
};

// Fits a list of traits by its type, yet a save must not create it, because it is a component.
struct TraitHolder : Component, ITrait {};

REGISTER_SAVED_TYPES("Samples", Weight, DeadWeight, Satchel, TraitHolder);

using SerializerTest = EngineTest;

// Compares texts in both directions, so T needs no equality of its own. The second check reads the
// expected text and writes it again.
template <class T>
void ExpectSavedAs(const T& value, SaveProfile profile, std::string_view text)
{
    EXPECT_EQ(Serialize(value, profile), text);
    EXPECT_EQ(Serialize(Deserialize<T>(text, profile), profile), text);
}

TEST_F(SerializerTest, ProfilesNameTypesWhereTheyShould)
{
    const auto satchel = Make<Satchel>();
    satchel->traits["a"] = {Make<DeadWeight>()};
    satchel->weight = Make<Weight>();

    ExpectSavedAs(satchel, SaveProfile::Typed,
                  R"({"$type":"Samples.Satchel, Mergehold","_traits":{"$type":"List`1[[Pair`2[[Text, Engine],)"
                  R"([List`1[[ITrait, Mergehold]], Engine]], Engine]], Engine","$values":[{"Key":"a","Value":)"
                  R"({"$type":"List`1[[ITrait, Mergehold]], Engine","$values":[{"$type":)"
                  R"("Samples.DeadWeight, Mergehold","_mood":7,"_value":1.0}]}}]},)"
                  R"("_weight":{"$type":"Samples.Weight, Mergehold","_value":1.0},"_inner":null})");
    // Auto names a type only where it differs from the declared one: the DeadWeight among ITrait
    // is named, the plain Weight is not.
    ExpectSavedAs(satchel, SaveProfile::Auto,
                  R"({"_traits":[{"Key":"a","Value":[{"$type":"Samples.DeadWeight, Mergehold","_mood":7,)"
                  R"("_value":1.0}]}],"_weight":{"_value":1.0},"_inner":null})");

    // Keys are written as texts but stay in the map's numeric order, -3 before 10.
    const std::map<int, std::vector<int>> waves{{-3, {1, 2}}, {10, {}}};
    ExpectSavedAs(waves, SaveProfile::Plain, R"({"-3":[1,2],"10":[]})");
    const std::string typed = Serialize(waves, SaveProfile::Typed);
    EXPECT_TRUE(typed.starts_with(R"({"$type":"Map`2[[Integer, Engine],)"));
    // The type names of one profile do not disturb reading with another.
    EXPECT_EQ((Deserialize<std::map<int, std::vector<int>>>(typed, SaveProfile::Plain)), waves);
}

TEST_F(SerializerTest, ValuesComeBackExactly)
{
    constexpr SaveProfile kPlain = SaveProfile::Plain;
    // Whole floats keep their ".0", and infinity, which JSON has no number for, becomes a text.
    ExpectSavedAs(std::vector{0.1f, -2.0f, 7.038531e-26f, -INFINITY}, kPlain, R"([0.1,-2.0,7.038531e-26,"-Infinity"])");
    ExpectSavedAs(std::string("\"é\\\n\x01"), kPlain, R"("\"é\\\n\u0001")");
    // Long texts are looked at eight bytes at a time: an escape in the middle of such a stretch, and at its ends.
    ExpectSavedAs(std::string("Eight by\x1f\"ytes, then \\\tné and plain text to the end"), kPlain,
                  R"("Eight by\u001f\"ytes, then \\\tné and plain text to the end")");
    // Beyond what a double can hold exactly, so the digits must not pass through one.
    ExpectSavedAs(INT64_MAX, kPlain, "9223372036854775807");
    ExpectSavedAs(Color{1, 0.5f, 0, 0}, kPlain, R"({"r":1.0,"g":0.5,"b":0.0,"a":0.0})");
    ExpectSavedAs(TimeSpan::FromDays(1), kPlain, R"("1.00:00:00")");
    ExpectSavedAs(DateTime(2030, 1, 31, 12, 0, 0, DateTimeKind::Utc), kPlain, R"("2030-01-31T12:00:00Z")");
}

TEST_F(SerializerTest, ABrokenCharacterCostsOnlyItselfInTheSaveAndWhenReadBack)
{
    constexpr SaveProfile kPlain = SaveProfile::Plain;
    const std::string x = "\uFFFD";
    // Each byte that belongs to no valid character becomes one replacement character: two here,
    // three for the encoded surrogate below.
    EXPECT_EQ(Serialize(std::string("Ada\xC0\xAF!"), kPlain), "\"Ada" + x + x + "!\"");
    EXPECT_EQ(Serialize(std::string("A long plain start, then \xED\xA0\x80"), kPlain),
              "\"A long plain start, then " + x + x + x + '"');

    const std::pair<std::string, std::string> cases[] = {
        {"\"Ada\xC0\xAF\"", "Ada" + x + x},
        {"\"\xED\xA0\x80\xF4\x90\x80\x80z\"", x + x + x + x + x + x + x + "z"},
        {R"("\ud800")", x},
        {R"("\udc00a\uDBFF")", x + "a" + x},
        {R"("\ud800\u0041")", x + "A"},
        {R"("\ud800\ud83d\ude00\ude00")", x + "\U0001F600" + x},
        {R"("\\ud800\\")", "\\ud800\\"}, // an escaped backslash, then plain letters
        {R"("\ud83d\ude00\u00e9")", "\U0001F600\u00e9"},
    };
    for (const auto& [text, read] : cases) {
        EXPECT_EQ(Deserialize<std::string>(text, kPlain), read) << text;
        // Once repaired, a text comes through another save unchanged.
        EXPECT_EQ(Deserialize<std::string>(Serialize(read, kPlain), kPlain), read) << text;
    }
    EXPECT_EQ((Deserialize<std::map<std::string, int>>("{\"\\udfffy\":1,\"\xC0z\":2}", kPlain)),
              (std::map<std::string, int>{{x + "y", 1}, {x + "z", 2}}))
        << "keys too";
}

TEST_F(SerializerTest, OlderAndNewerSavesStillRead)
{
    // An unknown field is skipped, a missing one keeps its default of 1, and _note is not a saved
    // field, so its "x" is dropped.
    const auto weight = Deserialize<std::shared_ptr<Weight>>(R"({"_gone":[1],"_note":"x"})", SaveProfile::Typed);
    EXPECT_EQ(weight->value, 1.0f);
    EXPECT_EQ(weight->note, "");
    // An empty text reads as null and is no error.
    EXPECT_EQ(Deserialize<std::shared_ptr<Weight>>("", SaveProfile::Typed), nullptr);
}

TEST_F(SerializerTest, DamagedOrHostileSavesAreErrors)
{
    // Each row pairs a save with a part of its message. They run from cut off text through types
    // that are unknown, unfitting, components or abstract to wrong keys and values. The last must
    // stop at a depth limit, not recurse 100,000 levels.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"_weight":{"_value":1)", "end of input"},
        {R"({"_weight":{"$type":"Samples.Missing, Mergehold"}})", "unknown class"},
        {R"({"_weight":{"$type":"Samples.Satchel, Mergehold"}})", "Satchel does not fit"},
        {R"({"_traits":[{"Key":"a","Value":[{"$type":"Samples.TraitHolder, Mergehold"}]}]})", "is a component"},
        {R"({"_traits":[{"Key":"a","Value":[{}]}]})", "ITrait is abstract"},
        {R"({"_traits":{"$type":"List`1[[Text, Engine]], Engine","$values":[]}})", "expected List"},
        {R"({"_traits":[{"Key":"a"},{"Value":[],"Key":"a"}]})", "same key twice"},
        {R"({"_traits":[{"Value":[]}]})", "\"Key\""},
        {R"({"_weight":{"_value":"1"}})", "expected a number"},
        {R"({"_weight":{"$type":"Samples.DeadWeight, Mergehold","_mood":2.5}})", "expected a whole number"},
        {std::string(100'000, '['), "nested too deeply"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { Deserialize<std::shared_ptr<Satchel>>(text, SaveProfile::Typed); },
                    ThrowsMessage<Error>(HasSubstr(message)));
    }

    const auto ring = Make<Satchel>();
    // A satchel inside itself has no finite text, so writing it must end in an error.
    ring->inner = ring;
    EXPECT_THROW(Serialize(ring, SaveProfile::Typed), Error);
    // Breaks the circle of shared pointers, which would otherwise keep the satchel alive for good.
    ring->inner = nullptr;
}

/// What a save's whole number past its field's range reads as.
template <class T>
std::string ReadBesideAnother(const std::string& number)
{
    // The number sits beside a sound one, to show that replacing it leaves the rest of the save
    // alone. "Key" is the name by which the log messages call the save.
    const auto read = Deserialize<std::map<std::string, T>>(R"({"a":7,"b":)" + number + "}", SaveProfile::Plain, "Key");
    EXPECT_EQ(read.at("a"), 7) << "its neighbour is read as it is";
    return std::to_string(read.at("b"));
}

TEST_F(SerializerTest, ASavedWholeNumberPastItsRangeIsTheNearerEndButInContentAnError)
{
    // Each row holds the reader for a type, the number as written and the end it must land on.
    // Exponents past a double's range count as well, as in 1e400. For std::uint64_t the upper end
    // is that of the signed type, 9223372036854775807.
    const std::tuple<std::string (*)(const std::string&), std::string, std::string> kept[] = {
        {ReadBesideAnother<int>, "2147483648", "2147483647"},
        {ReadBesideAnother<int>, "-2147483649", "-2147483648"},
        {ReadBesideAnother<int>, "1e400", "2147483647"},
        {ReadBesideAnother<int>, "-1e400", "-2147483648"},
        {ReadBesideAnother<int>, "3.0e9", "2147483647"},
        {ReadBesideAnother<int>, "-1E+10", "-2147483648"},
        {ReadBesideAnother<int>, "123456789012345678901234567890", "2147483647"},
        {ReadBesideAnother<int>, "0.1e400", "2147483647"},
        {ReadBesideAnother<std::int64_t>, "9223372036854775808", "9223372036854775807"},
        {ReadBesideAnother<std::int64_t>, "-9223372036854775809", "-9223372036854775808"},
        {ReadBesideAnother<std::int64_t>, "-9.3e18", "-9223372036854775808"},
        {ReadBesideAnother<std::uint8_t>, "256", "255"},
        {ReadBesideAnother<std::uint8_t>, "-1", "0"},
        {ReadBesideAnother<std::uint32_t>, "4294967296", "4294967295"},
        {ReadBesideAnother<std::uint64_t>, "18446744073709551616", "9223372036854775807"},
    };
    for (const auto& [read, number, end] : kept) {
        EXPECT_EQ(read(number), end) << number;
        // Exactly one message for each number, with the number as it was written. Taking the
        // errors empties the log for the next row.
        EXPECT_THAT(_log.TakeErrors(),
                    ElementsAre(AllOf(HasSubstr(fmt::format(R"(The save "Key" holds {} for "b", outside )", number)),
                                      HasSubstr(fmt::format(": {} is used", end)))));
    }

    const auto weight =
        Deserialize<std::shared_ptr<DeadWeight>>(R"({"_mood":-4000000000,"_value":2.0})", SaveProfile::Typed);
    // An enum is held to the range of its underlying type, not to its named values.
    EXPECT_EQ(static_cast<int>(weight->mood), INT_MIN);
    EXPECT_EQ(weight->value, 2.0f);
    // Without a name for the save the message begins "A save holds".
    EXPECT_TRUE(_log.TakeError(R"(A save holds -4000000000 for "_mood", outside -2147483648 to 2147483647: )"
                               "-2147483648 is used"));
    EXPECT_EQ(Deserialize<std::vector<std::vector<short>>>("[[1],[2,-1e9]]", SaveProfile::Plain, "Key"),
              (std::vector<std::vector<short>>{{1}, {2, -32768}}));
    // Inside lists the place is given by indices from 0, here the second entry of the second list.
    EXPECT_TRUE(_log.TakeError(R"(for "[1][1]", outside -32768 to 32767)"));
    EXPECT_EQ(Deserialize<int>("1e10", SaveProfile::Plain, "Key"), INT_MAX);
    // A number that is the whole save has no field or index to name, so the message says "its
    // value".
    EXPECT_TRUE(_log.TakeError(R"(The save "Key" holds 1e10 for its value)"));
    // Digits and quotes in texts are no numbers, wherever they stand.
    EXPECT_EQ((Deserialize<std::map<std::string, int>>(R"({"1e400\"2":1e400,"\\":-1e999,"c":5})", SaveProfile::Plain)),
              (std::map<std::string, int>{{"1e400\"2", INT_MAX}, {"\\", INT_MIN}, {"c", 5}}));
    // Two messages for the two values out of range; the 1e400 within the first key adds none.
    EXPECT_EQ(_log.TakeErrors().size(), 2u);
    // A save made of nothing else is told of by its first few, since each is looked for through the whole text.
    std::vector<std::string> many(50, "1e400");
    EXPECT_EQ(Deserialize<std::vector<int>>(fmt::format("[{}]", fmt::join(many, ",")), SaveProfile::Plain),
              std::vector<int>(50, INT_MAX));
    // Eight numbers are told of one by one and a ninth message stands for the remaining 42.
    EXPECT_THAT(_log.TakeErrors(), AllOf(testing::SizeIs(9), testing::Contains(HasSubstr("holds more numbers"))));

    // Only a whole number is taken: what is no number, or not whole, or whole and within the range but not written
    // as a whole number, is as wrong as before.
    for (const char* wrong : {"2.5", "2147483648.5", "1e-400", "-1e-400", "1e2", R"("2147483648")", "true", "null"}) {
        EXPECT_THAT([&] { ReadBesideAnother<int>(wrong); }, ThrowsMessage<Error>(HasSubstr("saved text:1: expected")))
            << wrong;
    }
    // Floats get no nearest end: a number too large for one is an error.
    EXPECT_THAT([] { Deserialize<float>("1e400", SaveProfile::Plain); },
                ThrowsMessage<Error>(HasSubstr("expected a number, found 1e400")));
    using Numbered = std::map<int, int>;
    EXPECT_THAT([] { Deserialize<Numbered>(R"({"2147483648":1})", SaveProfile::Plain); },
                ThrowsMessage<Error>(HasSubstr("a number from")))
        << "a key, which two could share once taken at an end";

    using Named = std::map<std::string, int>;
    for (const char* number : {"2147483648", "-1e400", "3.0e9"}) {
        EXPECT_THAT([&] { ParseContent<Named>(fmt::format("{{\n\"a\": 7,\n\"b\": {}\n}}", number)); },
                    ThrowsMessage<Error>(HasSubstr(R"(content text:3: )")))
            << number;
    }
    EXPECT_THAT([] { ParseContent<int>("2147483648"); },
                ThrowsMessage<Error>(HasSubstr("content text:1: expected a number from -2147483648 to 2147483647")));
}

TEST_F(SerializerTest, ContentHasItsOwnNotation)
{
    // Colours and layers are looked up by name in these two files, so they must be there before
    // the parsing below.
    GetSystem<Assets>().Files().Add("palette.json", R"({"ink": "#0000ff"})");
    GetSystem<Assets>().Files().Add("layers.json", R"({"Enemy": 3})");

    EXPECT_EQ(ParseContent<std::vector<Mood>>(R"(["Unknown", "Calm", "Angry"])"),
              (std::vector{Mood::Unknown, Mood::Calm, Mood::Angry}));
    EXPECT_THAT([] { ParseContent<Mood>(R"("Glad")"); }, ThrowsMessage<Error>(HasSubstr("Unknown, Calm, Angry,")));
    // A named colour followed by its alpha.
    EXPECT_EQ(ParseContent<Color>(R"(["ink", 0.5])"), (Color{0, 0, 1, 0.5f}));
    // Layer 3 sets bit 8 and layer 0 sets bit 1, together 9.
    EXPECT_EQ(ParseContent<LayerMask>(R"(["Enemy", 0])").bits, 9u);
    // Three numbers are angles in degrees; a yaw of 90 turns forward to the right.
    EXPECT_TRUE(Approximately(ParseContent<Quaternion>("[0, 90, 0]") * kForward, kRight));
    // Two keys make a straight line: a quarter of the way from 0 to 4 is 1.
    EXPECT_FLOAT_EQ(ParseContent<Curve>("[[0, 0], [2, 4]]").Evaluate(0.5f), 1.0f);

    const auto satchel = ParseContent<std::shared_ptr<Satchel>>(
        R"({"_weight": 3, "_traits": {"a": {"Weight": 4, "Weight#2": {}}, "b": ["DeadWeight"]}})");
    EXPECT_EQ(satchel->weight->value, 3.0f);
    // Ends the test on a wrong size, because the next lines index into the list.
    ASSERT_EQ(satchel->traits["a"].size(), 2u);
    EXPECT_EQ(Cast<Weight>(satchel->traits["a"][0])->value, 4.0f);
    EXPECT_TRUE(Is<DeadWeight>(satchel->traits["b"].at(0)));
}

} // namespace
} // namespace engine
