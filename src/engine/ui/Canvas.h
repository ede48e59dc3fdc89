#pragma once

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

    bool InWorld() const { return world; }

private:
    friend class RectTransform;
    struct Probe;

    /// Those that can be seen, back to front.
    static std::vector<Canvas*> Visible();
    static void Test(const RectTransform& rect, const RectTransform::Frame& outer, Probe& probe);

    void OnEnable() override;
    /// The pixel that the root rectangle is placed from, and its depth; none when it is behind the camera or
    /// would be cut.
    std::optional<Vec3> Pin() const;
    /// `covered` grown by the descendants of `rect`, whose lower left corner is at `frame`.
    static Rect Reach(const RectTransform& rect, const RectTransform::Frame& frame, Rect covered);
    RectTransform::Frame RootFrame() const;
    void LayOut();

    bool world = false;
    int order = 0;  ///< Higher ones are in front.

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

/// World canvases fade out as they slide under this rectangle, so that two texts are never read through each
/// other. The rectangle itself fades over whatever must be seen (`ShowThrough`).
class KeepClear final : public Widget {
public:
    /// What is left of something that is drawn on those pixels, from 0 to 1.
    static float AlphaAt(const Rect& pixels);

private:
    void OnEnable() override;
    void Style(Brush& brush) const override;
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
    /// What is left of something that is drawn on those pixels, from `kThrough` to 1.
    static float AlphaOver(const Rect& pixels);
    static constexpr float kThrough = 0.3f;

private:
    void OnEnable() override;

    float from = 0;       ///< Metres; what lies below may be covered, such as an arrow's point.
    float height = 1.8f;  ///< Metres.
    float radius = 0.4f;  ///< Metres.
};

}  // namespace engine
