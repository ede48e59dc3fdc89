/*
 * Resolves anchors, pivots and sizes into rectangles, and paints the resulting tree. Gather links
 * each rectangle to its widgets and child rectangles; Place and PlaceIn then work from parent to
 * child and store the result in `placed`. Setters only mark the canvas stale, and the readers of
 * sizes and screen positions have it laid out before they use `placed`. Painting goes down the
 * same tree, with a frame that each level narrows.
 */
#include "engine/ui/RectTransform.h"

#include "engine/data/Schema.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

namespace engine {
namespace {

constexpr Anchors kCenter{Vec2(0.5f), Vec2(0.5f)};
constexpr Anchors kFill{Vec2(0), Vec2(1)};

constexpr std::pair<std::string_view, Anchors> kNamedAnchors[] = {
    {"center", kCenter},
    {"top", {{0.5f, 1}, {0.5f, 1}}},
    {"bottom", {{0.5f, 0}, {0.5f, 0}}},
    {"left", {{0, 0.5f}, {0, 0.5f}}},
    {"right", {{1, 0.5f}, {1, 0.5f}}},
    {"top-left", {{0, 1}, {0, 1}}},
    {"top-right", {{1, 1}, {1, 1}}},
    {"bottom-left", {{0, 0}, {0, 0}}},
    {"bottom-right", {{1, 0}, {1, 0}}},
    {"fill", kFill},
    {"fill-x", {{0, 0.5f}, {1, 0.5f}}},
    {"fill-y", {{0.5f, 0}, {0.5f, 1}}},
    {"fill-top", {{0, 1}, {1, 1}}},
    {"fill-bottom", {{0, 0}, {1, 0}}},
    {"fill-left", {{0, 0}, {0, 1}}},
    {"fill-right", {{1, 0}, {1, 1}}},
};

}  // namespace

void Decode(const Json& json, Anchors& out) {
    if (json.IsString()) {
        const auto* named =
            std::ranges::find(kNamedAnchors, json.AsString(), [](auto& entry) { return entry.first; });
        if (named == std::end(kNamedAnchors)) json.Fail("there is no anchor \"{}\"", json.AsString());
        out = named->second;
    } else if (json.AsArray().size() == 4) {
        const auto corners = Read<Vec4>(json);
        out = {{corners.x, corners.y}, {corners.z, corners.w}};
    } else {
        // Both corners coincide, so the rectangle is pinned to a point and stretches along neither
        // axis.
        out.min = out.max = Read<Vec2>(json);
    }
}

void Decode(const Json& json, WidePlacement& out) {
    json.AllowOnly({"anchor", "pivot", "position"});
    if (const Json* anchor = json.Find("anchor")) Decode(*anchor, out.anchors.emplace());
    if (const Json* pivot = json.Find("pivot")) out.pivot = Read<Vec2>(*pivot);
    if (const Json* position = json.Find("position")) out.position = Read<Vec2>(*position);
}

void RectTransform::Describe(Schema<RectTransform>& schema) {
    schema.Field("anchor", &RectTransform::anchors);
    schema.Field("pivot", &RectTransform::pivot);
    schema.Field("position", &RectTransform::position);
    schema.Field("size", &RectTransform::size);
    schema.Field("margin", &RectTransform::margin);
    schema.Field("grow", &RectTransform::grow);
    schema.Field("wide", &RectTransform::wide);
}

// A square screen counts as tall. The pointer is into `wide`, so it lasts only as long as that
// value is kept.
const WidePlacement* RectTransform::Wide() const {
    const Vec2 screen = Screen::Size();
    return wide && screen.x > screen.y ? &*wide : nullptr;
}

Vec2 RectTransform::AnchoredPosition() const {
    const WidePlacement* other = Wide();
    return other && other->position ? *other->position : position;
}

// Writes whichever position AnchoredPosition reads at the moment. Setting the same value again
// leaves the layout alone.
void RectTransform::SetAnchoredPosition(Vec2 anchored) {
    const WidePlacement* other = Wide();
    Vec2& moved = other && other->position ? *wide->position : position;
    if (std::exchange(moved, anchored) != anchored) Invalidate();
}

void RectTransform::SetSizeDelta(Vec2 delta) {
    size = delta;
    Invalidate();
}

// The anchors are pinned first because their default depends on whether a size is set: a rectangle
// with neither would turn from filling to centred. On a stretched axis the delta makes up the
// difference: in a parent 400 wide with margins of 10 and no delta the width is 380, so asking for
// 300 stores -80.
void RectTransform::SetWidth(float width) {
    const Anchors corners = *(anchors = GetAnchors());
    const float spanned = corners.min.x == corners.max.x ? 0 : Width() - SizeDelta().x;
    SetSizeDelta({width - spanned, SizeDelta().y});
}

Anchors RectTransform::GetAnchors() const {
    const WidePlacement* other = Wide();
    if (other && other->anchors) return *other->anchors;
    return anchors.value_or(size ? kCenter : kFill);
}

// The pivot is stored before the anchors change, since one that was not given is derived from them
// and would move along.
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    pivot = Pivot();
    anchors = {min, max};
    Invalidate();
}

// Wide anchors without a wide pivot also set aside the ordinary pivot, and the middle of the wide
// anchors is used: "left" gives (0, 0.5).
Vec2 RectTransform::Pivot() const {
    const WidePlacement* other = Wide();
    if (other && other->pivot) return *other->pivot;
    const Anchors corners = GetAnchors();
    return (other && other->anchors ? std::nullopt : pivot).value_or((corners.min + corners.max) * 0.5f);
}

void RectTransform::SetIgnoreLayout(bool ignore) {
    ignoreLayout = ignore;
    Invalidate();
}

Vec2 RectTransform::Size() const {
    Canvas* canvas = FindCanvas();
    if (!canvas) return SizeDelta();
    canvas->LayOut();
    return placed.size;
}

Rect RectTransform::ScreenRect() const {
    const Frame frame = ScreenFrame();
    return {frame.origin, Size() * frame.scale};
}

// The frame starts at the lower left corner, so the pivot's offset is taken off last. A scale of 0
// has no inverse and gives the zero vector.
Vec2 RectTransform::ScreenToLocal(Vec2 pixel) const {
    const Frame frame = ScreenFrame();
    return frame.scale != 0 ? (pixel - frame.origin) / frame.scale - Size() * Pivot() : Vec2();
}

void RectTransform::Invalidate() const {
    if (Canvas* canvas = FindCanvas()) canvas->stale = true;
}

// The cached canvas holds while the count of added canvases is unchanged and the watch on
// reparenting lives. Finding none is not cached, so a rectangle outside a canvas searches its
// parents at each call.
Canvas* RectTransform::FindCanvas() const {
    // Asked on every level of every rectangle that is placed or read, and most never move.
    const std::uint64_t added = Canvas::Added();
    if (canvas && canvasesSeen == added && watch.Alive()) return canvas.Get();
    if (!watch.Alive()) {
        Object().ObserveReparented().Subscribe(watch.Renew(Lifetime()), [this] { canvas = {}; });
    }
    canvas = Object().GetComponentInParents<Canvas>();
    canvasesSeen = added;
    return canvas.Get();
}

void RectTransform::Gather() {
    widgets.clear();
    for (Widget* widget : Object().GetComponents<Widget>()) widgets.emplace_back(widget);
    children.clear();
    GatherChildren(Object());
}

// Objects without a rectangle are passed through, so their descendants attach to this one. A
// nested canvas is left out with everything under it.
void RectTransform::GatherChildren(const GameObject& object) {
    for (const GameObject* child : object.Children()) {
        if (child->GetComponent<Canvas>()) continue;
        if (auto* rect = child->GetComponent<RectTransform>()) {
            children.emplace_back(rect);
            rect->parent = this;
            rect->Gather();
        } else {
            GatherChildren(*child);
        }
    }
}

// A length of 0 or less counts as not given and takes the largest that a widget measures: size
// [120, 0] with a label 30 high gives 120 x 30. With both given, nothing is measured.
Vec2 RectTransform::WantedSize() const {
    const Vec2 given = SizeDelta();
    if (given.x > 0 && given.y > 0) return given;
    Vec2 content;
    for (const auto& widget : widgets) content = glm::max(content, widget->Measure());
    return {given.x > 0 ? given.x : content.x, given.y > 0 ? given.y : content.y};
}

// On a stretched axis the margins come off the span: a parent of 400 and margins of 10 leave 380,
// starting at 10 with the pivot in the middle. On a pinned axis the span is 0 and the pivot lands
// on the anchor: anchor and pivot 1, size 120 and position -12 start at 268. Margins do not count
// there.
void RectTransform::PlaceIn(Vec2 parentSize) {
    const Anchors corners = GetAnchors();
    const Vec2 span = (corners.max - corners.min) * parentSize;
    const Vec2 stretched = glm::max(span + SizeDelta() - 2.0f * margin, 0.0f);
    const glm::bvec2 stretches = glm::notEqual(corners.min, corners.max);
    const Vec2 extent = glm::all(stretches) ? stretched : glm::mix(WantedSize(), stretched, stretches);
    Place({corners.min * parentSize + (span - extent) * Pivot() + AnchoredPosition(), extent});
}

// Arrange calls back into Place for the layout's members. The loop takes the remaining children,
// inactive or ignoring the layout, by their own anchors, so each child is placed once.
void RectTransform::Place(const Rect& inParent) {
    placed = inParent;
    const auto* layout = Object().GetComponent<Layout>();
    if (layout) layout->Arrange(placed.size);
    for (const auto& child : children) {
        if (!layout || !Layout::Places(*child)) child->PlaceIn(placed.size);
    }
}

RectTransform::Frame RectTransform::ScreenFrame() const {
    Canvas* under = FindCanvas();
    if (!under) return {};
    under->LayOut();
    return FrameIn(*under);
}

RectTransform::Frame RectTransform::FrameIn(const Canvas& under) const {
    return Enter(parent ? parent->FrameIn(under) : under.RootFrame());
}

// Scaling about the pivot moves the corner: size 100, pivot 0.5 and zoom 0.5 shift it inwards by
// 25.
RectTransform::Frame RectTransform::Enter(const Frame& outer) const {
    const float zoom = Object().LocalScale().x;
    const Vec2 corner = placed.position + placed.size * Pivot() * (1 - zoom);
    return {outer.origin + corner * outer.scale, outer.scale * zoom};
}

// The brush is a copy, so what is changed here reaches the children but not the siblings. All
// widgets style it before one paints, so a fade or zoom applies to the whole object whatever the
// widgets' order.
void RectTransform::Paint(Brush brush) const {
    const Frame frame = Enter({brush.origin, brush.scale});
    brush.origin = frame.origin;
    brush.scale = frame.scale;
    brush.size = placed.size;
    for (const auto& widget : widgets) {
        if (widget && widget->Enabled()) widget->Style(brush);
    }
    // The children inherit this brush, so the whole subtree is skipped with it.
    if (brush.alpha <= 0 || brush.scale <= 0) return;
    for (const auto& widget : widgets) {
        if (widget && widget->Enabled()) widget->Paint(brush);
    }
    for (const auto& child : children) {
        if (child && child->Object().IsActive()) child->Paint(brush);
    }
}

}  // namespace engine
