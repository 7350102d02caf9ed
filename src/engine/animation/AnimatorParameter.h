#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// Names a value that the game sets and an animator's transitions read. Any text converts to one; as a constant
/// it is hashed by the compiler.
class AnimatorParameter {
public:
    constexpr AnimatorParameter(std::string_view name)
    {
        for (const char letter : name)
            _hash = (_hash ^ static_cast<std::uint8_t>(letter)) * 16777619u;
    }

    constexpr AnimatorParameter(const char* name) : AnimatorParameter(std::string_view(name)) {}
    AnimatorParameter(const std::string& name) : AnimatorParameter(std::string_view(name)) {}

    bool operator==(const AnimatorParameter&) const = default;

private:
    std::uint32_t _hash = 2166136261u;
};

} // namespace engine
