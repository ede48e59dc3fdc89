#pragma once

#include <array>
#include <string>

#include "engine/render/Overlay.h"
#include "engine/ui/Widget.h"

namespace engine {

class Value;

constexpr auto EnumNames(TextAlign) {
    return std::array{"Left", "Center", "Right"};
}

/// Bold, outlined text. It shrinks until it fits its rectangle, and keeps its colour on a grey button. One
/// that wraps breaks its lines between words first, at each size it tries.
class Label final : public Widget {
public:
    static void Describe(Schema<Label>& schema);

    const std::string& Text() const { return text; }
    void SetText(std::string newText);
    Color GetColor() const { return color; }
    void SetColor(Color newColor) { color = newColor; }
    /// The size that it was given, and the size at which it fits its rectangle now, in units.
    float GivenSize() const { return size; }
    float FittedSize() const;

private:
    /// The size at which the text fits a rectangle of some size.
    struct Fitted {
        Vec2 room;
        float size = 0;
        std::string lines;  ///< The text as it is drawn.
    };

    /// For graphs: any value as text.
    void Show(const Value& value);
    Vec2 Measure() const override;
    void Paint(const Brush& brush) const override;
    Fitted Fit(Vec2 room) const;
    /// The text broken between words into lines no wider than `width` where it can be.
    std::string Wrap(float size, float width) const;

    std::string text;
    float size = 24;
    Color color = kWhite;
    TextAlign align = TextAlign::Center;
    bool wrap = false;
    float outline = 0.12f;              ///< In ems.
    std::optional<Color> outlineColor;  ///< Unset: ink around a light text, white around a dark one.

    mutable std::optional<Fitted> fitted;
};

}  // namespace engine
