#pragma once

#include "engine/assets/Asset.h"
#include "engine/render/PropertyBlock.h"

#include <map>
#include <set>

namespace engine {

class Shader;
template <class T>
class TypeBuilder;

/// How a shader's colour meets what is drawn already. `Alpha` expects it premultiplied, as textures are.
enum class Blend { Opaque, Alpha, Additive, Multiply };
enum class Cull { None, Back, Front };
enum class Depth { Off, Test, TestAndWrite };
/// The passes of a camera, in the order they are drawn. `Outline` draws a mesh's hull in place of its surface.
enum class RenderQueue { Background, Solid, Outline, Decal, Shadow, Transparent, Overlay };

struct RenderState {
    RenderQueue queue = RenderQueue::Solid;
    Blend blend = Blend::Opaque;
    Cull cull = Cull::Back;
    Depth depth = Depth::TestAndWrite;
};

/// A shader with the values, keywords and state it is drawn with.
class Material : public Asset, public PropertyBlock {
public:
    static void Describe(TypeBuilder<Material>& type);

    Material() = default;
    explicit Material(std::shared_ptr<Shader> shader, const RenderState& state = {});
    std::shared_ptr<Material> Copy() const;

    const std::shared_ptr<Shader>& GetShader() const { return _shader; }
    RenderState State() const { return {_queue, _blend, _cull, _depth}; }

    Color BaseColor() const { return GetColor(kBaseColor); }
    void SetBaseColor(const Color& color) { SetColor(kBaseColor, color); }

    const std::set<std::string>& Keywords() const { return _keywords; }
    bool IsKeywordEnabled(const std::string& keyword) const { return _keywords.contains(keyword); }
    void EnableKeyword(const std::string& keyword) { _keywords.insert(keyword); }
    void DisableKeyword(const std::string& keyword) { _keywords.erase(keyword); }

private:
    void OnLoaded();

    std::shared_ptr<Shader> _shader;
    RenderQueue _queue = RenderQueue::Solid;
    Blend _blend = Blend::Opaque;
    Cull _cull = Cull::Back;
    Depth _depth = Depth::TestAndWrite;
    std::set<std::string> _keywords;

    // As content writes them; moved into the properties once loaded.
    std::map<std::string, float> _floats;
    std::map<std::string, Vector4> _vectors;
    std::map<std::string, Color> _colors;
    std::map<std::string, std::shared_ptr<Asset>> _textures;
};

} // namespace engine
