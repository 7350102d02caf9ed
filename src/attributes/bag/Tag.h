#pragma once

#include "engine/reflect/Type.h"

#include <concepts>

namespace engine {
template <class T>
struct Codec;
}

namespace game {

/// Names a group of attributes in a bag. A tag holds nothing: its class is all there is to it.
struct ITag {};

struct StaticsTag : ITag {};         // what a thing is; never changes
struct DynamicsTag : ITag {};        // quantities of plain bags: amounts, the values of one hit
struct CharacteristicsTag : ITag {}; // stats, recomputed by operations
struct EquipmentsTag : ITag {};      // equipment slots
struct EffectsTag : ITag {};         // commands and states that handlers react to
struct ParametersTag : ITag {};      // what an instance is given when it is made
struct VariablesTag : ITag {};       // state that changes during play
struct StatusesTag : ITag {};        // status effects of units, cards and hits

/// The class of `T`, resolved while the program starts, so that the bag's lookups read it without asking each time
/// whether it is known yet. Nothing may read it before `main`.
template <class T>
inline const Type& kClassOf = TypeOf<T>();

/// Any one of the tags as a small value, for fields and arguments: `Tag tag = EffectsTag();`.
class Tag {
public:
    Tag() = default;

    template <std::derived_from<ITag> TTag>
    Tag(TTag) : _type(&TypeOf<TTag>())
    {}

    /// The same for the bag's lookups, by `kClassOf`.
    template <std::derived_from<ITag> TTag>
    static Tag Of()
    {
        Tag tag;
        tag._type = &kClassOf<TTag>;
        return tag;
    }

    template <std::derived_from<ITag> TTag>
    bool Is() const
    {
        return *this == TTag();
    }

    explicit operator bool() const { return _type != nullptr; }
    bool operator==(const Tag&) const = default;

    /// An error for a tag that was never set.
    const Type& GetType() const;

private:
    friend struct engine::Codec<Tag>;

    const Type* _type = nullptr;
};

} // namespace game

/// Content writes the class name; saves hold an object with nothing but its type.
template <>
struct engine::Codec<game::Tag> {
    static void Read(const Reader& reader, game::Tag& tag);
    static void Write(Writer& writer, const game::Tag& tag);
    static std::string SavedName();
};
