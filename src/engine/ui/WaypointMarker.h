#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/data/Asset.h"
#include "engine/scene/Component.h"

namespace engine {

class Overlay;
class Sprite;

/// While its object is out of sight, shows an icon at the edge that points the way. It needs no canvas. A
/// place under the panels along the top of the screen, or under any panel that keeps clear, is out of sight
/// too. The icon slides along the edge off those panels, off the labels over things and off whatever shows
/// through the interface. While the place is in sight but what must be seen of it is not, such as an arrow
/// that the edge would cut, the icon stands beside the place and points at it, rather than at an edge.
class WaypointMarker final : public Component {
public:
    static void Describe(Schema<WaypointMarker>& schema);

    const Asset<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(Asset<Sprite> newSprite) { sprite = newSprite; }
    /// A word under the icon, towards the middle of the screen, that says what lies that way.
    void SetCaption(std::string text) { caption = std::move(text); }

    /// The pixel at the middle of the icon; none while it is not shown.
    std::optional<Vec2> ScreenPosition() const;
    /// The pixels of the icon, its point and its caption, as drawn; none while it is not shown.
    std::optional<Rect> ScreenRect() const;
    /// Draws them all; one that would cover another steps aside.
    static void PaintAll(Overlay& overlay);

private:
    struct Placement {
        Vec2 center;
        Vec2 way;  ///< On the screen, from the icon's middle towards what it marks.
    };
    struct Arranged {
        const WaypointMarker* marker;
        Placement placed;
    };
    /// Where each shown icon is drawn, after those that would cover another have stepped aside.
    static std::vector<Arranged> Arrange();
    /// What an icon at the edge keeps off: panels, the labels over things, and what shows through.
    static std::vector<Rect> Obstacles();
    std::optional<Placement> Place() const;
    /// Beside a point in plain view, over it where there is room; none if no side has room.
    std::optional<Placement> Beside(Vec2 point) const;
    void Paint(Overlay& overlay, Vec2 center, Vec2 way) const;
    /// The pixels of the icon and its caption.
    Rect Extent(Vec2 center, Vec2 way) const;
    /// Moves a place on the track off the panels and figures that it would cover.
    Vec2 KeepOff(Vec2 center, Vec2 way, bool alongX) const;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    /// The part of the screen that the icon's middle keeps to.
    Rect Track() const;
    /// Whether a point in the world is drawn on the screen and clear of the panels.
    bool InSight(Vec3 place) const;
    /// The pixels below the panels along the top.
    Rect Uncovered() const;
    /// Whether what must be in sight is, from its foot to `seenHeight` over it.
    bool Seen() const;
    /// Whether the icon is shown, as `ScreenPosition` tells, without working out where; asked every frame.
    bool Shown() const;

    Asset<Sprite> sprite;
    std::string caption;
    Color color{1, 0.97f, 0.9f, 1};
    float size = 48;                ///< In canvas units.
    Vec4 margins{16, 40, 16, 150};  ///< Left, bottom, right and top, from the safe area.
    /// The same on a screen wider than tall, where the figure in the middle is nearer every edge.
    std::optional<Vec4> wideMargins;
    /// In canvas units down from the safe area's top: the band that the panels there cover.
    float coveredTop = 0;
    std::optional<float> wideCoveredTop;
    /// The object that must be in sight for the icon to give way, such as an arrow over the place; its own by
    /// default.
    Handle<GameObject> seen;
    /// Metres over `seen` and to either side of it that must be in sight as well, such as an arrow's top.
    float seenHeight = 0;
    float seenRadius = 0;
    /// Not drawn while the icon stands in for it: an arrow that the edge or a panel would cut.
    Handle<GameObject> hides;
};

}  // namespace engine
