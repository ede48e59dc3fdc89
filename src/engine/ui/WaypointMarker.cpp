#include "engine/ui/WaypointMarker.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/data/Schema.h"
#include "engine/reactive/Roster.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/Overlay.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

/// Readable at 960 x 540 too.
constexpr float kCaptionUnits = 18;
/// Canvas units between an icon and a panel or figure that it slides off.
constexpr float kGap = 6;

Rect Square(Vec2 center, float side) {
    return {center - side / 2, Vec2(side)};
}

bool Overlaps(const Rect& a, const Rect& b) {
    const Vec2 depth = glm::min(a.Max(), b.Max()) - glm::max(a.position, b.position);
    return depth.x > 0 && depth.y > 0;
}

/// Within half the gap of it: an icon that touches a panel or a price reads as part of it.
bool Crowds(const Rect& drawn, const Rect& other) {
    const float margin = kGap * 0.5f * Canvas::PixelsPerUnit();
    return Overlaps({drawn.position - margin, drawn.size + 2 * margin}, other);
}

}  // namespace

void WaypointMarker::Describe(Schema<WaypointMarker>& schema) {
    schema.Field("sprite", &WaypointMarker::sprite);
    schema.Field("caption", &WaypointMarker::caption);
    schema.Field("color", &WaypointMarker::color);
    schema.Field("size", &WaypointMarker::size);
    schema.Field("margins", &WaypointMarker::margins);
    schema.Field("wideMargins", &WaypointMarker::wideMargins);
    schema.Field("coveredTop", &WaypointMarker::coveredTop);
    schema.Field("wideCoveredTop", &WaypointMarker::wideCoveredTop);
    schema.Field("seen", &WaypointMarker::seen);
    schema.Field("seenHeight", &WaypointMarker::seenHeight);
    schema.Field("seenRadius", &WaypointMarker::seenRadius);
    schema.Field("hides", &WaypointMarker::hides);
}

void WaypointMarker::OnEnable() {
    Roster<WaypointMarker>::Join(*this, WhileEnabled());
}

void WaypointMarker::OnDisable() {
    if (hides) hides->SetActive(true);
}

void WaypointMarker::Update() {
    // Drawn half under a panel or cut by the edge, an arrow says less than the icon that stands in for it.
    if (hides) hides->SetActive(!Shown());
}

bool WaypointMarker::Shown() const {
    return Camera::Main() && IsActiveAndEnabled() && !Seen();
}

Rect WaypointMarker::Track() const {
    const Rect safe = Screen::SafeArea();
    const bool wide = Screen::Size().x > Screen::Size().y;
    const Vec4 inset =
        ((wide ? wideMargins.value_or(margins) : margins) + size / 2) * Canvas::PixelsPerUnit();
    return {safe.position + Vec2(inset.x, inset.y), safe.size - Vec2(inset.x + inset.z, inset.y + inset.w)};
}

Rect WaypointMarker::Uncovered() const {
    const Rect safe = Screen::SafeArea();
    const bool wide = Screen::Size().x > Screen::Size().y;
    const float band = (wide ? wideCoveredTop.value_or(coveredTop) : coveredTop) * Canvas::PixelsPerUnit();
    return {safe.position, safe.size - Vec2(0, band)};
}

bool WaypointMarker::InSight(Vec3 place) const {
    const Vec3 drawn = Camera::Main()->WorldToScreen(place);
    const Rect uncovered = Uncovered();
    if (drawn.z <= 0 || !uncovered.Contains(drawn) || drawn.y >= uncovered.Max().y) return false;
    return std::ranges::none_of(Roster<KeepClear>::Members(),
                                [&](const KeepClear* panel) { return panel->ScreenRect().Contains(drawn); });
}

bool WaypointMarker::Seen() const {
    const Vec3 foot = seen ? seen->Position() : Object().Position();
    if (seenHeight <= 0 && seenRadius <= 0) return InSight(foot);
    const GameObject& eye = Camera::Main()->Object();
    const Vec3 side = eye.Rotation() * Vec3(seenRadius, 0, 0);
    for (const Vec3& place :
         {foot - side, foot + side, foot + kUp * seenHeight - side, foot + kUp * seenHeight + side})
        if (!InSight(place)) return false;
    return true;
}

Rect WaypointMarker::Extent(Vec2 center, Vec2 way) const {
    const float side = size * Canvas::PixelsPerUnit();
    Rect drawn = Square(center, side);
    // The drop's point reaches past the disc, towards what it marks (see `Paint`).
    const Vec2 tip = center + way * (side * (0.35f + 0.25f * std::numbers::sqrt2_v<float>));
    drawn = {glm::min(drawn.position, tip), glm::max(drawn.Max(), tip) - glm::min(drawn.position, tip)};
    if (caption.empty()) return drawn;
    const float em = kCaptionUnits * Canvas::PixelsPerUnit();
    const Vec2 middle = center - way * (side * 0.5f + em * 0.75f);
    const float width = Font::Measure(caption, em).x;
    const Rect words{middle - Vec2(width / 2, 0.6f * em), {width, 1.2f * em}};
    const Vec2 low = glm::min(drawn.position, words.position);
    return {low, glm::max(drawn.Max(), words.Max()) - low};
}

std::vector<Rect> WaypointMarker::Obstacles() {
    std::vector<Rect> taken;
    for (const KeepClear* panel : Roster<KeepClear>::Members()) taken.push_back(panel->ScreenRect());
    // A price or a bar over a building, read with the icon beside it, would name the wrong thing.
    for (const Canvas* canvas : Roster<Canvas>::Members()) {
        if (canvas->InWorld()) taken.push_back(canvas->ScreenRect());
    }
    if (const Camera* camera = Camera::Main()) {
        const Viewpoint view = camera->View();
        for (const ShowThrough* shown : Roster<ShowThrough>::Members()) {
            if (const std::optional<Rect> box = shown->ScreenRect(view)) taken.push_back(*box);
        }
    }
    return taken;
}

Vec2 WaypointMarker::KeepOff(Vec2 center, Vec2 way, bool alongX) const {
    const std::vector<Rect> taken = Obstacles();
    const Rect track = Track();
    const float gap = kGap * Canvas::PixelsPerUnit();
    // First along the edge towards its middle, where the panels thin out; failing that, straight in.
    for (const int axis : {alongX ? 0 : 1, alongX ? 1 : 0}) {
        const float middle = track.Center()[axis];
        const float toward = center[axis] <= middle ? 1.0f : -1.0f;
        Vec2 moved = center;
        for (int step = 0; step < 8; ++step) {
            const Rect drawn = Extent(moved, way);
            const auto hit =
                std::ranges::find_if(taken, [&](const Rect& other) { return Crowds(drawn, other); });
            if (hit == taken.end()) return moved;
            const float by = toward > 0 ? hit->Max()[axis] - drawn.position[axis] + gap
                                        : hit->position[axis] - drawn.Max()[axis] - gap;
            moved[axis] += by;
            if (moved[axis] < track.position[axis] || moved[axis] > track.Max()[axis]) break;
        }
    }
    return center;
}

std::optional<WaypointMarker::Placement> WaypointMarker::Beside(Vec2 point) const {
    const float side = size * Canvas::PixelsPerUnit();
    const float gap = kGap * Canvas::PixelsPerUnit();
    // Within the edge's track and below the panels along the top.
    const Rect track = Track();
    const Rect room{track.position, glm::min(track.Max(), Uncovered().Max() - side / 2) - track.position};
    const float across = point.x <= room.Center().x ? 1.0f : -1.0f;
    std::vector<Rect> taken;
    for (const KeepClear* panel : Roster<KeepClear>::Members()) taken.push_back(panel->ScreenRect());
    // Nor over a price or a bar, which it would hide.
    for (const Canvas* canvas : Roster<Canvas>::Members()) {
        if (canvas->InWorld() && canvas->Alpha() > 0) taken.push_back(canvas->DrawnRect());
    }
    // Over it as the arrow would stand, else at its side towards the middle, else under it.
    for (const Vec2& way : {Vec2(0, -1), Vec2(-across, 0), Vec2(0, 1)}) {
        const Placement placed{point - way * (side / 2 + gap), way};
        const Rect drawn = Extent(placed.center, way);
        if (!room.Contains(placed.center)) continue;
        if (std::ranges::none_of(taken, [&](const Rect& other) { return Crowds(drawn, other); }))
            return placed;
    }
    return std::nullopt;
}

std::optional<WaypointMarker::Placement> WaypointMarker::Place() const {
    if (!Shown()) return std::nullopt;
    const Camera* camera = Camera::Main();

    // A place in plain view is marked where it stands: from the edge the icon would point across the screen
    // at it, and flip sides as the figure passes under it. Its top first, where the arrow would stand.
    for (const Vec3& place : {seen ? seen->Position() : Object().Position(), Object().Position()}) {
        if (!InSight(place)) continue;
        const Vec3 drawn = camera->WorldToScreen(place);
        if (const std::optional<Placement> placed = Beside(Vec2(drawn))) return placed;
    }

    // Taken in the camera's own space, the way is also right for a place behind the camera.
    const GameObject& eye = camera->Object();
    Vec2 way = glm::inverse(eye.Rotation()) * (Object().Position() - eye.Position());
    if (way == Vec2()) way = {0, -1};
    const Rect track = Track();
    const Vec2 reach = glm::abs(way) / (track.size * 0.5f);
    const Vec2 center = track.Center() + way / std::max(reach.x, reach.y);
    const Vec2 out = glm::normalize(center - track.Center());
    return Placement{KeepOff(center, out, reach.y >= reach.x), out};
}

std::optional<Vec2> WaypointMarker::ScreenPosition() const {
    if (!Shown()) return std::nullopt;
    for (const Arranged& each : Arrange()) {
        if (each.marker == this) return each.placed.center;
    }
    return std::nullopt;
}

std::optional<Rect> WaypointMarker::ScreenRect() const {
    if (!Shown()) return std::nullopt;
    for (const Arranged& each : Arrange()) {
        if (each.marker == this) return Extent(each.placed.center, each.placed.way);
    }
    return std::nullopt;
}

std::vector<WaypointMarker::Arranged> WaypointMarker::Arrange() {
    std::vector<Arranged> arranged;
    std::vector<Rect> icons;
    const std::vector<Rect> obstacles = Obstacles();
    // They come first.
    const std::size_t panels = Roster<KeepClear>::Members().size();
    for (const WaypointMarker* marker : Roster<WaypointMarker>::Members()) {
        const std::optional<Placement> placed = marker->Place();
        if (!placed) continue;
        const float side = marker->size * Canvas::PixelsPerUnit();
        const Vec2 way = placed->way;
        // Two icons at one place step apart along the edge, towards its middle, captions and all, and stay
        // on the screen: pushed straight apart, one went off it. The one that steps keeps off the panels and
        // the labels that it kept off before, where it can.
        const Rect track = marker->Track();
        const bool onSide =
            placed->center.x <= track.position.x + 0.5f || placed->center.x >= track.Max().x - 0.5f;
        Vec2 along = onSide ? Vec2(0, 1) : Vec2(1, 0);
        if (glm::dot(along, track.Center() - placed->center) < 0) along = -along;
        // Clear of the other icons and of the first `kept` obstacles: of all of them, else of the panels.
        const auto free = [&](Vec2 center, std::size_t kept) {
            const Rect drawn = marker->Extent(center, way);
            const auto covers = [&](const Rect& other) { return Overlaps(drawn, other); };
            return std::ranges::none_of(icons, covers) &&
                   std::none_of(obstacles.begin(), obstacles.begin() + kept, covers);
        };
        Vec2 center = placed->center;
        if (!free(center, 0)) {
            // Towards the middle first, then the other way.
            bool found = false;
            for (const std::size_t kept : {obstacles.size(), panels, std::size_t(0)}) {
                for (const float sense : {1.0f, -1.0f}) {
                    center = placed->center;
                    for (int step = 0; step < 32 && !free(center, kept); ++step)
                        center = glm::clamp(center + sense * along * (side / 4), track.position, track.Max());
                    found = free(center, kept);
                    if (found) break;
                }
                if (found) break;
            }
        }
        icons.push_back(marker->Extent(center, way));
        arranged.push_back({marker, {center, way}});
    }
    return arranged;
}

void WaypointMarker::PaintAll(Overlay& overlay) {
    for (const Arranged& each : Arrange()) each.marker->Paint(overlay, each.placed.center, each.placed.way);
}

void WaypointMarker::Paint(Overlay& overlay, Vec2 center, Vec2 way) const {
    const float side = size * Canvas::PixelsPerUnit();
    const float heading = glm::degrees(Atan2(way.y, way.x));
    const float em = kCaptionUnits * Canvas::PixelsPerUnit();
    const Vec2 middle = center - way * (side * 0.5f + em * 0.75f);
    const Rect captionRect{middle - Vec2(2 * side, 0.6f * em), Vec2(4 * side, 1.2f * em)};
    // It fades over a servant that works near the edge, caption and all.
    const float alpha = ShowThrough::AlphaOver(Extent(center, way));
    const auto faded = [&](Color tint) {
        tint.a *= alpha;
        return tint;
    };

    // A disc and one corner of a square make a drop; a larger one behind it is its outline.
    const auto drop = [&](float diameter, Color tint) {
        overlay.Add(OverlayBox{.rect = Square(center + way * (diameter * 0.35f), diameter / 2),
                               .color = faded(tint),
                               .radius = diameter * 0.06f,
                               .rotation = heading + 45});
        overlay.Add(OverlayBox{.rect = Square(center, diameter), .color = faded(tint), .radius = diameter});
    };
    drop(side, kInk);
    drop(side * 0.88f, color);
    if (sprite) {
        overlay.Add(
            OverlayIcon{.rect = Square(center, side * 0.72f), .sprite = sprite.Get(), .tint = faded(kWhite)});
    }
    if (caption.empty()) return;
    overlay.Add(OverlayText{.rect = captionRect,
                            .text = caption,
                            .size = em,
                            .color = faded(kWhite),
                            .outline = 0.14f * em,
                            .outlineColor = faded(kInk),
                            .drop = 0.07f * em});
}

}  // namespace engine
