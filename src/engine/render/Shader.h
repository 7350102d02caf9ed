#pragma once

#include "engine/assets/Asset.h"

#include <memory>
#include <string>

namespace engine {

/// A ".glsl" file holding both stages, under `#ifdef VERTEX` and `#ifdef FRAGMENT`. `#include "address"` pastes another
/// in, and a material's keywords arrive as defined macros.
class Shader : public Asset {
public:
    Shader() = default;
    explicit Shader(std::string source);

    const std::string& Source() const { return _source; }

private:
    std::string _source;
};

} // namespace engine
