#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Texture;

/// The name of a shader value, hashed: keep one as a `constexpr` constant, or pass the text itself.
class PropertyId {
public:
    constexpr PropertyId(std::string_view name)
    {
        for (const char letter : name)
            _hash = (_hash ^ static_cast<unsigned char>(letter)) * 0x100000001b3;
    }
    constexpr PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
    PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

    constexpr std::uint64_t Hash() const { return _hash; }
    constexpr auto operator<=>(const PropertyId&) const = default;

private:
    std::uint64_t _hash = 0xcbf29ce484222325;
};

/// These four travel with each mesh drawn, so renderers that differ only in them still share a draw call.
inline constexpr PropertyId kBaseColor = "_BaseColor";
inline constexpr PropertyId kGlowColor = "_GlowColor";
inline constexpr PropertyId kWhiteness = "_Whiteness";
inline constexpr PropertyId kPivot = "_Pivot";

inline constexpr PropertyId kMainTexture = "_MainTex";

/// Named shader values: those of a material, a renderer's overrides of them, or the global ones.
class PropertyBlock {
public:
    struct Property {
        PropertyId id;
        Vector4 value;
        std::shared_ptr<Texture> texture;
    };

    PropertyBlock() = default;
    PropertyBlock(const PropertyBlock&) = default;
    PropertyBlock(PropertyBlock&&) = default;
    PropertyBlock& operator=(PropertyBlock&&) = default;
    PropertyBlock& operator=(const PropertyBlock& other);

    void SetFloat(PropertyId id, float value);
    void SetVector(PropertyId id, const Vector4& value);
    void SetColor(PropertyId id, const Color& value);
    void SetTexture(PropertyId id, std::shared_ptr<Texture> texture);

    /// An absent value reads as zero, an absent colour as white.
    float GetFloat(PropertyId id) const;
    Vector4 GetVector(PropertyId id) const;
    Color GetColor(PropertyId id) const;
    std::shared_ptr<Texture> GetTexture(PropertyId id) const;

    const Property* Find(PropertyId id) const;
    const std::vector<Property>& Properties() const { return _properties; }

private:
    Property& FindOrAdd(PropertyId id);
    /// Apart from the search, which is then small enough to be inlined.
    [[gnu::noinline]] Property& Add(PropertyId id);

    std::vector<Property> _properties;
};

} // namespace engine
