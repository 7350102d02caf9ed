/*
 * Turns objects and structs into text and back by walking the fields their `Type` describes.
 * Reading first settles the class, from a name, a key or the declared type, then creates the
 * object, fills its fields and runs its after-load step. Content and saves take different paths:
 * content has shorthands and is checked strictly, while saves pass over fields they don't know.
 * Writing mirrors the saved path, so what `WriteShared` emits must stay readable by `ReadSaved`.
 */
#include "engine/serial/ObjectCodec.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"
#include "engine/serial/Reader.h"
#include "engine/serial/Writer.h"

#include <fmt/ranges.h>

namespace engine {
namespace {

constexpr std::string_view kModuleSuffix = ", Mergehold";
constexpr std::string_view kTypeKey = "type";

[[noreturn]] void FailUnknownField(const Reader& member, const Type& type)
{
    // Lists only the fields that content may set, so the message never suggests one that is merely
    // saved.
    std::vector<std::string_view> known;
    for (const Field& field : type.Fields()) {
        if (field.isContent)
            known.push_back(field.name);
    }
    member.Fail(
        fmt::format("unknown field \"{}\" of {}, which has [{}]", member.Name(), type.Name(), fmt::join(known, ", ")));
}

// Fields that the text doesn't mention keep the value the object already has. A member must be
// open to the kind of text being read: in content a saved-only field counts as unknown and fails,
// in a save a content-only field is passed over.
void ReadMembers(const Reader& reader, const Type& type, void* whole, std::string_view skipped)
{
    for (const Reader& member : reader.Members()) {
        if (!skipped.empty() && member.Name() == skipped)
            continue;
        const Field* field = type.FindField(member.Name());
        if (field && (reader.IsContent() ? field->isContent : field->isSaved))
            field->read(member, field->AddressIn(type, whole));
        else if (reader.IsContent())
            FailUnknownField(member, type);
    }
}

// Shorthand applies only to content that isn't an object. The after-load step comes last on both
// paths, when every field given has its value.
void ReadBody(const Reader& reader, const Type& type, void* whole, std::string_view skipped)
{
    if (reader.IsContent() && !reader.IsObject() && type.HasShorthand())
        type.ReadShorthand(reader, whole);
    else
        ReadMembers(reader, type, whole, skipped);
    type.RunAfterLoad(whole);
}

std::shared_ptr<Object> CreateAndRead(const Type& type, const Reader& body, std::string_view skipped = {})
{
    std::shared_ptr<Object> object = CreateShared(type, body);
    ReadFields(body, *object, skipped);
    return object;
}

// A text is an address only where an asset is declared, which is also the only case where
// `WriteShared` writes one. A save without a type name holds exactly the declared class.
std::shared_ptr<Object> ReadSaved(const Reader& reader, const Type& declared)
{
    if (reader.IsText() && declared.IsA(TypeOf<Asset>()))
        return GetSystem<Assets>().Load(reader, declared);
    const std::optional<Reader> name = reader.SavedTypeName();
    return CreateAndRead(name ? ReadClassName(*name, declared) : declared, reader);
}

/// A text stands for an asset's address, a class without fields, or the declared class's shorthand.
std::shared_ptr<Object> ReadContentText(const Reader& text, const Type& declared)
{
    Assets& assets = GetSystem<Assets>();
    if (declared.IsA(TypeOf<Asset>()))
        return assets.Load(text, declared);
    const Type* named = Type::Find(text.AsText());
    // The order decides what an ambiguous text means: a fitting class name wins over the
    // shorthand, and the shorthand over an address. So a declared class with a shorthand never
    // takes an address here.
    if (!(named && named->IsA(declared))) {
        if (declared.CanCreate() && declared.HasShorthand())
            return CreateAndRead(declared, text);
        if (text.AsText().find_first_of("/#") != std::string::npos || assets.Files().Contains(text.AsText()))
            return assets.Load(text, declared);
    }
    // Raises the error for a text that names no fitting class. There are no fields to read, so the
    // after-load step that `ReadBody` would run is run directly.
    std::shared_ptr<Object> object = CreateShared(ReadClassName(text, declared), text);
    object->GetType().RunAfterLoad(dynamic_cast<void*>(object.get()));
    return object;
}

bool HasSavedFields(const Type& type)
{
    return std::ranges::any_of(type.Fields(), &Field::isSaved);
}

} // namespace

std::string SavedName(const Type& type)
{
    return type.FullName() + std::string(kModuleSuffix);
}

std::string SavedGenericName(std::string_view name, std::initializer_list<std::string> arguments)
{
    // Each argument gets brackets of its own: "Pair" with A and B gives "Pair`2[[A],[B]], Engine".
    return fmt::format("{}`{}[[{}]], Engine", name, arguments.size(), fmt::join(arguments, "],["));
}

std::string_view WithoutOrdinal(std::string_view key)
{
    const std::size_t mark = key.find_last_not_of("0123456789");
    // Needs a '#' followed by at least one digit, and nothing after: "Arrow#2" gives "Arrow",
    // while "Arrow#", "Arrow2" and "22" stay whole.
    return mark != std::string_view::npos && mark + 1 < key.size() && key[mark] == '#' ? key.substr(0, mark) : key;
}

const Type& ReadClassName(const Reader& name, const Type& declared)
{
    std::string_view text = WithoutOrdinal(name.AsText());
    // Saved names carry the suffix and content names needn't; both are looked up without it.
    if (text.ends_with(kModuleSuffix))
        text.remove_suffix(kModuleSuffix.size());
    const Type* type = Type::Find(text);
    if (!type)
        name.Fail(fmt::format("unknown class \"{}\"", text));
    if (!type->IsA(declared))
        name.Fail(fmt::format("{} does not fit where {} is expected", type->Name(), declared.Name()));
    return *type;
}

std::shared_ptr<Object> CreateShared(const Type& type, const Reader& place)
{
    // Tested before `CanCreate`, so that a component gets the more helpful message.
    if (type.IsA(TypeOf<Component>()))
        place.Fail(fmt::format("{} is a component, which only a scene object can hold", type.Name()));
    if (!type.CanCreate())
        place.Fail(fmt::format("{} is abstract or not registered: name a class that can be made", type.Name()));
    return type.Create();
}

void ReadFields(const Reader& reader, Object& object, std::string_view skipped)
{
    // The cast to void* gives the start of the most derived object, which matches the type that
    // `GetType` returns; field addresses are worked out from that pair.
    ReadBody(reader, object.GetType(), dynamic_cast<void*>(&object), skipped);
}

void ReadValueFields(const Reader& reader, const Type& type, void* whole)
{
    // A value lies in storage of a fixed type, so even a derived class is refused here, unlike in
    // `ReadClassName`. A missing name is accepted.
    if (const std::optional<Reader> name = reader.SavedTypeName(); name && name->AsText() != SavedName(type))
        name->FailExpecting(SavedName(type));
    ReadBody(reader, type, whole, {});
}

void WriteFields(Writer& writer, const Type& type, const void* whole, bool differsFromDeclared)
{
    writer.BeginObject(SavedName(type), differsFromDeclared);
    // A class's own fields come before those it inherits.
    std::span<const Field> rest = type.Fields();
    while (!rest.empty()) {
        // Relies on inherited fields coming first and on each owner's fields standing together.
        // With x and y of a base and z of the class itself, the first round writes z, the second x
        // and y.
        const auto firstOwn = std::ranges::find(rest, rest.back().owner, &Field::owner);
        for (const Field& field : std::span(firstOwn, rest.end())) {
            if (field.isSaved) {
                writer.Key(field.name);
                field.write(writer, field.AddressIn(type, const_cast<void*>(whole)));
            }
        }
        rest = {rest.begin(), firstOwn};
    }
    writer.EndObject();
}

std::shared_ptr<Object> ReadShared(const Reader& reader, const Type& declared)
{
    if (reader.IsNull())
        return nullptr;
    if (!reader.IsContent())
        return ReadSaved(reader, declared);
    if (reader.IsText())
        return ReadContentText(reader, declared);
    // A class with a field of its own called "type" keeps that key for the field, so its content
    // can't name another class this way. Otherwise the key is skipped when filling, or it would
    // fail as an unknown field.
    if (const std::optional<Reader> name = declared.FindField(kTypeKey) ? std::nullopt : reader.Find(kTypeKey))
        return CreateAndRead(ReadClassName(*name, declared), reader, kTypeKey);
    return CreateAndRead(declared, reader);
}

std::shared_ptr<Object> ReadSharedByClassName(const Reader& member, const Type& declared)
{
    // The key may carry an ordinal, so "Arrow" and "Arrow#2" make two objects of one class.
    const Type& type = ReadClassName(member.Key(), declared);
    if (member.IsText() && type.IsA(TypeOf<Asset>()))
        return GetSystem<Assets>().Load(member, type);
    return CreateAndRead(type, member);
}

void WriteShared(Writer& writer, const Object* object, const Type& declared)
{
    if (!object) {
        writer.Null();
        return;
    }
    const Type& type = object->GetType();
    const Asset* asset = Cast<Asset>(object);
    // An address alone would lose the state of an asset with saved fields, so such an asset is
    // written out in full, as is one without an address.
    if (asset && !asset->Address().empty() && declared.IsA(TypeOf<Asset>()) && !HasSavedFields(type))
        writer.Text(asset->Address());
    else
        WriteFields(writer, type, dynamic_cast<const void*>(object), type != declared);
}

Object* ReadReference(const Reader& reader, const Type& declared)
{
    if (reader.IsNull())
        return nullptr;
    const ReferenceResolver* references = reader.Context().references;
    // Assets are never looked up among the references. For other classes the resolver answers if
    // the context has one, and its result is never null.
    if (references && !declared.IsA(TypeOf<Asset>()))
        return &references->Resolve(reader, declared);
    return GetSystem<Assets>().Load(reader, declared).get();
}

} // namespace engine
