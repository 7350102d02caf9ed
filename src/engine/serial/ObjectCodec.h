#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Object;
class Reader;
class Type;
class Writer;

/// "Implementations.Items.Item, Mergehold".
std::string SavedName(const Type& type);
/// "List`1[[Text, Engine]], Engine".
std::string SavedGenericName(std::string_view name, std::initializer_list<std::string> arguments);

/// A key without the "#2" that lets it be used twice.
std::string_view WithoutOrdinal(std::string_view key);

/// The registered class that a text names, which must be a `declared`.
const Type& ReadClassName(const Reader& name, const Type& declared);

/// A new plain object or asset; the error for a class that cannot be one points to `place`.
std::shared_ptr<Object> CreateShared(const Type& type, const Reader& place);

/// Fills an object's fields from the members of a value, passing over the one called `skipped`.
void ReadFields(const Reader& reader, Object& object, std::string_view skipped = {});
/// The same for a struct, or an object held by value, of exactly the given type.
void ReadValueFields(const Reader& reader, const Type& type, void* whole);
void WriteFields(Writer& writer, const Type& type, const void* whole, bool differsFromDeclared = false);

/// Null, a new object of a class that is a `declared`, or the asset at an address.
std::shared_ptr<Object> ReadShared(const Reader& reader, const Type& declared);
/// The same for a member whose name is that of the class.
std::shared_ptr<Object> ReadSharedByClassName(const Reader& member, const Type& declared);
void WriteShared(Writer& writer, const Object* object, const Type& declared);

Object* ReadReference(const Reader& reader, const Type& declared);

} // namespace engine
