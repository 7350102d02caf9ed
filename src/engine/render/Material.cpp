/*
 * Builds materials from code or from content. Loaded content fills plain maps by name, and
 * OnLoaded then moves their values into the property block; until it has run, those values have no
 * effect.
 */
#include "engine/render/Material.h"

#include "engine/Core.h"
#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"

namespace engine {

REGISTER_TYPES(Material);

namespace {

// Accepts a sprite in place of a texture and takes the sprite's texture. No asset gives no
// texture; any other kind of asset throws.
std::shared_ptr<Texture> TextureOf(const std::shared_ptr<Asset>& asset)
{
    if (const auto sprite = Cast<Sprite>(asset))
        return sprite->GetTexture();
    if (auto texture = Cast<Texture>(asset); texture || !asset)
        return texture;
    throw Error("\"{}\" is neither a texture nor a sprite", asset->Address());
}

} // namespace

void Material::Describe(TypeBuilder<Material>& type)
{
    type.Field("_shader", &Material::_shader)
        .Field("_queue", &Material::_queue)
        .Field("_blend", &Material::_blend)
        .Field("_cull", &Material::_cull)
        .Field("_depth", &Material::_depth)
        .Field("_keywords", &Material::_keywords)
        .Field("_floats", &Material::_floats)
        .Field("_vectors", &Material::_vectors)
        .Field("_colors", &Material::_colors)
        .Field("_textures", &Material::_textures)
        .AfterLoad(&Material::OnLoaded);
}

Material::Material(std::shared_ptr<Shader> shader, const RenderState& state)
    : _shader(std::move(shader)), _queue(state.queue), _blend(state.blend), _cull(state.cull), _depth(state.depth)
{}

std::shared_ptr<Material> Material::Copy() const
{
    // The shader is shared with the copy, while keywords and render state are its own from then
    // on.
    return Make<Material>(*this);
}

void Material::OnLoaded()
{
    // Exchanging each map for an empty one leaves nothing behind to be copied or applied a second
    // time.
    for (const auto& [name, value] : std::exchange(_floats, {}))
        SetFloat(name, value);
    for (const auto& [name, value] : std::exchange(_vectors, {}))
        SetVector(name, value);
    for (const auto& [name, value] : std::exchange(_colors, {}))
        SetColor(name, value);
    for (const auto& [name, asset] : std::exchange(_textures, {}))
        SetTexture(name, TextureOf(asset));
}

} // namespace engine
