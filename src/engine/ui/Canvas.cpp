#include "engine/ui/Canvas.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include "engine/data/Schema.h"
#include "engine/reactive/Roster.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/WaypointMarker.h"

namespace engine {
namespace {

constexpr float kUnitsPerDp = 1.5f;
/// How far a world canvas's content may reach past its own rectangle, in units.
constexpr float kOverhang = 60;
/// How far in front of a `KeepClear` a world canvas begins to fade, and how far under what must be seen it
/// has faded as far as it does, in units.
constexpr float kFadeDepth = 8;
/// How far inside the safe area a world canvas that is moved in stops, in units: flush with the edge it looks
/// cut, and its outline and shadow would be.
constexpr float kEdgeGap = 8;

struct CanvasCount {
    std::uint64_t added = 0;
};

/// What world canvases keep clear of, in pixels.
std::vector<Rect> Avoided() {
    std::vector<Rect> rects;
    for (const KeepClear* panel : Roster<KeepClear>::Members()) rects.push_back(panel->ScreenRect());
    for (const Covers* panel : Roster<Covers>::Members()) rects.push_back(panel->ScreenRect());
    return rects;
}

/// How far one rectangle reaches into another, in units. When they do not meet, minus the widest gap between
/// them along an axis.
float Depth(const Rect& a, const Rect& b) {
    const Vec2 overlap = glm::min(a.Max(), b.Max()) - glm::max(a.position, b.position);
    return std::min(overlap.x, overlap.y) / Canvas::PixelsPerUnit();
}

}  // namespace

/// One press on its way from the front of the interface to the back.
struct Canvas::Probe {
    Vec2 pixel;
    const Canvas* canvas = nullptr;
    /// The first button whose grown target holds the press; one that is really under it wins.
    Button* near = nullptr;
    Hit hit;
};

void Canvas::Describe(Schema<Canvas>& schema) {
    schema.Field("world", &Canvas::world);
    schema.Field("order", &Canvas::order);
    schema.Field("dodges", &Canvas::dodges);
}

float Canvas::PixelsPerUnit() {
    return Screen::PixelsPerDp() / kUnitsPerDp;
}

Canvas::Hit Canvas::HitTest(Vec2 pixel) {
    Probe probe{pixel};
    const std::vector<Canvas*> canvases = Visible();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend() && !probe.hit.taken; ++canvas) {
        probe.canvas = *canvas;
        Test((*canvas)->Transform(), (*canvas)->RootFrame(), probe);
    }
    return probe.hit.button || !probe.near ? probe.hit : Hit{true, probe.near};
}

void Canvas::Test(const RectTransform& rect, const RectTransform::Frame& outer, Probe& probe) {
    const GameObject& object = rect.Object();
    const auto* group = object.GetComponent<CanvasGroup>();
    if (!object.IsActive() || (group && group->Alpha() <= 0)) return;

    const RectTransform::Frame frame = rect.Enter(outer);
    for (auto child = rect.children.rbegin(); child != rect.children.rend() && !probe.hit.taken; ++child) {
        if (*child) Test(**child, frame, probe);
    }
    if (probe.hit.taken) return;

    const auto blocks = [&](const auto& widget) {
        return widget && widget->Enabled() && widget->BlocksTouch(*probe.canvas);
    };
    const bool inside = Rect{frame.origin, rect.placed.size * frame.scale}.Contains(probe.pixel);
    if (inside && std::ranges::any_of(rect.widgets, blocks)) {
        probe.hit = {true, object.GetComponentInParents<Button>()};
    } else if (auto* button = object.GetComponent<Button>(); button && button->Enabled() && !probe.near) {
        if (button->TouchRect().Contains(probe.pixel)) probe.near = button;
    }
}

void Canvas::PaintAll(Overlay& overlay) {
    const std::vector<Canvas*> canvases = Visible();
    const auto paint = [&](bool inWorld) {
        for (const Canvas* canvas : canvases) {
            if (canvas->world != inWorld) continue;
            const RectTransform::Frame frame = canvas->RootFrame();
            canvas->Transform().Paint({.overlay = &overlay,
                                       .origin = frame.origin,
                                       .scale = frame.scale,
                                       .alpha = canvas->Alpha()});
        }
    };
    paint(true);
    WaypointMarker::PaintAll(overlay);
    paint(false);
}

std::vector<Canvas*> Canvas::Visible() {
    struct Layer {
        std::tuple<bool, int, float> rank;
        Canvas* canvas;
    };
    std::vector<Layer> layers;
    for (Canvas* canvas : Roster<Canvas>::Members()) {
        const std::optional<Vec3> pin = canvas->Pin();
        if (!pin) continue;
        canvas->LayOut();
        const Vec2 reach =
            (canvas->Transform().placed.size + glm::abs(canvas->Transform().position) + kOverhang) *
            PixelsPerUnit();
        if (!Rect{-reach, Screen::Size() + 2.0f * reach}.Contains(*pin)) continue;
        layers.push_back({{!canvas->world, canvas->order, -pin->z}, canvas});
    }
    std::ranges::stable_sort(layers, {}, &Layer::rank);
    std::vector<Canvas*> canvases(layers.size());
    std::ranges::transform(layers, canvases.begin(), &Layer::canvas);
    return canvases;
}

std::uint64_t Canvas::Added() {
    return Slot<CanvasCount>().added;
}

void Canvas::Prepare() {
    ++Slot<CanvasCount>().added;
    Widget::Prepare();
}

void Canvas::OnEnable() {
    Widget::OnEnable();
    Roster<Canvas>::Join(*this, WhileEnabled());
    Button::RouteTouches();
}

std::optional<Vec3> Canvas::Pin() const {
    if (!world) return Vec3();
    const Camera* camera = Camera::Main();
    if (!camera) return std::nullopt;
    const Vec3 pin = camera->WorldToScreen(Object().Position());
    if (pin.z <= 0) return std::nullopt;

    // Whole or not at all: over an object on the screen it moves in as far as it must, and over one off the
    // screen it is left out as soon as the edge would cut it. What it stands over is its own place, or else,
    // while that is off the screen or under a panel, the ground under it: a site in sight whose price's place
    // is above the top of a wide screen, or under the objective's line, still shows its price.
    const float scale = PixelsPerUnit();
    const Rect extent = Extent();
    const Rect drawn{Vec2(pin) + extent.position * scale, extent.size * scale};
    const Rect area = Screen::SafeArea();
    const std::vector<Rect> avoided = Avoided();
    Vec2 over(pin);
    if (!area.Contains(over) ||
        std::ranges::any_of(avoided, [&](const Rect& rect) { return rect.Contains(over); })) {
        const Vec3 ground = camera->WorldToScreen(Flat(Object().Position()));
        if (ground.z > 0 && area.Contains(Vec2(ground))) over = Vec2(ground);
    }
    const Rect within{area.position + kEdgeGap * scale, area.size - 2 * kEdgeGap * scale};
    Vec2 shift = glm::max(within.position - drawn.position, glm::min(Vec2(0), within.Max() - drawn.Max()));
    // One that must be read where it stands steps out from the panels that it would meet, while what it
    // stands over is outside them: down from those above it, aside from those beside it, such as a sheet.
    const float gap = kFadeDepth * scale;
    // Over the figure rather than through it: the boxes of what lifts it, in this frame's view. Over what
    // dodges in front of it as well, such as what the figure says, rather than behind it.
    std::vector<Rect> lifting;
    if (dodges) {
        const Viewpoint view = camera->View();
        for (const ShowThrough* shown : Roster<ShowThrough>::Members()) {
            if (!shown->lifts) continue;
            if (const std::optional<Rect> box = shown->ScreenRect(view)) lifting.push_back(*box);
        }
        for (const Canvas* other : Roster<Canvas>::Members()) {
            if (other->world && other->dodges && other->order > order && other->Pin())
                lifting.push_back(other->DrawnRect());
        }
    }
    for (int pass = 0; dodges && pass < 2; ++pass) {
        for (const Rect& box : lifting) {
            const Rect moved{drawn.position + shift, drawn.size};
            if (Depth(box, moved) <= 0) continue;
            shift.y = std::max(shift.y, box.Max().y + gap - drawn.position.y);
        }
        for (const Rect& rect : avoided) {
            const Rect moved{drawn.position + shift, drawn.size};
            if (Depth(rect, moved) <= -kFadeDepth) continue;
            if (rect.Center().y > moved.Center().y) {
                if (over.y < rect.position.y)
                    shift.y = std::min(shift.y, rect.position.y - gap - drawn.Max().y);
            } else if (over.x < rect.position.x) {
                shift.x = std::min(shift.x, rect.position.x - gap - drawn.Max().x);
            } else if (over.x > rect.Max().x) {
                shift.x = std::max(shift.x, rect.Max().x + gap - drawn.position.x);
            }
        }
    }
    if (shift == Vec2()) return pin;
    if (!area.Contains(over)) return std::nullopt;
    return pin + Vec3(shift, 0);
}

Rect Canvas::Extent() const {
    const RectTransform& root = Transform();
    root.Size();
    const Rect reach = Reach(root, {{}, 1}, {{}, root.placed.size});
    return {root.placed.position + reach.position, reach.size};
}

Rect Canvas::DrawnRect() const {
    if (!world) return ScreenRect();
    const Rect extent = Extent();
    const float scale = PixelsPerUnit();
    return {Vec2(RootFrame().origin) + extent.position * scale, extent.size * scale};
}

float Canvas::Alpha() const {
    if (!world) return 1;
    const Rect drawn = DrawnRect();
    return KeepClear::AlphaAt(drawn) * ShowThrough::AlphaOver(drawn);
}

Rect Canvas::Reach(const RectTransform& rect, const RectTransform::Frame& frame, Rect covered) {
    for (const auto& child : rect.children) {
        if (!child || !child->Object().IsActive()) continue;
        const RectTransform::Frame inner = child->Enter(frame);
        const Vec2 low = glm::min(covered.position, inner.origin);
        const Vec2 high = glm::max(covered.Max(), inner.origin + child->placed.size * inner.scale);
        covered = Reach(*child, inner, {low, high - low});
    }
    return covered;
}

RectTransform::Frame Canvas::RootFrame() const {
    const Vec3 farOffScreen(-10.0f * Screen::Size(), 0);
    return {Pin().value_or(farOffScreen), PixelsPerUnit()};
}

void Canvas::LayOut() {
    if (!stale && laidOutFor == Screen::Size()) return;
    stale = false;
    laidOutFor = Screen::Size();
    RectTransform& root = Transform();
    root.Gather();
    if (world) {
        const Vec2 size = root.WantedSize();
        root.Place({root.position - size * root.Pivot(), size});
    } else {
        root.Place({{}, Screen::Size() / PixelsPerUnit()});
    }
}

void CanvasGroup::Describe(Schema<CanvasGroup>& schema) {
    schema.Field("alpha", &CanvasGroup::alpha);
}

float KeepClear::AlphaAt(const Rect& pixels) {
    float alpha = 1;
    for (const Rect& area : Avoided()) alpha = std::min(alpha, Clamp01(-Depth(area, pixels) / kFadeDepth));
    return alpha;
}

void KeepClear::OnEnable() {
    Widget::OnEnable();
    Roster<KeepClear>::Join(*this, WhileEnabled());
}

void KeepClear::Style(Brush& brush) const {
    // The panel fades; its writing only so far as it stays legible.
    brush.through = std::min(brush.through, ShowThrough::AlphaOver(ScreenRect()));
}

void Covers::OnEnable() {
    Widget::OnEnable();
    Roster<Covers>::Join(*this, WhileEnabled());
}

void ShowThrough::Describe(Schema<ShowThrough>& schema) {
    schema.Field("from", &ShowThrough::from);
    schema.Field("height", &ShowThrough::height);
    schema.Field("radius", &ShowThrough::radius);
    schema.Field("lifts", &ShowThrough::lifts);
    schema.Field("through", &ShowThrough::through);
}

std::optional<Rect> ShowThrough::ScreenRect() const {
    const Camera* camera = Camera::Main();
    if (!camera) return std::nullopt;
    return ScreenRect(camera->View());
}

std::optional<Rect> ShowThrough::ScreenRect(const Viewpoint& view) const {
    const Vec3 base = Object().Position();
    std::array<Vec3, 8> corners;
    for (int corner = 0; corner < 8; ++corner) {
        corners.at(corner) = base + Vec3((corner & 1) ? radius : -radius, (corner & 2) ? height : from,
                                         (corner & 4) ? radius : -radius);
    }
    view.ToScreen(corners);
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    for (const Vec3& seen : corners) {
        if (seen.z <= 0) return std::nullopt;
        low = glm::min(low, Vec2(seen));
        high = glm::max(high, Vec2(seen));
    }
    return Rect{low, high - low};
}

float ShowThrough::AlphaOver(const Rect& pixels) {
    const Camera* camera = Camera::Main();
    if (!camera) return 1;
    const Viewpoint view = camera->View();
    float alpha = 1;
    for (const ShowThrough* shown : Roster<ShowThrough>::Members()) {
        const std::optional<Rect> box = shown->ScreenRect(view);
        if (!box) continue;
        alpha = std::min(alpha, 1 - (1 - shown->through) * Clamp01(Depth(*box, pixels) / kFadeDepth));
    }
    return alpha;
}

void ShowThrough::OnEnable() {
    Roster<ShowThrough>::Join(*this, WhileEnabled());
}

}  // namespace engine
