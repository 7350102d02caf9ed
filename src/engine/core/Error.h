#pragma once

#include <fmt/format.h>

#include <stdexcept>

namespace engine {

/// A programming or content error. It ends the life step or flow it was raised in, and is logged there.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}

    template <class First, class... Rest>
    Error(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest)
        : std::runtime_error(fmt::vformat(format, fmt::make_format_args(first, rest...)))
    {}
};

} // namespace engine
