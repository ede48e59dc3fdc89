/*
 * Measures panels and in-world labels in pixels at four screen sizes and reports what is wrong as
 * non-fatal test failures, so one pass can list several. Inspect drives it: it resizes the screen,
 * runs a frame, then checks the panel at the given path and the canvases that hang in the world.
 * The checks of markers and of shapes that hide figures start from the panel check, and run while
 * autoplay is playing. Rectangles are compared through Overlap and Encloses, which both forgive
 * about a pixel.
 */
#include "support/LayoutInspector.h"

#include <cstdlib>
#include <limits>
#include <type_traits>
#include <variant>

#include "autoplay/Survey.h"
#include "engine/reactive/Roster.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/Overlay.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/WaypointMarker.h"
#include "staging/Staging.h"
#include "support/GameTest.h"

using namespace engine;
using autoplay::Figure;

namespace {

// The default size comes last, so Inspect leaves the screen at it when it returns.
constexpr glm::ivec2 kScreens[] = {{1080, 2340}, {1280, 720}, {960, 540}, Screen::kDefaultSize};
/// Pixels that the tallest one loses at its top and bottom.
constexpr float kNotch = 100;
// Comes off the end of the safe area where y is 0, and kNotch off the other end. On 1080 x 2340
// that leaves y 48 to y 2240, a height of 2192.
constexpr float kBar = 48;
/// Whatever the screen's density.
constexpr float kSmallestTargetPixels = 48;
/// The height of a capital letter that reads easily at arm's length, whatever the screen.
constexpr float kSmallestCapitalPixels = 12;
/// A label that must shrink further to fit its rectangle is cut short in effect.
constexpr float kMostShrink = 0.85f;

bool Encloses(const Rect& outer, const Rect& inner) {
    // The slack is the room left on the tighter side of each axis. An inner rectangle from 0.5 to
    // 100.5 in an outer one from 0 to 100 has 0 - 0.5 = -0.5 and still passes; one that sticks out
    // by a whole pixel does not.
    const Vec2 slack = (outer.size - inner.size) * 0.5f - glm::abs(outer.Center() - inner.Center());
    return std::min(slack.x, slack.y) > -1;
}

/// The figure's feet and head.
std::array<Vec2, 2> FigureOnScreen() {
    std::array<Vec2, 2> points;
    // Index 0 is a point 0.3 below the figure's position and index 1 a point 2 above it.
    // CheckMarkers unpacks them in that order.
    for (std::size_t i = 0; i < points.size(); ++i)
        points[i] = Vec2(Camera::Main()->WorldToScreen(Figure().Position() + kUp * (i == 0 ? -0.3f : 2.0f)));
    return points;
}

void CheckMarkers() {
    // The figure as a box around its feet and head, and room for a marker of any size.
    const auto [feet, head] = FigureOnScreen();
    const float height = glm::distance(feet, head);
    // Two points alone have next to no width, so the box gains 0.4 of the height on both sides: an
    // upright figure of 100 px gets 80 x 100 px. The minimum and the absolute value make it hold
    // whichever point has the larger y.
    const Rect figure{glm::min(feet, head) - Vec2(0.4f * height, 0),
                      glm::abs(head - feet) + Vec2(0.8f * height, 0)};
    // This larger square is tested against the figure alone; panels and world canvases are held
    // against the 38-unit one below.
    const float side = 54 * Canvas::PixelsPerUnit();
    // The smallest icon, for what it must not cover.
    const float least = 38 * Canvas::PixelsPerUnit();
    const Rect safe = Screen::SafeArea();
    for (const WaypointMarker* marker : Roster<WaypointMarker>::Members()) {
        const std::optional<Vec2> center = marker->ScreenPosition();
        // Past this point the marker must have a ScreenRect too, since it is unwrapped with
        // value(), which throws when there is none.
        if (!center) continue;
        const std::string path = marker->Object().Path();
        EXPECT_FALSE(Overlap(figure, {*center - side / 2, Vec2(side)})) << path << " covers the figure";
        const Rect icon{*center - least / 2, Vec2(least)};
        for (const KeepClear* panel : Roster<KeepClear>::Members())
            EXPECT_FALSE(Overlap(icon, panel->ScreenRect())) << path << " covers " << panel->Path();
        // Nor, point and all, another icon; nor does it touch a panel, as if it were part of it.
        const Rect drawn = marker->ScreenRect().value();
        // Grown by 3.5 px on each side. As Overlap forgives one pixel, a gap of less than 2.5 px
        // to a panel counts as touching.
        const Rect touching{drawn.position - 3.5f, drawn.size + 7.0f};
        for (const KeepClear* panel : Roster<KeepClear>::Members())
            EXPECT_FALSE(Overlap(touching, panel->ScreenRect())) << path << " touches " << panel->Path();
        for (const WaypointMarker* other : Roster<WaypointMarker>::Members()) {
            const std::optional<Rect> theirs = other->ScreenRect();
            // The marker is in the roster itself, so it must be passed over, and one without a
            // rectangle has nothing to collide with.
            EXPECT_TRUE(other == marker || !theirs || !Overlap(drawn, *theirs))
                << path << " covers " << other->Object().Path();
        }
        for (const Canvas* canvas : Roster<Canvas>::Members()) {
            if (!canvas->InWorld() || canvas->Alpha() <= 0) continue;
            EXPECT_FALSE(Overlap(icon, canvas->DrawnRect())) << path << " covers " << canvas->Path();
        }
        // A pin in the open field reads as a thing standing there. It keeps to an edge, or else to the panels
        // along one: what lies between it and that edge, panels aside, is short.
        if (marker->Object().Name() != "Waypoint") continue;
        // Ends as the smallest open distance over the four edges of the safe area, so being near
        // one edge is enough.
        float open = std::numeric_limits<float>::max();
        for (int axis = 0; axis < 2; ++axis) {
            for (const float edge : {safe.position[axis], safe.Max()[axis]}) {
                // Ordered so that the stretch runs upwards on either side of the pin: a pin at 300
                // gives 0 to 300 for an edge at 0, and 300 to 1080 for an edge at 1080.
                const float from = std::min(edge, (*center)[axis]);
                const float to = std::max(edge, (*center)[axis]);
                // The panels that the line from the pin to the edge passes through, as stretches of it.
                std::vector<std::pair<float, float>> covered;
                for (const KeepClear* panel : Roster<KeepClear>::Members()) {
                    const Rect rect = panel->ScreenRect();
                    const int other = 1 - axis;
                    if ((*center)[other] < rect.position[other] || (*center)[other] > rect.Max()[other])
                        continue;
                    // Clipped to the stretch, so a panel behind the pin or beyond the edge leaves
                    // nothing and is dropped.
                    const float begin = std::max(from, rect.position[axis]);
                    const float end = std::min(to, rect.Max()[axis]);
                    if (begin < end) covered.emplace_back(begin, end);
                }
                // Panels may overlap one another, and the sweep below needs their stretches by
                // where they begin.
                std::ranges::sort(covered);
                float free = 0;
                // Adds up the gaps between covered stretches. From 0 to 100 with panels at 10 to
                // 40 and 30 to 70, the first adds 10, the second nothing, and the last 30 bring
                // the sum to 40.
                float reached = from;
                for (const auto& [begin, end] : covered) {
                    // A stretch that lies within an earlier one must not pull `reached` back, or
                    // covered ground would count as open.
                    if (end <= reached) continue;
                    free += std::max(0.0f, begin - reached);
                    reached = end;
                }
                open = std::min(open, free + std::max(0.0f, to - reached));
            }
        }
        EXPECT_LT(open, 60 * Canvas::PixelsPerUnit())
            << path << " stands " << open << " px of open ground in from the edge at " << center->x << ", "
            << center->y;
    }
}

/// Nothing of the interface hides the figure, a servant or a guide arrow: what is drawn well over one is
/// faint.
void CheckShownThrough() {
    const Overlay overlay = Overlay::Paint();
    const float deep = 8 * Canvas::PixelsPerUnit();
    // A building's sheet and the cards that cover the game ask for an answer, and hide it on purpose.
    std::vector<Rect> cards;
    for (const char* card : {"Sheet", "AdvertCard", "ClosingCard"}) {
        // A card may be absent from the scene or inactive; it then excuses nothing.
        const GameObject* object = Scenes::Find(card);
        if (object && object->IsActive())
            cards.push_back(object->RequireComponent<RectTransform>().ScreenRect());
    }
    for (const ShowThrough* shown : Roster<ShowThrough>::Members()) {
        const std::optional<Rect> box = shown->ScreenRect();
        if (!box) continue;
        for (const auto& item : overlay.Items()) {
            const auto [rect, alpha] = std::visit(
                [](const auto& shape) {
                    using Shape = std::decay_t<decltype(shape)>;
                    // Icons carry their opacity in `tint`, the other shapes in `color`. The choice
                    // is made at compile time because a shape need not have the other field, and
                    // both branches return the same pair type, as std::visit requires.
                    if constexpr (std::is_same_v<Shape, OverlayIcon>)
                        return std::pair{shape.rect, shape.tint.a};
                    else
                        return std::pair{shape.rect, shape.color.a};
                },
                item);
            // The size of the common area, negative on an axis where the two are apart. A box from
            // 0 to 100 and a shape from 95 to 200 share 5.
            const Vec2 depth = glm::min(box->Max(), rect.Max()) - glm::max(box->position, rect.position);
            // Writing keeps to what stays legible; what is behind it shows between the letters.
            const auto* text = std::get_if<OverlayText>(&item);
            const float faint = text ? Brush::kLegible : shown->Through();
            // Being shallow on one axis is enough to pass, so a long shape may graze the box along
            // its side. The 0.01 lets through a shape drawn right at the limit.
            if (std::min(depth.x, depth.y) < deep || alpha <= faint + 0.01f) continue;
            // A shape counts as part of a card when its center lies in the card's rectangle.
            if (std::ranges::any_of(cards, [&](const Rect& card) { return card.Contains(rect.Center()); }))
                continue;
            ADD_FAILURE() << shown->Object().Path() << " is hidden under "
                          << (text ? "\"" + text->text + "\"" : std::string("a shape")) << " at "
                          << rect.position.x << ", " << rect.position.y << " of " << rect.size.x << " x "
                          << rect.size.y;
        }
    }
}

void CheckReadable(const Label& label) {
    const float units = label.FittedSize();
    // The ratio of the label's height on the screen to its height in units turns the font size
    // into pixels: 20 units in a label 50 units high and drawn 100 px high make 40 px. The floor
    // of 1 avoids a division by zero for a label without height.
    const float pixels = units * label.ScreenRect().size.y / std::max(label.Transform().Size().y, 1.0f);
    EXPECT_GT(pixels * Font::kCapitalHeight, kSmallestCapitalPixels - 0.1f)
        << label.Path() << " \"" << label.Text() << "\" has capitals of " << pixels * Font::kCapitalHeight
        << " px";
    // A label given a size of 20 must keep more than 17.
    EXPECT_GT(units, label.GivenSize() * kMostShrink) << label.Path() << " \"" << label.Text() << "\" is cut";
}

void CheckLayout(const GameObject& panel) {
    const Rect screen{{}, Screen::Size()};
    const Rect frame = panel.RequireComponent<RectTransform>().ScreenRect();
    // The frame is held against the whole screen, so it may reach outside the safe area; the
    // buttons in it may not.
    EXPECT_TRUE(Encloses(screen, frame));
    // A panel that fills the safe area takes over the screen, so hiding the figure or other labels
    // is a failure only for smaller ones.
    if (!Encloses(frame, Screen::SafeArea())) {
        for (const Vec2& body : FigureOnScreen()) EXPECT_FALSE(frame.Contains(body)) << "it hides the figure";
        // Nor does it cover the rest of the interface's writing.
        const auto* canvas = panel.GetComponentInParents<Canvas>();
        // Without a canvas above the panel there are no neighbours to look at, and the empty
        // vector makes the loop do nothing.
        for (const Label* other :
             canvas ? canvas->Object().GetComponentsInChildren<Label>() : std::vector<Label*>()) {
            if (other->Object().IsUnder(panel) || other->Text().empty() || !other->IsActiveAndEnabled())
                continue;
            EXPECT_FALSE(Overlap(frame, other->ScreenRect())) << "it covers " << other->Path();
        }
    }
    if (autoplay::IsPlaying()) {
        CheckMarkers();
        CheckShownThrough();
    }
    for (const auto* rect : panel.GetComponentsInChildren<RectTransform>())
        EXPECT_TRUE(Encloses(frame, rect->ScreenRect())) << rect->Path();

    const auto buttons = panel.GetComponentsInChildren<Button>();
    for (const Button* button : buttons) {
        EXPECT_TRUE(Encloses(Screen::SafeArea(), button->ScreenRect())) << button->Path();
        const Vec2 pixels = button->ScreenRect().size;
        const Vec2 dp = pixels / Screen::PixelsPerDp();
        EXPECT_GT(std::min(dp.x, dp.y), Button::kSmallestTargetDp - 0.1f) << button->Path();
        EXPECT_GT(std::min(pixels.x, pixels.y), kSmallestTargetPixels - 0.5f)
            << button->Path() << " is " << pixels.x << " x " << pixels.y << " px";
        for (const auto* part : button->Object().GetComponentsInChildren<RectTransform>())
            EXPECT_TRUE(Encloses(button->ScreenRect(), part->ScreenRect())) << part->Path();
        // Compares the areas that take touches, so two buttons whose drawn rectangles are apart
        // can still fail.
        for (const Button* other : buttons)
            EXPECT_TRUE(other == button || !Overlap(button->TouchRect(), other->TouchRect()))
                << button->Path();
    }
    const auto labels = panel.GetComponentsInChildren<Label>();
    for (const Label* label : labels) {
        if (label->Text().empty() || !label->IsActiveAndEnabled()) continue;
        CheckReadable(*label);
        for (const Label* other : labels)
            EXPECT_TRUE(other == label || !Overlap(label->ScreenRect(), other->ScreenRect()))
                << label->Path();
    }
}

/// Whatever hangs over things in the world: prices, storage bars, what the figure says. No icon of its own
/// covers its writing.
void CheckWorldLabels() {
    const Rect screen{{}, Screen::Size()};
    for (const Canvas* canvas : Roster<Canvas>::Members()) {
        if (!canvas->InWorld() || !Overlap(screen, canvas->ScreenRect())) continue;
        const auto icons = canvas->Object().GetComponentsInChildren<Image>();
        for (const Label* label : canvas->Object().GetComponentsInChildren<Label>()) {
            if (label->Text().empty() || !label->IsActiveAndEnabled()) continue;
            CheckReadable(*label);
            for (const Image* icon : icons) {
                // An image that is an ancestor of the label is its backdrop, and one without a
                // sprite is not an icon that could cover it.
                if (!icon->IsActiveAndEnabled() || !icon->GetSprite() ||
                    label->Object().IsUnder(icon->Object()))
                    continue;
                EXPECT_FALSE(Overlap(label->ScreenRect(), icon->ScreenRect()))
                    << icon->Path() << " covers \"" << label->Text() << "\"";
            }
        }
    }
}

}  // namespace

bool Overlap(const Rect& a, const Rect& b) {
    // Half the summed sizes less the distance of the centers gives the depth on each axis, and
    // both must exceed 1. Two boxes 10 wide that start at 0 and 9 have a depth of 1 and do not
    // overlap; at 0 and 8 it is 2. A rectangle without size still overlaps one that it lies well
    // inside.
    const Vec2 depth = (a.size + b.size) * 0.5f - glm::abs(a.Center() - b.Center());
    return std::min(depth.x, depth.y) > 1;
}

void LayoutInspector::CheckWorldKeepsClear() {
    for (const Canvas* canvas : Roster<Canvas>::Members()) {
        if (!canvas->InWorld() || canvas->Alpha() <= 0) continue;
        const Rect drawn = canvas->DrawnRect();
        // Both rosters are gathered as their common base, so that one loop checks them alike.
        std::vector<const Widget*> panels;
        for (const KeepClear* panel : Roster<KeepClear>::Members()) panels.push_back(panel);
        for (const Covers* panel : Roster<Covers>::Members()) panels.push_back(panel);
        for (const Widget* panel : panels)
            EXPECT_FALSE(Overlap(drawn, panel->ScreenRect()))
                << canvas->Object().Path() << " is drawn under " << panel->Path() << " at "
                << drawn.position.x << ", " << drawn.position.y << " of " << drawn.size.x << " x "
                << drawn.size.y << ", " << canvas->Alpha() << " of it";
    }
}

void LayoutInspector::Inspect(std::string_view path, const std::string& state) {
    for (const glm::ivec2& size : kScreens) {
        // With the state "shop", the second screen gives "shop-1280x720". The state goes into a
        // file name as well, so it must be fit for one.
        const std::string name = fmt::format("{}-{}x{}", state, size.x, size.y);
        SCOPED_TRACE(name);
        Screen::Resize(size);
        // Only a screen more than twice as tall as it is wide is cut down: 2340 exceeds 2160,
        // while 1280 x 720 is left whole. The rectangle is in pixels of the size just set.
        if (size.y > 2 * size.x) Screen::SetSafeArea({{0, kBar}, Vec2(size) - Vec2(0, kBar + kNotch)});
        // The layout needs a frame at the new size before it is measured.
        staging::RunFor(staging::kFrame);
        CheckLayout(GameTest::Find(path));
        CheckWorldLabels();
        CheckWorldKeepsClear();
        if (const char* folder = std::getenv("ORVELLE_SHOTS")) {
            // Made for the first picture and kept for later ones, across calls on the same
            // inspector.
            if (!offscreen) offscreen.emplace();
            offscreen->Screenshot().SavePng(std::filesystem::path(folder) / (name + ".png"));
        }
    }
}
