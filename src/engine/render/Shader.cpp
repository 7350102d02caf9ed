/*
 * Loads shader sources and puts the text of the named shader in place of each include, so that the
 * stored source is complete.
 */
#include "engine/render/Shader.h"

#include "engine/assets/Assets.h"

namespace engine {

namespace {

std::shared_ptr<Asset> LoadShader(const AssetFile& file)
{
    constexpr std::string_view kInclude = "#include \"";
    std::string source = file.contents;
    // The search resumes at the start of the pasted text, so an include inside it would be
    // expanded too.
    for (std::size_t at = source.find(kInclude); at != std::string::npos; at = source.find(kInclude, at)) {
        const std::size_t first = at + kInclude.size();
        const std::size_t quote = source.find('"', first);
        const std::string address = source.substr(first, quote - first);
        source.replace(at, quote + 1 - at, GetSystem<Assets>().Load<Shader>(address)->Source());
    }
    return Make<Shader>(std::move(source));
}

} // namespace

REGISTER_ASSET_LOADER(".glsl", LoadShader);

Shader::Shader(std::string source) : _source(std::move(source)) {}

} // namespace engine
