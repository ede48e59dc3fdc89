#include "engine/ui/WaypointMarker.h"

#include <cmath>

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

Rect Square(Vec2 center, float side) {
    return {center - side / 2, Vec2(side)};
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
}

void WaypointMarker::OnEnable() {
    Roster<WaypointMarker>::Join(*this, WhileEnabled());
}

Rect WaypointMarker::Track() const {
    const Rect safe = Screen::SafeArea();
    const bool wide = Screen::Size().x > Screen::Size().y;
    const Vec4 inset =
        ((wide ? wideMargins.value_or(margins) : margins) + size / 2) * Canvas::PixelsPerUnit();
    return {safe.position + Vec2(inset.x, inset.y), safe.size - Vec2(inset.x + inset.z, inset.y + inset.w)};
}

bool WaypointMarker::InSight(Vec3 place) const {
    const Vec3 drawn = Camera::Main()->WorldToScreen(place);
    if (drawn.z <= 0 || !Rect{{}, Screen::Size()}.Contains(drawn)) return false;
    const bool wide = Screen::Size().x > Screen::Size().y;
    const Rect safe = Screen::SafeArea();
    const float band = (wide ? wideCoveredTop.value_or(coveredTop) : coveredTop) * Canvas::PixelsPerUnit();
    return drawn.y < safe.Max().y - band;
}

std::optional<Vec2> WaypointMarker::ScreenPosition() const {
    const Camera* camera = Camera::Main();
    if (!camera || !IsActiveAndEnabled()) return std::nullopt;
    if (InSight(seen ? seen->Position() : Object().Position())) return std::nullopt;

    // Taken in the camera's own space, the way is also right for a place behind the camera.
    const GameObject& eye = camera->Object();
    Vec2 way = glm::inverse(eye.Rotation()) * (Object().Position() - eye.Position());
    if (way == Vec2()) way = {0, -1};
    const Rect track = Track();
    const Vec2 reach = glm::abs(way) / (track.size * 0.5f);
    return track.Center() + way / std::max(reach.x, reach.y);
}

void WaypointMarker::PaintAll(Overlay& overlay) {
    std::vector<Rect> taken;
    for (const WaypointMarker* marker : Roster<WaypointMarker>::Members()) {
        std::optional<Vec2> center = marker->ScreenPosition();
        if (!center) continue;
        const float side = marker->size * Canvas::PixelsPerUnit();
        const Vec2 way = glm::normalize(*center - marker->Track().Center());
        for (const Rect& other : taken) {
            const float room = (side + other.size.x) / 2;
            const Vec2 offset = *center - other.Center();
            if (glm::length(offset) >= room) continue;
            center =
                other.Center() + room * (offset == Vec2() ? Vec2(-way.y, way.x) : glm::normalize(offset));
        }
        taken.push_back(Square(*center, side));
        marker->Paint(overlay, *center, way);
    }
}

void WaypointMarker::Paint(Overlay& overlay, Vec2 center, Vec2 way) const {
    const float side = size * Canvas::PixelsPerUnit();
    const float heading = glm::degrees(Atan2(way.y, way.x));
    const float em = kCaptionUnits * Canvas::PixelsPerUnit();
    const Vec2 middle = center - way * (side * 0.5f + em * 0.75f);
    const Rect captionRect{middle - Vec2(2 * side, 0.6f * em), Vec2(4 * side, 1.2f * em)};
    // It fades over a servant that works near the edge, caption and all.
    Rect drawn = Square(center, side);
    if (!caption.empty()) {
        const float width = Font::Measure(caption, em).x;
        const Rect words{middle - Vec2(width / 2, 0.6f * em), {width, 1.2f * em}};
        const Vec2 low = glm::min(drawn.position, words.position);
        drawn = {low, glm::max(drawn.Max(), words.Max()) - low};
    }
    const float alpha = ShowThrough::AlphaOver(drawn);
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
