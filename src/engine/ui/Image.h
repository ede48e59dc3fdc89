#pragma once

#include "engine/data/Asset.h"
#include "engine/ui/Widget.h"

namespace engine {

class Sprite;

/// A sprite, or a rounded panel. With neither a sprite nor a colour it shows nothing.
class Image final : public Widget {
public:
    static void Describe(Schema<Image>& schema);

    const Asset<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(Asset<Sprite> newSprite) { sprite = newSprite; }
    Color GetColor() const { return color.value_or(kWhite); }
    void SetColor(Color newColor) { color = newColor; }
    /// The share that is drawn, from the left.
    float FillAmount() const { return fill; }
    void SetFillAmount(float share) { fill = Clamp01(share); }

private:
    void Paint(const Brush& brush) const override;
    bool BlocksTouch(const Canvas& canvas) const override;

    Asset<Sprite> sprite;
    std::optional<Color> color;
    float fill = 1;

    // A panel's look
    std::optional<Color> bottomColor;
    float radius = 0;
    float outline = 0;
    Color outlineColor = kInk;
    float shadow = 0;  ///< How far a soft shadow falls below it.
    /// Unset, panels on a screen canvas do.
    std::optional<bool> blocksTouch;
};

/// A rounded bar that fills from the left.
class ProgressBar final : public Widget {
public:
    static void Describe(Schema<ProgressBar>& schema);

    /// From 0 to 1.
    float Progress() const { return max > 0 ? Clamp01(value / max) : 0; }
    void SetProgress(float share) { value = Clamp01(share) * max; }
    void SetValue(float newValue) { value = newValue; }
    void SetMax(float newMax) { max = newMax; }
    Color GetColor() const { return color; }
    void SetColor(Color newColor) { color = newColor; }

private:
    void Paint(const Brush& brush) const override;

    float value = 0;
    float max = 1;
    Color color{0.45f, 0.82f, 0.29f, 1};
    Color trackColor = kInk;
    float inset = 3;  ///< The rim of track around the fill.
};

}  // namespace engine
