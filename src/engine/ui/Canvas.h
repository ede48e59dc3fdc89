#pragma once

#include <cstdint>
#include <optional>

#include "engine/ui/Widget.h"

namespace engine {

class Button;
struct Viewpoint;

/// The root of a tree of rectangles; disabling it hides the tree. A screen canvas covers the window, and is
/// at least 540 x 960 units. A world canvas is as large as its own rectangle says, has its pivot pinned over
/// its object, and lies under every screen canvas; it is never cut by the edge of the safe area.
class Canvas final : public Widget {
public:
    /// What a press at some place lands on.
    struct Hit {
        bool taken = false;
        Button* button = nullptr;
    };

    static void Describe(Schema<Canvas>& schema);

    static float PixelsPerUnit();
    static Hit HitTest(Vec2 pixel);
    /// Draws every canvas and waypoint marker.
    static void PaintAll(Overlay& overlay);
    /// How many canvases have been added so far, for the rectangles that remember theirs.
    static std::uint64_t Added();

    bool InWorld() const { return world; }
    /// The pixels that it covers, with whatever hangs out of its rectangle, such as an icon beside a bar.
    Rect DrawnRect() const;
    /// How much of it is drawn, from 0 to 1: a world canvas fades out before it reaches a `KeepClear`, and
    /// over what must be seen.
    float Alpha() const;

private:
    friend class RectTransform;
    struct Probe;

    /// Those that can be seen, back to front.
    static std::vector<Canvas*> Visible();
    static void Test(const RectTransform& rect, const RectTransform::Frame& outer, Probe& probe);

    void Prepare() override;
    void OnEnable() override;
    /// The pixel that the root rectangle is placed from, and its depth; none when it is behind the camera or
    /// would be cut.
    std::optional<Vec3> Pin() const;
    /// What the root and its descendants cover, in units from the pin.
    Rect Extent() const;
    /// `covered` grown by the descendants of `rect`, whose lower left corner is at `frame`.
    static Rect Reach(const RectTransform& rect, const RectTransform::Frame& frame, Rect covered);
    RectTransform::Frame RootFrame() const;
    void LayOut();

    bool world = false;
    int order = 0;  ///< Higher ones are in front.
    /// A world canvas that must be read where it stands, such as what the figure says or a mill's store,
    /// moves down under a `KeepClear` above it rather than fade before it, while its object is below the
    /// panel.
    bool dodges = false;

    bool stale = true;
    Vec2 laidOutFor;
};

/// Fades its object and the descendants. At alpha 0 they take no touches.
class CanvasGroup final : public Widget {
public:
    static void Describe(Schema<CanvasGroup>& schema);

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = Clamp01(value); }

private:
    void Style(Brush& brush) const override { brush.alpha *= alpha; }

    float alpha = 1;
};

/// World canvases fade out as they come near this rectangle, and are gone before they would slide under it,
/// so that nothing is read through it or cut by it. The rectangle itself fades over whatever must be seen
/// (`ShowThrough`).
class KeepClear final : public Widget {
public:
    /// What is left of something that is drawn on those pixels, from 0 to 1, under these and `Covers`.
    static float AlphaAt(const Rect& pixels);

private:
    void OnEnable() override;
    void Style(Brush& brush) const override;
};

/// A panel that asks for an answer, such as a building's sheet. World canvases keep clear of it as of a
/// `KeepClear`; whatever else is under it, it hides on purpose.
class Covers final : public Widget {
private:
    void OnEnable() override;
};

/// What the interface must never hide, such as the figure or a guide arrow: the rectangles that keep clear
/// and world canvases fade over it. Its box rises from `from` to `height` over its object's origin.
class ShowThrough final : public Component {
public:
    static void Describe(Schema<ShowThrough>& schema);

    /// The pixels that its box covers; none while any of it is behind the camera.
    std::optional<Rect> ScreenRect() const;
    /// The same in the main camera's `view`, for a walk over many.
    std::optional<Rect> ScreenRect(const Viewpoint& view) const;
    /// What is left of something that is drawn on those pixels, from the least `Through` to 1.
    static float AlphaOver(const Rect& pixels);
    static constexpr float kThrough = 0.3f;
    float Through() const { return through; }

private:
    void OnEnable() override;

    float from = 0;       ///< Metres; what lies below may be covered, such as an arrow's point.
    float height = 1.8f;  ///< Metres.
    float radius = 0.4f;  ///< Metres.
    /// What is left of a panel or a price over it. One of many, such as a servant, leaves enough of a counter
    /// to read it by.
    float through = kThrough;
    /// World canvases that dodge step up over it rather than fade, such as a price over the figure that
    /// stands at its site.
    bool lifts = false;

    friend class Canvas;
};

}  // namespace engine
