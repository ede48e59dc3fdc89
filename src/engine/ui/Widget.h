#pragma once

#include <optional>

#include "engine/ui/RectTransform.h"

namespace engine {

class Overlay;

/// The default colour of outlines.
inline constexpr Color kInk{0.29f, 0.173f, 0.114f, 1};

/// As the eye sees it, from 0 to 1.
inline float Lightness(const Color& color) {
    return 0.3f * color.r + 0.55f * color.g + 0.15f * color.b;
}

/// How one rectangle is drawn; its children start from a copy.
struct Brush {
    Overlay* overlay = nullptr;
    Vec2 origin;      ///< The lower left corner, in pixels.
    Vec2 size;        ///< In units.
    float scale = 1;  ///< Pixels to the unit.
    float alpha = 1;
    /// What is left where a panel fades over something that must be seen; writing keeps `kLegible` of it.
    float through = 1;
    float grey = 0;  ///< How far colours are drained, from 0 to 1.
    static constexpr float kLegible = 0.8f;

    Rect Pixels() const { return {origin, size * scale}; }
    Color Tint(Color color) const;
    /// The same for writing, which stays legible over whatever it lets show through.
    Color TintWords(Color color) const;
    /// Scales about the middle.
    void Zoom(float factor);
};

/// What a rectangle shows or does. An object without a `RectTransform` is given one.
class Widget : public Component {
public:
    RectTransform& Transform() const { return *transform; }
    /// In pixels.
    Rect ScreenRect() const { return transform->ScreenRect(); }

protected:
    void Prepare() override;
    void OnEnable() override { transform->Invalidate(); }
    void OnDisable() override;

private:
    friend class Canvas;
    friend class RectTransform;

    /// The size that its content needs.
    virtual Vec2 Measure() const { return {}; }
    /// Changes the look of the object and its descendants. It has no effect on layout or touches.
    virtual void Style(Brush&) const {}
    virtual void Paint(const Brush&) const {}
    /// Whether a press on it is kept from the world and from the widgets behind it.
    virtual bool BlocksTouch(const Canvas&) const { return false; }

    Handle<RectTransform> transform;
};

}  // namespace engine
