/*
 * Writes C++ source for new attribute and handler classes. Each generator settles the names and
 * the header to include, Attribute or Handler turns them into the text of a ClassFiles, and Write
 * puts that into a .h and a .cpp named after the class. AttributeGenerator and HandleCodeGenerator
 * start from reflected types and search the source root for their headers, while
 * SimpleAttributeGenerator works from names alone. Failures are thrown, and whatever was written
 * before one stays on disk.
 */
#include "devtools/generators/Generators.h"

#include "attributes/bag/IAttribute.h"
#include "devtools/generators/IndentedStringBuilder.h"

#include <fstream>

namespace game {
namespace {

namespace fs = std::filesystem;

constexpr char kDefaultNamespace[] = "game";
constexpr char kValueAttributesHeader[] = "attributes/values/ValueAttributes.h";

/// What goes into the two files of a class.
struct ClassFiles {
    std::string name;
    std::string namespaceName;
    // A set, so that a header given twice is included once and the includes come out sorted.
    std::set<std::string> includes;
    std::string declaration;
    std::string definitions;
};

void WriteFile(const fs::path& path, const std::string& text)
{
    // Binary mode keeps the line ends as they are in the text, on Windows too.
    std::ofstream file(path, std::ios::binary);
    // The flush brings a failed write to light here, where it can still be thrown; the destructor
    // would swallow it. A file that did not open fails the same test.
    if (!(file << text << std::flush))
        throw Error("Cannot write {}", path.string());
}

// There are three cases. "game" wraps the code as it is, an empty name leaves it in the global
// namespace, and another name, such as "mods", wraps it in that namespace. The last two add a
// using directive, without which the game's own types would not be found by their short names.
std::string InNamespace(const std::string& name, const std::string& code)
{
    if (name == kDefaultNamespace)
        return fmt::format("namespace game {{\n\n{}\n}} // namespace game\n", code);
    const std::string body = "using namespace game;\n\n" + code;
    return name.empty() ? body : fmt::format("namespace {0} {{\n\n{1}\n}} // namespace {0}\n", name, body);
}

void Write(const ClassFiles& files, const fs::path& directory)
{
    IndentedStringBuilder header;
    header.AppendLine("#pragma once");
    header.AppendLine();
    for (const std::string& include : files.includes)
        header.AppendLine(fmt::format("#include \"{}\"", include));
    header.AppendLine();
    WriteFile(directory / (files.name + ".h"), header.ToString() + InNamespace(files.namespaceName, files.declaration));

    // An attribute has no definitions, so its source holds little more than the include and this
    // registration.
    const std::string code = fmt::format("REGISTER_TYPES({});\n{}", files.name, files.definitions);
    WriteFile(directory / (files.name + ".cpp"),
              fmt::format("#include \"{}.h\"\n\n{}", files.name, InNamespace(files.namespaceName, code)));
}

/// The header that defines the class, as it is included.
std::string HeaderOf(const Type& type, const fs::path& sourceRoot)
{
    // The space and colon keep other lines from matching: for Unit, "class Unit :" passes over
    // "class Unit;" and "class UnitView :".
    const std::string definition = fmt::format("class {} :", type.Name());
    for (const fs::path path : fs::recursive_directory_iterator(sourceRoot)) {
        if (path.extension() != ".h")
            continue;
        std::ifstream file(path);
        for (std::string line; std::getline(file, line);) {
            // The definition has to start its line and have the colon on it, so an indented class,
            // or one marked final, is not found. With the root "src", a match in
            // "src/battle/units/Unit.h" gives "battle/units/Unit.h", with forward slashes on every
            // platform.
            if (line.starts_with(definition))
                return path.lexically_relative(sourceRoot).generic_string();
        }
    }
    throw Error("No header under {} defines {}", sourceRoot.string(), type.Name());
}

// Copied as its own class, and equal to, and hashed as, its own class and those below it, whatever the base does.
constexpr char kAttributeDeclaration[] = R"(class {name} : public {base} {{
public:
    std::shared_ptr<IAttribute> CopyInstance() const override {{ return CopyAs<{name}>(); }}

protected:
    const Type* IdentityClass() const override {{ return &TypeOf<{name}>(); }}
}};
)";

/// A base that is no attribute gives a class with nothing of its own.
ClassFiles Attribute(const std::string& name, const std::string& base, std::string baseHeader,
                     std::string namespaceName, bool isAttribute = true)
{
    const std::string declaration =
        isAttribute ? fmt::format(kAttributeDeclaration, fmt::arg("name", name), fmt::arg("base", base))
                    : fmt::format("class {} : public {} {{}};\n", name, base);
    return {.name = name,
            .namespaceName = std::move(namespaceName),
            .includes = {std::move(baseHeader)},
            .declaration = declaration};
}

// Doubled braces come out as single ones, and the single ones are filled in by name. The generated
// Initialize looks the attribute up only when none is held, so a handler that is disabled and
// enabled again subscribes to the same one. It is a template so that a subclass can ask for a
// narrower attribute class.
constexpr char kHandlerDeclaration[] = R"(class {handler} : public AttributeHandler {{
public:
    static void Describe(TypeBuilder<{handler}>& type);

protected:
    template <std::derived_from<{attribute}> TAttribute>
    void Initialize()
    {{
        if (!{field})
            {field} = _attributable->GetAttribute<TAttribute>(_tag);
        if ({field})
            {field}->{event}.Subscribe(this, &{handler}::OnValueChangedHandler);
    }}

    void OnEnable() override;
    void OnDisable() override;
    virtual void OnValueChangedHandler({parameter} value);

    Tag _tag;
    Ref<{attribute}> {field};
}};
)";

// The text begins with a line break, which leaves a blank line after the registration that Write
// puts before it.
constexpr char kHandlerDefinitions[] = R"(
void {handler}::Describe(TypeBuilder<{handler}>& type)
{{
    type.Field("_tag", &{handler}::_tag);
}}

void {handler}::OnEnable()
{{
    AttributeHandler::OnEnable();
    Initialize<{attribute}>();
}}

void {handler}::OnDisable()
{{
    AttributeHandler::OnDisable();
    if ({field})
        {field}->{event}.Unsubscribe(this, &{handler}::OnValueChangedHandler);
}}

void {handler}::OnValueChangedHandler({parameter} value)
{{
    // Answer the new value here.
}}
)";

/// Without a value type the handler follows the attribute's plain change event.
ClassFiles Handler(const std::string& attribute, std::string attributeHeader, const std::string& valueType,
                   std::string namespaceName)
{
    const std::string name = attribute + "Handler";
    std::string field = "_" + attribute;
    // The whole name is lowered, so HealthAttribute gives "_healthattribute". The unsigned
    // parameter matters because tolower is undefined for negative values other than EOF.
    std::ranges::transform(field, field.begin(), [](unsigned char letter) { return std::tolower(letter); });

    // The event and the parameter are chosen by the same test because they have to agree:
    // OnChanged goes with IAttribute&, and OnValueChanged with the value type. The pattern arrives
    // as an argument, so fmt has to check it at run time.
    const auto fill = [&](std::string_view pattern) {
        return fmt::format(fmt::runtime(pattern), fmt::arg("handler", name), fmt::arg("attribute", attribute),
                           fmt::arg("field", field),
                           fmt::arg("event", valueType.empty() ? "OnChanged" : "OnValueChanged"),
                           fmt::arg("parameter", valueType.empty() ? "IAttribute&" : valueType));
    };
    return {.name = name,
            .namespaceName = std::move(namespaceName),
            .includes = {std::move(attributeHeader), "attributes/handlers/AttributeHandler.h"},
            .declaration = fill(kHandlerDeclaration),
            .definitions = fill(kHandlerDefinitions)};
}

// Runs before anything touches the disk, so a null type or an empty directory leaves no folder or
// file behind.
void CheckArguments(const Type* type, std::string_view typeArgument, const fs::path& outputDirectory)
{
    if (!type)
        throw Error("Value cannot be null. ({})", typeArgument);
    if (outputDirectory.empty())
        throw Error("Output directory cannot be null or empty. (outputDirectory)");
}

} // namespace

void AttributeGenerator::Generate(const Type* baseClassType, const fs::path& outputDirectory,
                                  const std::string& newClassName, const std::string& namespaceName) const
{
    CheckArguments(baseClassType, "baseClassType", outputDirectory);
    if (newClassName.empty())
        throw Error("New class name cannot be null or empty. (newClassName)");
    // The directory is made before the base's header is looked for, so it exists even when that
    // search throws.
    fs::create_directories(outputDirectory);
    Write(Attribute(newClassName, baseClassType->Name(), HeaderOf(*baseClassType, _sourceRoot), namespaceName,
                    baseClassType->IsA(TypeOf<IAttribute>())),
          outputDirectory);
}

void HandleCodeGenerator::GenerateAttributeHandler(const Type* attributeType, const fs::path& outputDirectory,
                                                   const std::string& namespaceName) const
{
    CheckArguments(attributeType, "attributeType", outputDirectory);
    const std::string& name = attributeType->Name();
    // A described "_value" field marks an attribute that carries a value. HealthAttribute would
    // then give "HealthAttribute::ValueType", a name that the class has to offer for the handler
    // to compile.
    const std::string valueType = attributeType->FindField("_value") ? name + "::ValueType" : "";
    Write(Handler(name, HeaderOf(*attributeType, _sourceRoot), valueType, namespaceName), outputDirectory);
}

void SimpleAttributeGenerator::Generate(const fs::path& outputDirectory, const std::string& attributeClassName,
                                        const std::string& baseAttributeClassName, bool generateHandler,
                                        const std::string& handlerValueTypeName)
{
    // The attribute goes first because that step creates the directory, which the handler's step
    // relies on.
    GenerateAttrubute(outputDirectory, attributeClassName, baseAttributeClassName);
    if (generateHandler)
        GenerateAttributeHandler(outputDirectory, attributeClassName, handlerValueTypeName);
}

void SimpleAttributeGenerator::GenerateAttrubute(const fs::path& outputDirectory, const std::string& attributeClassName,
                                                 const std::string& baseAttributeClassName)
{
    fs::create_directories(outputDirectory);
    // The base is taken to be an attribute that this one header brings in, since there is no
    // reflected type to ask.
    Write(Attribute(attributeClassName, baseAttributeClassName, kValueAttributesHeader, kDefaultNamespace),
          outputDirectory);
}

void SimpleAttributeGenerator::GenerateAttributeHandler(const fs::path& outputDirectory,
                                                        const std::string& attributeClassName,
                                                        const std::string& handlerValueTypeName)
{
    // The include is a bare file name, so the handler expects the attribute's header beside it.
    Write(Handler(attributeClassName, attributeClassName + ".h", handlerValueTypeName, kDefaultNamespace),
          outputDirectory);
}

} // namespace game
