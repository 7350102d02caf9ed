/*
 * Runs the code generators into temporary folders and compares their output, file by file, with
 * samples that are compiled into this program. The same samples are then used as ordinary classes:
 * a handler is built into an object and listens to its attribute, and an attribute is copied,
 * compared and hashed. A sample changed by hand, or a generator changed without its samples,
 * breaks the comparison.
 */
#include "devtools/generators/Generators.h"
#include "attributes/bag/Attributable.h"
#include "devtools/generated/CloakAttribute.h"
#include "devtools/generated/CourageAttributeHandler.h"
#include "devtools/generators/TestTypes.h"
#include "engine/serial/Serializer.h"
#include "support/game/GameTest.h"

#include <fstream>

namespace game {
namespace {

namespace fs = std::filesystem;

const fs::path kSources = fs::path(MERGEHOLD_SOURCE_DIR) / "src";
const fs::path kGenerated = fs::path(MERGEHOLD_SOURCE_DIR) / "tests/devtools/generated";

std::map<std::string, std::string> FilesIn(const fs::path& folder)
{
    // Whole contents keyed by bare file name, so comparing two folders reveals a file too many, a
    // file too few and any differing character.
    std::map<std::string, std::string> files;
    for (const fs::path path : fs::directory_iterator(folder)) {
        std::ifstream file(path);
        files[path.filename()] = {std::istreambuf_iterator(file), {}};
    }
    return files;
}

// Records what the generated handler passes on, by overriding the method that is left for its
// users to fill.
class CourageMeter : public CourageAttributeHandler {
public:
    std::vector<float> readings;

private:
    void OnValueChangedHandler(float value) override { readings.push_back(value); }
};

REGISTER_TYPES(CourageMeter);

class Generators : public GameTest {};

// The folder "generated" is compiled into these tests, so this shows that what the generators write compiles.
TEST_F(Generators, WriteExactlyTheCompiledSamples)
{
    const TemporaryFolder folder;
    // Neither level of this folder exists yet, so the first generator has to create them. The
    // handler generator refuses an absent folder and therefore runs after the others.
    const fs::path output = folder.Path() / "new/folder";

    SimpleAttributeGenerator::Generate(output, "CourageAttribute", "FloatAttribute", true, "float");
    AttributeGenerator(kSources).Generate(Type::Find("DamageAttribute"), output, "FrostDamageAttribute", "game");
    AttributeGenerator(kSources).Generate(Type::Find("GarmentAttribute"), output, "CloakAttribute", "game");
    HandleCodeGenerator(kSources).GenerateAttributeHandler(Type::Find("NameAttribute"), output, "sample");
    HandleCodeGenerator(kSources).GenerateAttributeHandler(Type::Find("SuicideAttribute"), output, "game");

    EXPECT_EQ(FilesIn(output), FilesIn(kGenerated));
}

TEST_F(Generators, AGeneratedHandlerFollowsItsAttributeWhileEnabled)
{
    const Ref<GameObject> object = Build(R"({"components": {
        "Unit": {"_attributes": {"VariablesTag": {"CourageAttribute": 1}}},
        "CourageMeter": {"_attributable": ".", "_tag": "VariablesTag"}}})");
    const Ref<CourageMeter> meter = object->GetComponent<CourageMeter>();
    const auto courage = object->GetComponent<IAttributable>()->GetAttribute<VariablesTag, CourageAttribute>();

    courage->SetValue(2);
    meter->SetEnabled(false);
    courage->SetValue(3);

    // Only the 2 arrives: the starting value 1 is not reported, and the 3 is set after the handler
    // was disabled.
    EXPECT_THAT(meter->readings, ::testing::ElementsAre(2));
    // The attribute itself goes on changing without its listener, and a copy takes the current
    // value along.
    EXPECT_EQ(CopyOf(*courage)->Value(), 3);
}

// A slot's base is copied as a bare slot and equals only itself: a cloak would not survive being copied.
TEST_F(Generators, AGeneratedAttributeIsCopiedComparedAndHashedAsItsOwnClass)
{
    const auto cloak = Make<CloakAttribute>();
    cloak->SetValue("Red Cloak");
    const std::shared_ptr<IAttribute> copy = cloak->CopyInstance();

    ASSERT_TRUE(Is<CloakAttribute>(copy));
    EXPECT_EQ(Cast<CloakAttribute>(copy)->Value(), "Red Cloak");
    EXPECT_TRUE(cloak->Equals(*copy));
    EXPECT_FALSE(cloak->Equals(*Make<GarmentAttribute>()));
    EXPECT_EQ(cloak->GetHashCode(), copy->GetHashCode());
    // The hash comes from the class name alone; the value "Red Cloak" has no part in it.
    EXPECT_EQ(cloak->GetHashCode(), std::hash<std::string>()("CloakAttribute"));
}

TEST_F(Generators, RefuseMissingArgumentsAndFolders)
{
    const TemporaryFolder folder;
    const Type* base = Type::Find("DamageAttribute");
    const AttributeGenerator attributes(kSources);

    EXPECT_THROW(attributes.Generate(nullptr, folder.Path(), "A", ""), Error);
    EXPECT_THROW(attributes.Generate(base, "", "A", ""), Error);
    EXPECT_THROW(attributes.Generate(base, folder.Path(), "", ""), Error);
    EXPECT_THROW(HandleCodeGenerator(kSources).GenerateAttributeHandler(base, folder.Path() / "absent", ""), Error);
    // Refused calls leave nothing behind, even those that were given a real folder.
    EXPECT_TRUE(fs::is_empty(folder.Path()));
}

TEST_F(Generators, TheTestAssetLoadsItsNestedShapes)
{
    // The two dictionaries only have to parse; the values are checked in the nested attribute,
    // whose class is chosen by its "type" entry.
    const auto asset = ParseContent<std::shared_ptr<Experimental::Test>>(R"({
        "_intListDict": [["Experimental.TestAttribute", [1, 2]]],
        "_attributesDictLists": {"StaticsTag": [["Experimental.TestAttribute"], []]},
        "aBCAttribute": {"test_value": "deep", "attributeValue": {"type": "Experimental.TestAttribute", "_value": true}}})");

    EXPECT_EQ(asset->aBCAttribute->test_value, "deep");
    EXPECT_TRUE(Cast<BoolAttribute>(asset->aBCAttribute->attributeValue)->Value());
}

} // namespace
} // namespace game
