#pragma once

#include <optional>

#include "engine/platform/OverlayPainter.h"
#include "engine/platform/WorldPainter.h"

namespace engine {

/// Draws whole frames into a picture of its own. It needs a `Window`, and works for any number of runtimes.
class Painter {
public:
    Painter();

    /// The current runtime's scenes as the main camera sees them, under the overlay, at the `Screen`'s size.
    void DrawGame();
    void Draw(const DrawList& list, const Overlay& overlay);

    /// These three are about the frame that was drawn last.
    Bitmap Capture() const { return picture.value().Read(); }
    void CopyToWindow() const { picture.value().CopyToWindow(); }
    int DrawCalls() const { return drawCalls; }

private:
    Bitmap Photograph(const Sprite& sprite, int pixels);

    int drawCalls = 0;
    WorldPainter world;
    OverlayPainter flats;
    std::optional<gl::Target> smooth;
    std::optional<gl::Target> picture;
};

}  // namespace engine
