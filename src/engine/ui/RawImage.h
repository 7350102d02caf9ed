#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

class Texture;

/// Shows a whole texture, such as what a camera draws, and nothing while it has none.
class RawImage : public Graphic {
public:
    static void Describe(TypeBuilder<RawImage>& type);

    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    void SetTexture(std::shared_ptr<Texture> texture) { _texture = std::move(texture); }
    const Rect& UvRect() const { return _uvRect; }
    void SetUvRect(const Rect& uv) { _uvRect = uv; }

    void Draw(Painter& painter) override;

private:
    std::shared_ptr<Texture> _texture;
    Rect _uvRect{0, 0, 1, 1};
};

} // namespace engine
