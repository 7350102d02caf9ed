/*
 * Turns draw lists into OpenGL calls that fill render textures, and copies a finished picture to
 * the window. A list goes through the batcher and is uploaded as streams; then each call gets its
 * program, uniforms and textures, its fixed state and its draw. GPU copies are made on first use,
 * in maps keyed by the asset, and stay until EndFrame finds the asset gone. The batcher and
 * streams are shared, so one list has to be executed before the next is batched.
 */
#include "engine/render/gl/FramePainter.h"

#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "engine/render/Shader.h"

#include <glm/gtc/type_ptr.hpp>

#include <new>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace engine {

namespace {

constexpr PropertyId kViewProjection = "uViewProjection";

/// As the camera sees it, so that a figure is lit alike on the field, in a preview and on a card.
const Vector3 kTowardsLight = Normalized(Vector3(-0.38f, 0.56f, -0.74f));

Vector2Int SizeOf(const Texture& texture)
{
    return {texture.Width(), texture.Height()};
}

void SetEnabled(GLenum capability, bool isEnabled)
{
    (isEnabled ? glEnable : glDisable)(capability);
}

// Expects colours already multiplied by their alpha, hence GL_ONE for the source. Additive and
// Multiply leave the target's alpha alone. Multiply gives target * (source + 1 - alpha), so a
// source with alpha 0 changes nothing and an opaque 0.5 halves the target.
void SetBlend(Blend blend)
{
    SetEnabled(GL_BLEND, blend != Blend::Opaque);
    if (blend == Blend::Alpha)
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    else if (blend == Blend::Additive)
        glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    else if (blend == Blend::Multiply)
        glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
}

void SetScissor(const std::optional<Rect>& scissor)
{
    SetEnabled(GL_SCISSOR_TEST, scissor.has_value());
    if (!scissor)
        return;
    // Rounding the corners and not the size lets neighbours meet without a gap: 0 to 10.4 and 10.4
    // to 20 become 0 to 10 and 10 to 20. A negative size would be a GL error, so it is held at 0.
    const Vector2Int min(glm::round(scissor->Min()));
    const Vector2Int size = glm::max(Vector2Int(glm::round(scissor->Max())) - min, 0);
    glScissor(min.x, min.y, size.x, size.y);
}

void SetState(const DrawCall& call)
{
    const RenderState state = call.brush->material->State();
    SetBlend(state.blend);
    SetEnabled(GL_CULL_FACE, state.cull != Cull::None);
    glCullFace(state.cull == Cull::Front ? GL_FRONT : GL_BACK);
    // Mirroring turns the winding of a triangle round, so the front face has to turn with it or
    // culling would drop the wrong side.
    glFrontFace(call.isMirrored ? GL_CCW : GL_CW);
    SetEnabled(GL_DEPTH_TEST, state.depth != Depth::Off);
    glDepthMask(state.depth == Depth::TestAndWrite);
    SetScissor(call.brush->scissor);
}

void SetUniform(const GlProgram::Uniform& uniform, const Vector4& value)
{
    // GL refuses a call whose size differs from the uniform's declared type. The shorter ones read
    // only the first components of the vector.
    switch (uniform.type) {
    case GL_FLOAT: return glUniform1fv(uniform.location, 1, &value.x);
    case GL_FLOAT_VEC2: return glUniform2fv(uniform.location, 1, &value.x);
    case GL_FLOAT_VEC3: return glUniform3fv(uniform.location, 1, &value.x);
    case GL_FLOAT_VEC4: return glUniform4fv(uniform.location, 1, &value.x);
    default: return; // a uniform of any other type takes no vector
    }
}

void ClearBound(const Color& color)
{
    // The depth mask also governs glClear; one left off by an earlier draw would keep the old
    // depths.
    glDepthMask(GL_TRUE);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Decides whether a pass needs depth and samples. Meshes count whatever their material; triangles
// count only if they write depth.
bool HasSolids(const DrawList& list)
{
    return !list.Meshes().empty() || std::ranges::any_of(list.TriangleRuns(), [](const DrawList::Triangles& run) {
        return run.brush.material->State().depth == Depth::TestAndWrite;
    });
}

/// A software driver takes and frees megabytes in every frame. Handing them back to the system each time would more
/// than double the time a crowded frame takes.
void KeepFreedMemory()
{
#ifdef __GLIBC__
    // The heap is trimmed only when over 128 MB lie free at its top. Blocks below 32 MB come from
    // the heap and not from mmap, whose memory goes back to the system as soon as it is freed.
    mallopt(M_TRIM_THRESHOLD, 128 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
#endif
}

template <class Cache>
void DropOrphans(Cache& cache)
{
    // A key tests false once its asset is gone. Erasing the entry deletes the GL objects it owns.
    std::erase_if(cache, [](const auto& entry) { return !entry.first; });
}

} // namespace

FramePainter::FramePainter(const PropertyBlock& globals)
    : _globals(globals), _copy(GetSystem<Assets>().Load<Material>("materials/copy"))
{
    KeepFreedMemory();
    // GL's default, GL_LESS, would reject a surface drawn at the same depth as one already there.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

void FramePainter::Clear(const RenderTexture& target, const Color& color)
{
    BindTarget(target);
    ClearBound(color);
}

void FramePainter::DrawWorld(const RenderTexture& target, const DrawList& list, const View& view,
                             std::optional<Color> background)
{
    PaintNewTextures(list);
    BindTarget(target);
    const bool hasSolids = HasSolids(list);
    // From here on the draws land in the sample buffer; without solids they go straight to the
    // target.
    if (hasSolids)
        _samples.Bind(SizeOf(target));
    // The sample buffer still holds an earlier pass, so solids need a clear even when no
    // background is given.
    if (hasSolids || background)
        ClearBound(background.value_or(Color::Clear()));
    // The resolve overwrites the target, so its picture is first copied into the samples. This has
    // to come before BatchSorted, because Cover fills the same batcher.
    if (hasSolids && !background)
        Cover(&target, *_copy);

    _batcher.BatchSorted(list, view, target.Height());
    Execute(list, view);
    if (hasSolids) {
        // Makes the target the one drawn to again; Resolve then changes only the framebuffer that
        // is read.
        BindTarget(target);
        _samples.Resolve(SizeOf(target));
    }
}

void FramePainter::DrawFlat(const RenderTexture& target, const DrawList& list, const View& view)
{
    PaintNewTextures(list);
    BindTarget(target);
    _batcher.BatchInOrder(list);
    Execute(list, view);
}

void FramePainter::Blit(const Texture* source, const RenderTexture& target, const Material* material)
{
    BindTarget(target);
    // With a null source the shader gets the main texture found among the properties, or else
    // white.
    Cover(source, material ? *material : *_copy);
}

void FramePainter::Present(const RenderTexture& picture, Vector2Int origin, const Color& surround)
{
    BindTarget(picture);
    // Only the drawing side moves to the window, so the picture stays bound for reading and the
    // clear does not touch it.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    ClearBound(surround);
    const Vector2Int end = origin + SizeOf(picture);
    glBlitFramebuffer(0, 0, picture.Width(), picture.Height(), origin.x, origin.y, end.x, end.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Bitmap FramePainter::ReadPixels(const RenderTexture& texture)
{
    BindTarget(texture);
    Bitmap pixels(texture.Width(), texture.Height());
    // Waits until the GPU has finished drawing into the texture. Rows come from the bottom up.
    glReadPixels(0, 0, pixels.Width(), pixels.Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.Data());
    return pixels;
}

FramePainter::Totals FramePainter::EndFrame()
{
    // The driver tells of memory that ran out only when asked, and meanwhile draws a part of the frame or nothing.
    for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError()) {
        if (error == GL_OUT_OF_MEMORY)
            throw std::bad_alloc();
    }
    DropOrphans(_textures);
    DropOrphans(_meshes);
    DropOrphans(_programs);
    return std::exchange(_totals, {});
}

// Painting is a pass of its own, so it has to be over before the one that shows the texture begins.
void FramePainter::PaintNewTextures(const DrawList& list)
{
    for (const DrawList::Triangles& run : list.TriangleRuns()) {
        const Texture* texture = run.brush.texture;
        // Paints only a texture that has no entry yet. Being bound or used as a target makes an
        // entry too, so one that was drawn into first is not painted here.
        if (texture && _textures.try_emplace(texture).second)
            texture->Paint();
    }
}

void FramePainter::BindTarget(const RenderTexture& target)
{
    _textures[&target].BindAsTarget(target);
    glViewport(0, 0, target.Width(), target.Height());
}

void FramePainter::Cover(const Texture* source, const Material& material)
{
    // Centred at 0.5 with half sides of 0.5, the quad spans 0 to 1, which is just what the flat
    // view of size 1 by 1 shows.
    DrawList list;
    list.AddQuad({.material = &material, .texture = source}, {0.5f, 0.5f, 0}, kRight / 2.0f, kUp / 2.0f,
                 Color::White());
    _batcher.BatchInOrder(list);
    Execute(list, View::Flat({1, 1}));
}

void FramePainter::Execute(const DrawList& list, const View& view)
{
    if (_batcher.Calls().empty())
        return;
    // These have to be set before the loop, as UseProgram looks them up through Find.
    _viewValues.SetVector("uViewDirection", {view.ToWorldDirection(kForward), 0});
    _viewValues.SetVector("uLightDirection", {view.ToWorldDirection(kTowardsLight), 0});
    _viewValues.SetFloat("uTime", static_cast<float>(Time::Elapsed()));
    _streams.Upload(list, _batcher);

    for (const DrawCall& call : _batcher.Calls()) {
        // A call whose shader is absent or did not compile is left out, state and totals included;
        // the rest of the list is still drawn.
        if (!UseProgram(*call.brush, view))
            continue;
        SetState(call);
        Draw(call);
    }
    // A scissor left on would also cut the clears and blits that follow.
    SetScissor(std::nullopt);
}

void FramePainter::Draw(const DrawCall& call)
{
    switch (call.kind) {
    case DrawCall::Kind::Triangles: _streams.DrawTriangles(call); break;
    case DrawCall::Kind::Merged: _streams.DrawMerged(call); break;
    case DrawCall::Kind::Instanced:
        // Buffers are filled on the first draw of a geometry and found by its address afterwards.
        // They are built in place, since GL names cannot be copied.
        _streams.DrawInstanced(call, _meshes[call.mesh].try_emplace(call.geometry, *call.geometry).first->second);
        break;
    }
    ++_totals.drawCalls;
    // With a geometry, the count is of instances: 10 instances of 36 indices make 120 triangles.
    // Without one it is of indices: 600 make 200.
    _totals.triangles += static_cast<int>(call.count * (call.geometry ? call.geometry->indices.size() : 1) / 3);
}

bool FramePainter::UseProgram(const Brush& brush, const View& view)
{
    const Shader* shader = brush.material->GetShader().get();
    const std::set<std::string>& keywords = brush.material->Keywords();
    if (!shader)
        return false;
    // Failed programs are kept as well, so a broken shader is compiled and logged once and not at
    // each draw.
    const GlProgram& program = _programs[shader].try_emplace(keywords, *shader, keywords).first->second;
    if (!program.IsValid())
        return false;

    program.Use();
    GLint unit = 0;
    for (const GlProgram::Uniform& uniform : program.Uniforms()) {
        if (uniform.id == kViewProjection) {
            glUniformMatrix4fv(uniform.location, 1, GL_FALSE, glm::value_ptr(view.ViewProjection()));
        } else if (uniform.type == GL_SAMPLER_2D) {
            BindTexture(brush, uniform.id, unit);
            glUniform1i(uniform.location, unit++);
        } else {
            const PropertyBlock::Property* property = Find(brush, uniform.id);
            // A value that nobody set is zero, but the base colour becomes 1, 1, 1, 1, so that an
            // untinted material is not black.
            SetUniform(uniform, property ? property->value : Vector4(uniform.id == kBaseColor ? 1 : 0));
        }
    }
    return true;
}

// The first match wins: brush, then globals, then the view's values. A global called uTime would
// therefore hide the one set in Execute.
const PropertyBlock::Property* FramePainter::Find(const Brush& brush, PropertyId id) const
{
    for (const PropertyBlock::Property* property : {brush.Find(id), _globals.Find(id), _viewValues.Find(id)}) {
        if (property)
            return property;
    }
    return nullptr;
}

void FramePainter::BindTexture(const Brush& brush, PropertyId id, GLint unit)
{
    // The brush's texture goes before any property, but only for the main texture; other samplers
    // rely on properties. White stands in where neither gives one.
    const Texture* texture = id == kMainTexture ? brush.texture : nullptr;
    if (const PropertyBlock::Property* property = Find(brush, id); property && !texture)
        texture = property->texture.get();
    if (!texture)
        texture = &_white;
    // The unit has to be chosen first, because Bind works on whichever is active.
    glActiveTexture(GL_TEXTURE0 + unit);
    _textures[texture].Bind(*texture);
}

} // namespace engine
