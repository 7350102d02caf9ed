#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

/// Writes the quads of one effect, with its sprite, tint and blending put into every vertex.
class QuadPainter {
public:
    /// A cut across a ribbon.
    struct Joint {
        Vector3 position;
        float width = 0;
        Color color;
    };

    QuadPainter(std::vector<Vertex>& out, const Rect& uv, const Vertex& style) : _out(out), _uv(uv), _style(style) {}

    /// Reaches `right` and `up` to either side of `center`.
    void AddQuad(Vector3 center, Vector3 right, Vector3 up, Color color);
    /// Runs through the joints, turning its face against `view`. The sprite is stretched along all of it.
    void AddRibbon(std::span<const Joint> joints, Vector3 view);

private:
    void AddCorner(Vector3 position, Vector2 inSprite, Color color);

    std::vector<Vertex>& _out;
    Rect _uv;
    Vertex _style;
};

/// Base of the renderers that draw tinted sprites. Unless it is given a material with a shader, its material only
/// holds colours ("_BaseColor" and "_MainColor" tint it, "_GlowColor" its highlights) at no cost in draw calls.
class EffectRenderer : public Renderer {
public:
    static void Describe(TypeBuilder<EffectRenderer>& type);

    EffectRenderer();

    const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }

    void Draw(DrawList& list, const Camera& camera) override;
    /// The corners of its quads in world space, for a viewer turned by `view`. They last until the next call.
    std::span<const Vertex> BuildQuads(Quaternion view);
    Brush EffectBrush();

protected:
    virtual void Paint(QuadPainter& painter, Quaternion view) const = 0;
    /// What lies on the ground is drawn before the shadows and everything else that is see-through.
    virtual bool LiesOnGround() const { return false; }

    /// Keeps what lies on the ground from flickering through it.
    static constexpr float kGroundClearance = 0.02f;

private:
    Vertex Style() const;

    std::shared_ptr<Sprite> _sprite;
    Color _color = Color::White();
    bool _additive = false;
    std::shared_ptr<Material> _stockMaterial;
    std::vector<Vertex> _quads;
};

} // namespace engine
