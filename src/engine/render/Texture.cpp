/*
 * Keeps a texture's pixels in main memory together with the range of rows changed since
 * TakeChanges was last called. SetPixels marks the whole picture, while Paste widens the range to
 * take in its patch.
 */
#include "engine/render/Texture.h"

#include "engine/core/Error.h"

namespace engine {

Texture::Texture(Bitmap pixels, TextureFilter filter, TextureWrap wrap) : _filter(filter), _wrap(wrap)
{
    SetPixels(std::move(pixels));
}

Texture::Texture(Vector2Int size, TextureFilter filter) : _size(size), _filter(filter) {}

void Texture::SetPixels(Bitmap pixels)
{
    _pixels = std::move(pixels);
    _size = {_pixels.Width(), _pixels.Height()};
    _changes = Rows{0, _size.y};
}

void Texture::Paste(const Bitmap& patch, int x, int y)
{
    Rows rows{y, y + patch.Height()};
    // A texture that began without pixels holds only its lower rows, and more of them as they are needed.
    if (rows.end > _pixels.Height() && _pixels.Height() < _size.y) {
        // With 64 of 256 rows held, a patch of 10 rows at 60 ends at 70, so the bitmap doubles to
        // 128 rows, which keeps regrowth rare. The changed rows become 60 to 128, since the added
        // ones are new as well.
        Bitmap taller(_size.x, std::min(std::max(rows.end, _pixels.Height() * 2), _size.y));
        taller.Paste(_pixels, 0, 0);
        rows = {std::min(y, _pixels.Height()), taller.Height()};
        _pixels = std::move(taller);
    }
    _pixels.Paste(patch, x, y);
    _changes = _changes ? Rows{std::min(_changes->begin, rows.begin), std::max(_changes->end, rows.end)} : rows;
}

std::optional<Texture::Rows> Texture::TakeChanges() const
{
    // Asking also resets the range, so there can be one asker: a second would miss changes.
    return std::exchange(_changes, std::nullopt);
}

RenderTexture::RenderTexture(int width, int height, TextureFilter filter) : Texture(Vector2Int(width, height), filter)
{
    if (width <= 0 || height <= 0)
        throw Error("A render texture cannot be {}x{} pixels", width, height);
}

} // namespace engine
