#pragma once

#include "engine/reflect/Type.h"
#include "engine/serial/ObjectCodec.h"
#include "engine/serial/Reader.h"
#include "engine/serial/ValueCodecs.h"
#include "engine/serial/Writer.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace engine {

template <class T>
const Type& DescribedType();

/// The name of a type in saved text: what its codec's `SavedName` says, if it has one.
template <class T>
std::string SavedNameOf()
{
    if constexpr (requires { Codec<T>::SavedName(); })
        return Codec<T>::SavedName();
    else
        return SavedName(TypeOf<T>());
}

/// Reads a `T` from content or saved text and writes it to saved text. This general form serves whatever has a
/// `Describe`; specialise it for a type with a notation of its own.
template <class T>
struct Codec {
    static_assert(requires { &T::Describe; }, "This type needs a Describe, or a Codec that is included here");

    static void Read(const Reader& reader, T& value) { ReadValueFields(reader, DescribedType<T>(), &value); }
    static void Write(Writer& writer, const T& value) { WriteFields(writer, DescribedType<T>(), &value); }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(const Reader& reader, std::optional<T>& value)
    {
        value = reader.IsNull() ? std::nullopt : std::optional(reader.As<T>());
    }

    static void Write(Writer& writer, const std::optional<T>& value) { value ? writer.Write(*value) : writer.Null(); }
    static std::string SavedName() { return SavedNameOf<T>(); }
};

/// An object of any fitting class, written in place, or an asset by its address.
template <class T>
struct Codec<std::shared_ptr<T>> {
    using Plain = std::remove_const_t<T>;

    static void Read(const Reader& reader, std::shared_ptr<T>& value)
    {
        if constexpr (std::is_base_of_v<Object, T>)
            value = Cast<Plain>(ReadShared(reader, TypeOf<Plain>()));
        else
            value = reader.IsNull() ? nullptr : std::make_shared<Plain>(reader.As<Plain>());
    }

    static void Write(Writer& writer, const std::shared_ptr<T>& value)
    {
        if constexpr (std::is_base_of_v<Object, T>)
            WriteShared(writer, value.get(), TypeOf<Plain>());
        else
            value ? writer.Write(*value) : writer.Null();
    }

    static std::string SavedName() { return engine::SavedName(TypeOf<Plain>()); }
};

/// An object or component of the same template or scene, by its path. It does not outlast the run: saves hold null.
template <class T>
struct Codec<Ref<T>> {
    static void Read(const Reader& reader, Ref<T>& value) { value = Cast<T>(ReadReference(reader, TypeOf<T>())); }
    static void Write(Writer& writer, const Ref<T>&) { writer.Null(); }
};

/// A key and its value, as `{"Key": key, "Value": value}`; content may also write `[key, value]`.
template <class K, class V>
struct Codec<std::pair<K, V>> {
    static void Read(const Reader& reader, std::pair<K, V>& pair)
    {
        const auto [key, value] = reader.PairParts();
        key.Read(pair.first);
        if (value)
            value->Read(pair.second);
    }

    static void Write(Writer& writer, const auto& pair)
    {
        writer.BeginObject();
        writer.Member("Key", pair.first);
        writer.Member("Value", pair.second);
        writer.EndObject();
    }

    static std::string SavedName() { return SavedGenericName("Pair", {SavedNameOf<K>(), SavedNameOf<V>()}); }
};

template <class T>
concept SharedObject =
    std::is_base_of_v<Object, typename T::element_type> && std::same_as<T, std::shared_ptr<typename T::element_type>>;

template <class T>
concept MapLike = requires(T map, typename T::key_type key) {
    typename T::mapped_type;
    map.try_emplace(key);
};

template <class T>
concept ListLike = !MapLike<T> && !std::same_as<T, std::string> &&
                   requires(T list, typename T::value_type element) { list.insert(list.end(), std::move(element)); };

template <class Element>
struct ListWriter {
    static void Write(Writer& writer, const auto& list)
    {
        writer.BeginList(&SavedName);
        for (const auto& element : list)
            Codec<Element>::Write(writer, element);
        writer.EndList();
    }

    static std::string SavedName() { return SavedGenericName("List", {SavedNameOf<Element>()}); }
};

/// Vectors and sets. Content may write a list of objects as `{"ClassName": fields}`, which overrides can reach into.
template <ListLike List>
struct Codec<List> : ListWriter<typename List::value_type> {
    using Element = typename List::value_type;

    static void Read(const Reader& reader, List& list)
    {
        list.clear();
        if constexpr (SharedObject<Element>) {
            using Class = typename Element::element_type;
            if (reader.IsContent() && reader.IsObject()) {
                for (const Reader& member : reader.Members())
                    list.insert(list.end(), Cast<Class>(ReadSharedByClassName(member, TypeOf<Class>())));
                return;
            }
        }
        for (const Reader& element : reader.ListElements(&Codec::SavedName))
            list.insert(list.end(), element.As<Element>());
    }
};

template <class T, std::size_t Size>
struct Codec<std::array<T, Size>> : ListWriter<T> {
    static void Read(const Reader& reader, std::array<T, Size>& array)
    {
        const std::vector<Reader> elements = reader.ListElements(&Codec::SavedName);
        if (elements.size() != Size)
            reader.FailExpecting("a list of " + std::to_string(Size));
        for (std::size_t i = 0; i < Size; ++i)
            elements[i].Read(array[i]);
    }
};

/// Saves a map as a list of key and value pairs, whatever its keys: `type.Saved<DictionaryConverter<K, V>>(...)`.
/// Content may write it as a list of pairs or as an object.
template <class K, class V>
struct DictionaryConverter : ListWriter<std::pair<K, V>> {
    template <MapLike Map>
    static void Read(const Reader& reader, Map& map)
    {
        map.clear();
        if (reader.IsContent() && reader.IsObject()) {
            ReadEntries(reader.Members(), map);
            return;
        }
        for (const Reader& pair : reader.ListElements(&DictionaryConverter::SavedName)) {
            const auto [key, value] = pair.PairParts();
            V& slot = AddKey(key, map);
            if (value)
                value->Read(slot);
        }
    }

    static void ReadEntries(const std::vector<Reader>& entries, auto& map)
    {
        for (const Reader& entry : entries)
            entry.Read(AddKey(entry.Key(), map));
    }

private:
    static V& AddKey(const Reader& key, auto& map)
    {
        const auto [entry, isNew] = map.try_emplace(key.As<K>());
        if (!isNew)
            key.Fail("a map holds the same key twice");
        return entry->second;
    }
};

/// Maps. Those keyed by texts or numbers are saved as objects, the others as lists of pairs.
template <MapLike Map>
struct Codec<Map> {
    using Key = typename Map::key_type;
    using Pairs = DictionaryConverter<Key, typename Map::mapped_type>;

    static constexpr bool kHasSimpleKeys = std::same_as<Key, std::string> || std::integral<Key> || std::is_enum_v<Key>;

    static void Read(const Reader& reader, Map& map)
    {
        if (kHasSimpleKeys && !reader.IsContent()) {
            map.clear();
            Pairs::ReadEntries(reader.MapEntries(&SavedName), map);
        } else {
            Pairs::Read(reader, map);
        }
    }

    static void Write(Writer& writer, const Map& map)
    {
        if constexpr (kHasSimpleKeys) {
            writer.BeginObject(SavedName());
            for (const auto& [key, value] : map) {
                if constexpr (std::same_as<Key, std::string>)
                    writer.Member(key, value);
                else
                    writer.Member(std::to_string(static_cast<std::int64_t>(key)), value);
            }
            writer.EndObject();
        } else {
            Pairs::Write(writer, map);
        }
    }

    static std::string SavedName()
    {
        return SavedGenericName("Map", {SavedNameOf<Key>(), SavedNameOf<typename Map::mapped_type>()});
    }
};

} // namespace engine
