#pragma once

#include "engine/core/Math.h"

namespace engine {

/// The surface that the game is shown on, in pixels from the lower left. It exists in headless runs too.
class Screen {
public:
    static constexpr glm::ivec2 kDefaultSize{540, 960};

    static Vec2 Size();
    /// The part that no notch or system bar covers.
    static Rect SafeArea();
    /// Pixels to the density-independent pixel: the largest phone of 360 x 640 dp that fits the screen
    /// upright, or, on a screen wider than tall, 480 dp tall.
    static float PixelsPerDp();

    /// The whole of the new size is safe until `SetSafeArea` says otherwise.
    static void Resize(glm::ivec2 size);
    static void SetSafeArea(const Rect& area);
};

}  // namespace engine
