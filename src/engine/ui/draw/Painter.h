#pragma once

#include "engine/render/DrawList.h"
#include "engine/ui/draw/Atlas.h"

namespace engine {

/// How the interface shader colours a quad.
struct Shading {
    static Shading Solid();
    /// With a paint, the picture's greys become its shades and highlights; a clear paint leaves the picture as it is.
    static Shading Picture(Color paint = Color::Clear());
    /// Covers where a distance field is above `edge`.
    static Shading Face(float edge);
    /// Covers what lies above `edge`, here or `drop` higher up in the texture, and is not above `faceEdge`.
    static Shading Outline(float edge, float faceEdge, float drop);

    Vector4 paint;
    Vector4 parameters;
};

/// What graphics draw with. It places their quads, fades them with their groups and cuts them to their masks on the
/// CPU, so that none of this costs a draw call.
class Painter {
public:
    /// Keeps the clips added during its life.
    class ClipScope {
    public:
        explicit ClipScope(Painter& painter) : _painter(painter), _count(painter._clips.size()) {}
        ClipScope(const ClipScope&) = delete;
        ~ClipScope() { _painter._clips.resize(_count); }

    private:
        Painter& _painter;
        std::size_t _count;
    };

    Painter(DrawList& list, const Material& material) : _list(list), _brush{.material = &material} {}

    void SetPixelsPerWorldUnit(float pixels) { _pixelsPerWorldUnit = pixels; }
    /// Moves to the local space of the next graphic.
    void Begin(const Matrix4& toWorld, float alpha);
    float PixelsPerUnit() const;

    void Clip(Vector2 point, Vector2 inward);
    void Clip(const Rect& rect);

    void AddQuad(const Rect& rect, const Patch& patch, const Shading& shading, Color color);
    void AddQuad(const Rect& rect, const Patch& patch, const Shading& shading, Color bottomColor, Color topColor);
    /// For graphics with a material of their own. Every four corners, in world space, are a quad.
    void AddWorldQuads(const Brush& brush, std::span<const Vertex> corners);

private:
    void Submit(const Brush& brush, std::array<Vertex, 4> corners);
    void SubmitClipped(const Brush& brush, std::span<const Vertex> corners);

    DrawList& _list;
    Brush _brush;
    Matrix4 _toWorld;
    float _alpha = 1;
    float _pixelsPerWorldUnit = 1;
    std::vector<Plane> _clips;
};

} // namespace engine
