#include "support/OffscreenContext.h"

namespace engine {

namespace {

/// Closing the last window unloads the graphics driver, and the leak checker then blames us for the driver's caches.
void KeepDriverLoaded()
{
    [[gnu::used]] static const auto* const keeper = new Window({.size = {1, 1}, .isOffscreen = true});
}

WindowSettings OffscreenSettings(glm::ivec2 size)
{
    KeepDriverLoaded();
    return {.size = size, .isOffscreen = true};
}

} // namespace

OffscreenContext::OffscreenContext(glm::ivec2 size) : _window(OffscreenSettings(size)) {}

} // namespace engine
