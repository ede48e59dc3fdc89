#pragma once

#include <memory>

#include "engine/core/Math.h"

namespace engine {

/// A window with its OpenGL ES 3.0 context; there is one at a time. Headless runs make none.
class Window {
public:
    /// On the display, and smaller if that is too small. Throws when there is no display or no context.
    Window(const char* title, glm::ivec2 size);
    /// Only a context, which needs no display.
    Window();
    ~Window();

    /// In pixels.
    glm::ivec2 Size() const;
    /// Events give places in points, which a dense display makes larger than pixels.
    float PixelsPerPoint() const;
    /// Shows what was copied to the window.
    void Present() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

}  // namespace engine
