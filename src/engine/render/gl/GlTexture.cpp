/*
 * Keeps a GPU texture in step with its source, uploading changed rows and refreshing mipmaps when
 * it is bound. A render texture also gets a framebuffer the first time it is a target. The sample
 * buffer takes multisampled colour and depth, and is resolved into the framebuffer bound for
 * drawing.
 */
#include "engine/render/gl/GlTexture.h"

#include "engine/reflect/Type.h"

namespace engine {

namespace {

/// Every OpenGL ES 3.0 device offers at least this many.
constexpr int kSamples = 4;

void SetSampling(TextureFilter filter, TextureWrap wrap)
{
    const GLint magnify = filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
    const GLint edge = wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    // Has to be set even without mipmaps: GL's default expects a full chain, and a texture lacking
    // one samples as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    filter == TextureFilter::Mipmapped ? GL_LINEAR_MIPMAP_LINEAR : magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, edge);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, edge);
}

void AttachSamples(GLuint renderbuffer, GLenum attachment, GLenum format, Vector2Int size)
{
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

} // namespace

void GlTexture::Bind(const Texture& texture)
{
    glBindTexture(GL_TEXTURE_2D, _name);
    Upload(texture);
    if (std::exchange(_wrap, texture.Wrap()) != texture.Wrap())
        SetSampling(texture.Filter(), texture.Wrap());
    // Rebuilding waits until the texture is read, so many draws into a target cost one rebuild.
    if (std::exchange(_areMipmapsStale, false) && texture.Filter() == TextureFilter::Mipmapped)
        glGenerateMipmap(GL_TEXTURE_2D);
}

void GlTexture::BindAsTarget(const RenderTexture& texture)
{
    if (!_framebuffer) {
        // Bind gives the texture its storage, without which the framebuffer would be incomplete.
        Bind(texture);
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.emplace());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _name, 0);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, *_framebuffer);
    _areMipmapsStale = true;
}

void GlTexture::Upload(const Texture& texture)
{
    std::optional<Texture::Rows> changes = texture.TakeChanges();
    const Vector2Int size(texture.Width(), texture.Height());
    if (std::exchange(_size, size) != size) {
        // A null pointer leaves the contents undefined, and a render texture may be read or drawn
        // over before it is cleared. Other textures get their pixels just below.
        const std::vector<Rgba> blank(Is<RenderTexture>(&texture) ? size.x * size.y : 0);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     blank.empty() ? nullptr : blank.data());
        // New storage has lost the old rows, so the changes taken above give way to the full
        // height.
        changes = Texture::Rows{0, texture.Pixels().Height()};
    }
    // An empty bitmap gives rows 0 to 0, which must not get as far as At(). Rows 10 to 20 send ten
    // rows from y = 10.
    if (changes && changes->end > changes->begin) {
        const auto [begin, end] = *changes;
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, begin, size.x, end - begin, GL_RGBA, GL_UNSIGNED_BYTE,
                        &texture.Pixels().At(0, begin));
        _areMipmapsStale = true;
    }
}

void GlSampleBuffer::Bind(Vector2Int size)
{
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    if (size.x <= _size.x && size.y <= _size.y)
        return;
    // Each side only grows: 800 by 600 followed by 600 by 900 makes 800 by 900. Smaller passes use
    // a corner, so a change of target size seldom allocates.
    _size = glm::max(_size, size);
    AttachSamples(_color, GL_COLOR_ATTACHMENT0, GL_RGBA8, _size);
    AttachSamples(_depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, _size);
}

void GlSampleBuffer::Resolve(Vector2Int size)
{
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    // The caller must have bound the target for drawing. Resolving samples allows no scaling or
    // shift, so both rectangles are the same.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);

    // Spares a phone's GPU from writing the samples out to memory.
    constexpr std::array<GLenum, 2> kAttachments{GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT};
    glInvalidateFramebuffer(GL_READ_FRAMEBUFFER, kAttachments.size(), kAttachments.data());
}

} // namespace engine
