#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// The game's one typeface, bold Quicksand. It needs no display. `size` is the height of an em in pixels.
class Font {
public:
    /// In ems.
    static constexpr float kLineHeight = 1.2f;
    static constexpr float kCapitalHeight = 0.7f;

    /// Pixels to the em in a `Glyph`, and how many of them its distances reach to either side of an edge.
    static constexpr int kGlyphEm = 48;
    static constexpr int kGlyphReach = 10;

    /// A letter as a field of distances: 128 on its edge, more inside. Rows run from the bottom up.
    struct Glyph {
        glm::ivec2 size;
        Vec2 offset;  ///< From the pen to the lower left corner.
        std::vector<std::uint8_t> distances;
    };

    /// The width of the widest line, and the height of all lines.
    static Vec2 Measure(std::string_view text, float size);

    /// The code points of UTF-8 text.
    static std::u32string Letters(std::string_view text);
    /// How far the pen moves, in ems.
    static float Advance(char32_t letter);
    static Glyph Render(char32_t letter);
};

}  // namespace engine
