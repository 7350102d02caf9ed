#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/gl/GlGeometry.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlTexture.h"

namespace engine {

/// Carries out the render system's draws in OpenGL, and keeps the GPU's copies of assets for as long as they live.
class FramePainter {
public:
    struct Totals {
        int drawCalls = 0;
        int triangles = 0;
    };

    explicit FramePainter(const PropertyBlock& globals);

    void Clear(const RenderTexture& target, const Color& color);
    /// Sorted, depth-tested and anti-aliased. With no background it is drawn over what the target holds.
    void DrawWorld(const RenderTexture& target, const DrawList& list, const View& view,
                   std::optional<Color> background);
    /// In the list's order and with no depth buffer.
    void DrawFlat(const RenderTexture& target, const DrawList& list, const View& view);
    void Blit(const Texture* source, const RenderTexture& target, const Material* material);

    /// Shows `picture` in the window with its corner at `origin`.
    void Present(const RenderTexture& picture, Vector2Int origin, const Color& surround);
    Bitmap ReadPixels(const RenderTexture& texture);
    /// Frees what belonged to assets that are gone, and starts counting anew.
    Totals EndFrame();

private:
    void PaintNewTextures(const DrawList& list);
    void BindTarget(const RenderTexture& target);
    void Cover(const Texture* source, const Material& material);
    void Execute(const DrawList& list, const View& view);
    void Draw(const DrawCall& call);
    bool UseProgram(const Brush& brush, const View& view);
    const PropertyBlock::Property* Find(const Brush& brush, PropertyId id) const;
    void BindTexture(const Brush& brush, PropertyId id, GLint unit);

    const PropertyBlock& _globals;
    PropertyBlock _viewValues;
    std::shared_ptr<Material> _copy;
    Texture _white{Bitmap(1, 1, kWhiteRgba)};
    Batcher _batcher;
    GlStreams _streams;
    GlSampleBuffer _samples;
    std::unordered_map<Ref<const Texture>, GlTexture> _textures;
    std::unordered_map<Ref<const Mesh>, std::map<const Geometry*, GlGeometry>> _meshes;
    std::unordered_map<Ref<const Shader>, std::map<std::set<std::string>, GlProgram>> _programs;
    Totals _totals;
};

} // namespace engine
