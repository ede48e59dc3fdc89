#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/platform/Offscreen.h"

/// By more than a pixel.
bool Overlap(const engine::Rect& a, const engine::Rect& b);

/// Checks the layout of panels on screens of several shapes. With ORVELLE_SHOTS set to a folder, it leaves
/// its pictures there.
class LayoutInspector {
public:
    /// Takes a frame for each screen. `state` names the pictures and the failures.
    void Inspect(std::string_view path, const std::string& state);
    /// Whatever hangs over things in the world, such as prices, storage bars and what the figure says, is not
    /// drawn under the panels of the screen.
    static void CheckWorldKeepsClear();

private:
    std::optional<engine::Offscreen> offscreen;
};
