#pragma once

#include "engine/platform/Painter.h"
#include "engine/platform/Window.h"

namespace engine {

/// Draws without a display, for tests and tools. It may outlive runtimes.
///
///     Offscreen offscreen;
///     offscreen.Screenshot().SavePng("shot.png");
class Offscreen {
public:
    /// The game as it is now, at the `Screen`'s size.
    Bitmap Screenshot() {
        painter.DrawGame();
        return painter.Capture();
    }

    Bitmap Draw(const DrawList& list, const Overlay& overlay) {
        painter.Draw(list, overlay);
        return painter.Capture();
    }

    /// Of the last picture.
    int DrawCalls() const { return painter.DrawCalls(); }

private:
    Window context;
    Painter painter;
};

}  // namespace engine
