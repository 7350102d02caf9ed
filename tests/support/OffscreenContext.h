#pragma once

#include "engine/platform/Window.h"

namespace engine {

/// A fresh OpenGL ES context whose default framebuffer is in memory; current for as long as it lives.
class OffscreenContext {
public:
    explicit OffscreenContext(glm::ivec2 size = {540, 960});

    const Window& GetWindow() const { return _window; }

private:
    Window _window;
};

} // namespace engine
