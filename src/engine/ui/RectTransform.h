#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/animation/TweenAnimation.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Canvas;
class Json;
class Widget;
struct Brush;

/// Two corners in a parent's rectangle, as shares of its size. Along an axis on which they differ, the child
/// stretches with the parent. In data: "center", "top", "bottom-left", …, "fill", "fill-x", "fill-y",
/// "fill-top", "fill-left", …, or [x, y], or [left, bottom, right, top].
struct Anchors {
    Vec2 min;
    Vec2 max;
};
void Decode(const Json& json, Anchors& out);

/// Where a rectangle goes instead on a screen that is wider than tall. What it leaves out stays as it is.
struct WidePlacement {
    std::optional<Anchors> anchors;
    std::optional<Vec2> pivot;
    std::optional<Vec2> position;
};
void Decode(const Json& json, WidePlacement& out);

/// A rectangle of the interface, under a `Canvas`. Lengths are canvas units: pixels of a 540 x 960 screen,
/// y upwards. It is scaled about its pivot by the x of its object's local scale.
///
///     "rect": { "anchor": "top-left", "position": [12, -12], "size": [120, 0] }
///
/// The pivot follows the anchor unless it is given. A length of 0 fits the label or the `Layout` on the
/// object. With neither anchor nor size it fills its parent, or fits its content when a `Layout` places it.
/// "wide": { "anchor": …, "pivot": …, "position": … } places it otherwise on a screen wider than tall.
class RectTransform final : public Component, public IAnchored {
public:
    static void Describe(Schema<RectTransform>& schema);

    /// From the anchors to the pivot. A `Layout` on the parent overrules it.
    Vec2 AnchoredPosition() const override;
    void SetAnchoredPosition(Vec2 anchored) override;
    /// The size; along a stretched axis, what is added to the distance between the anchors.
    Vec2 SizeDelta() const { return size.value_or(Vec2()); }
    void SetSizeDelta(Vec2 delta);
    /// Makes it this wide, whatever its anchors are.
    void SetWidth(float width);
    Anchors GetAnchors() const;
    /// Keeps the pivot.
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const;
    void SetIgnoreLayout(bool ignore);

    // The canvas is laid out on demand, so these are never out of date.

    Vec2 Size() const;
    float Width() const { return Size().x; }
    /// In pixels.
    Rect ScreenRect() const;
    /// A pixel as units from the pivot.
    Vec2 ScreenToLocal(Vec2 pixel) const;

    /// Something has changed that the layout depends on.
    void Invalidate() const;

private:
    friend class Canvas;
    friend class Layout;

    /// Where the rectangle's lower left corner is on the screen, and the pixels to its unit.
    struct Frame {
        Vec2 origin;
        float scale = 1;
    };

    void OnEnable() override { Invalidate(); }
    void OnDisable() override { Invalidate(); }

    /// The nearest on its object or above, kept until its object or an ancestor gets another parent or a
    /// canvas is added anywhere.
    Canvas* FindCanvas() const;
    void Gather();
    void GatherChildren(const GameObject& object);
    /// The size that it asks for along the axes on which it is not stretched.
    Vec2 WantedSize() const;
    void PlaceIn(Vec2 parentSize);
    void Place(const Rect& inParent);
    Frame ScreenFrame() const;
    /// Under a canvas that is laid out.
    Frame FrameIn(const Canvas& canvas) const;
    Frame Enter(const Frame& outer) const;
    void Paint(Brush brush) const;

    /// The placement on a wide screen, where one is given and the screen is wide.
    const WidePlacement* Wide() const;

    std::optional<Anchors> anchors;
    std::optional<Vec2> pivot;
    std::optional<Vec2> size;
    Vec2 position;
    std::optional<WidePlacement> wide;
    Vec2 margin;        ///< Left free at both ends of a stretched axis.
    bool grow = false;  ///< Takes the room that is left in a `Layout`.
    bool ignoreLayout = false;

    // Set by the layout.
    Rect placed;  ///< From the parent's lower left corner.
    Handle<RectTransform> parent;
    std::vector<Handle<RectTransform>> children;
    std::vector<Handle<Widget>> widgets;

    mutable Handle<Canvas> canvas;
    mutable std::uint64_t canvasesSeen = 0;  ///< How many canvases had been added when it was found.
    mutable Subscription watch;              ///< Of its object's parents.
};

}  // namespace engine
