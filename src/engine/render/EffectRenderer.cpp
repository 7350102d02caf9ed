/*
 * Turns sprite effects into coloured quads that can share draw calls. Draw hands the camera's
 * rotation to BuildQuads, which empties the renderer's buffer and lets the subclass's Paint fill
 * it through a QuadPainter; the result goes to the list with EffectBrush. Tint, glow and blending
 * travel in the vertices by way of Style, so they need no brush of their own.
 */
#include "engine/render/EffectRenderer.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

constexpr PropertyId kMainColor = "_MainColor";
constexpr auto kAirMaterial = "materials/effect";
constexpr auto kGroundMaterial = "materials/effect_ground";

// Half the ribbon's width at a joint, as a vector across both line and view. Inner joints average
// the directions of their two segments, so that neighbouring quads share an edge; the ends have
// only one.
Vector3 SideAt(std::span<const QuadPainter::Joint> joints, size_t index, Vector3 view)
{
    const auto across = [&](size_t from, size_t to) {
        return Normalized(Cross(view, joints[to].position - joints[from].position));
    };
    const Vector3 before = index > 0 ? across(index - 1, index) : kZero;
    const Vector3 after = index + 1 < joints.size() ? across(index, index + 1) : kZero;
    const Vector3 between = Normalized(before + after);
    // Where the line folds straight back the two directions cancel out, and the earlier segment's
    // is used.
    return (IsZero(between) ? before : between) * joints[index].width * 0.5f;
}

} // namespace

void QuadPainter::AddQuad(Vector3 center, Vector3 right, Vector3 up, Color color)
{
    AddCorner(center - right - up, {0, 0}, color);
    AddCorner(center - right + up, {0, 1}, color);
    AddCorner(center + right + up, {1, 1}, color);
    AddCorner(center + right - up, {1, 0}, color);
}

void QuadPainter::AddRibbon(std::span<const Joint> joints, Vector3 view)
{
    // The ends stay just inside the sprite, whose very edge blends with what lies beside it in the texture.
    const auto along = [&](size_t index) {
        // Three joints give 0.05, 0.5 and 0.95. With fewer than two the loop below never runs, so
        // this never divides by zero.
        return Lerp(0.05f, 0.95f, static_cast<float>(index) / static_cast<float>(joints.size() - 1));
    };
    for (size_t i = 1; i < joints.size(); ++i) {
        const Joint& from = joints[i - 1];
        const Joint& to = joints[i];
        const Vector3 fromSide = SideAt(joints, i - 1, view);
        const Vector3 toSide = SideAt(joints, i, view);
        AddCorner(from.position - fromSide, {along(i - 1), 0}, from.color);
        AddCorner(from.position + fromSide, {along(i - 1), 1}, from.color);
        AddCorner(to.position + toSide, {along(i), 1}, to.color);
        AddCorner(to.position - toSide, {along(i), 0}, to.color);
    }
}

void QuadPainter::AddCorner(Vector3 position, Vector2 inSprite, Color color)
{
    // Starts as a copy of the style, which brings the blending and glow along.
    Vertex& corner = _out.emplace_back(_style);
    corner.position = position;
    corner.uv = _uv.Min() + _uv.Size() * inSprite;
    corner.color = color * _style.color;
}

REGISTER_TYPES(EffectRenderer);

void EffectRenderer::Describe(TypeBuilder<EffectRenderer>& type)
{
    type.Field("_sprite", &EffectRenderer::_sprite)
        .Field("_color", &EffectRenderer::_color)
        .Field("_additive", &EffectRenderer::_additive);
}

EffectRenderer::EffectRenderer()
{
    // Each effect gets a material without a shader to itself, so that tinting one leaves the
    // others alone.
    SetSharedMaterial(Make<Material>());
}

void EffectRenderer::Draw(DrawList& list, const Camera& camera)
{
    if (const auto quads = BuildQuads(camera.GetTransform()->Rotation()); !quads.empty())
        list.AddQuads(EffectBrush(), quads);
}

std::span<const Vertex> EffectRenderer::BuildQuads(Quaternion view)
{
    _quads.clear();
    QuadPainter painter(_quads, _sprite ? _sprite->Uv() : Rect{0, 0, 1, 1}, Style());
    Paint(painter, view);
    return _quads;
}

Brush EffectRenderer::EffectBrush()
{
    const Brush own = GetBrush(0, _sprite ? _sprite->GetTexture().get() : nullptr);
    if (own.material && own.material->GetShader())
        return own;
    // Kept after the first load, because the brush holds only a bare pointer to it.
    if (!_stockMaterial)
        _stockMaterial = GetSystem<Assets>().Load<Material>(LiesOnGround() ? kGroundMaterial : kAirMaterial);
    return {.material = _stockMaterial.get(), .texture = own.texture};
}

Vertex EffectRenderer::Style() const
{
    Vertex style{.color = _color, .extra0 = {_additive ? 1 : 0, 0, 0, 0}};
    // Colours are put in only when EffectBrush swaps this material for the stock one, whose brush
    // would otherwise lose them.
    if (const auto material = SharedMaterial(); material && !material->GetShader()) {
        style.color = _color * material->BaseColor() * material->GetColor(kMainColor);
        style.extra1 = material->GetVector(kGlowColor);
    }
    return style;
}

} // namespace engine
