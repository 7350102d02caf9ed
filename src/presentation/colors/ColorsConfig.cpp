/*
 * Stores enemy colour schemes by key and makes the config that holds them available for injection.
 * Scheme is the lookup that stops on an unknown key, while Colors exposes the whole map.
 */
#include "presentation/colors/ColorsConfig.h"

#include "presentation/colors/ColorAttributes.h"

namespace game {

// The two attribute types have no source file of their own among these colours, so they are
// registered here with the config.
REGISTER_TYPES(ColorsConfig, ColorsConfigInstaller, ColorChannelAttribute, ColorKeyAttribute);

void ColorData::Describe(TypeBuilder<ColorData>& type)
{
    type.Field("_trailColor", &ColorData::_trailColor)
        .Field("_hitBaseColor", &ColorData::_hitBaseColor)
        .Field("_hitGlowColor", &ColorData::_hitGlowColor)
        .Field("_hitCubemapColor", &ColorData::_hitCubemapColor)
        .Field("_deathCloud", &ColorData::_deathCloud)
        .Field("_deathDecal", &ColorData::_deathDecal)
        .Field("_deathSpark", &ColorData::_deathSpark)
        .Field("_deathFleshParticle", &ColorData::_deathFleshParticle)
        .Field("_deathFleshBase", &ColorData::_deathFleshBase)
        .Field("_deathFleshGlow", &ColorData::_deathFleshGlow)
        .Field("_deathFleshCubemap", &ColorData::_deathFleshCubemap)
        .Field("_meshMainBase", &ColorData::_meshMainBase)
        .Field("_meshMainGlow", &ColorData::_meshMainGlow)
        .Field("_meshOutlineBase", &ColorData::_meshOutlineBase)
        .Field("_meshOutlineGlow", &ColorData::_meshOutlineGlow);
}

DeathColors ColorData::Death() const
{
    // The values are matched by position, so this order must follow that of DeathColors. Swapping
    // two of them would still compile, since they are all colours.
    return {_deathCloud,     _deathDecal,     _deathSpark,       _deathFleshParticle,
            _deathFleshBase, _deathFleshGlow, _deathFleshCubemap};
}

void ColorsConfig::Describe(TypeBuilder<ColorsConfig>& type)
{
    type.Field("_colors", &ColorsConfig::_colors);
}

// Returns a reference into the map rather than a copy, so it is good only while the config and
// that entry exist. An unknown key throws, and the caller never gets a default scheme.
const ColorData& ColorsConfig::Scheme(std::string_view key) const
{
    if (const ColorData* scheme = _colors.TryGet(key))
        return *scheme;
    throw Error(fmt::format("There is no colour scheme '{}'", key));
}

void ColorsConfigInstaller::Describe(TypeBuilder<ColorsConfigInstaller>& type)
{
    type.Field("_colorsConfig", &ColorsConfigInstaller::_colorsConfig).Shorthand("_colorsConfig");
}

void ColorsConfigInstaller::Install(ContainerBuilder& builder)
{
    builder.RegisterInstance(_colorsConfig);
}

} // namespace game
