/*
 * Builds the identifier from std::random_device digits, with a fixed 4 and a fixed a in the
 * version and variant places.
 */
#include "frame/utilities/Guid.h"

#include <fmt/format.h>

#include <random>

namespace game {

std::string NewGuid()
{
    std::random_device device;
    // Each call draws a new number, padded to eight digits so that the cut never comes up short.
    const auto digits = [&device](int count) { return fmt::format("{:08x}", device()).substr(0, count); };
    return fmt::format("{}-{}-4{}-a{}-{}{}", digits(8), digits(4), digits(3), digits(3), digits(8), digits(4));
}

} // namespace game
