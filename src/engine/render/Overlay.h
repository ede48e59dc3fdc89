#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Sprite;

/// A rounded rectangle.
struct OverlayBox {
    Rect rect;
    Color color = kWhite;
    /// Makes a vertical gradient from `color` at the top.
    std::optional<Color> bottomColor;
    /// Held to half of the shorter side, so a large radius gives a pill or a disc.
    float radius = 0;
    /// The outline lies inside the rectangle.
    float outline = 0;
    Color outlineColor;
    Color shadowColor;
    Vec2 shadowOffset;
    float shadowBlur = 0;
    /// The share that is drawn, from the left.
    float fill = 1;
    /// Degrees counter-clockwise about the middle.
    float rotation = 0;
};

/// A sprite in the largest square that fits the middle of the rectangle.
struct OverlayIcon {
    Rect rect;
    const Sprite* sprite = nullptr;
    Color tint = kWhite;
    /// The share that is drawn, from the left.
    float fill = 1;
};

enum class TextAlign { Left, Center, Right };

/// Bold UTF-8 text, centred vertically in the rectangle. Only '\n' breaks a line, and nothing is clipped:
/// see `Font::Measure`.
struct OverlayText {
    Rect rect;
    std::string text;
    /// The height of an em.
    float size = 24;
    Color color = kWhite;
    TextAlign align = TextAlign::Center;
    /// Drawn around the letters, up to a sixth of the size.
    float outline = 0;
    Color outlineColor;
    /// Repeats the outline this far below, like a hard shadow.
    float drop = 0;
};

/// What is drawn over the world in one frame, back to front. Lengths are pixels, the origin is at the lower
/// left.
class Overlay {
public:
    using Item = std::variant<OverlayBox, OverlayIcon, OverlayText>;
    using Painter = std::function<void(Overlay&)>;

    /// For as long as the runtime lives, `painter` is asked for its items whenever a frame is drawn, so
    /// never in a headless run. It must only read the game.
    static void AddPainter(Painter painter);
    /// Asks the painters, in the order in which they were added.
    static Overlay Paint();

    template <class Shape>
    void Add(Shape shape) {
        items.emplace_back(std::move(shape));
    }
    const std::vector<Item>& Items() const { return items; }

private:
    std::vector<Item> items;
};

}  // namespace engine
