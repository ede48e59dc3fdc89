/*
 * Lays out canvases in a window of 540 by 960 pixels, where one unit is one pixel, and checks
 * rectangles, touches and what is painted. Screens are built from JSON; fingers are simulated
 * through Touch, and drawing is judged by the items of an Overlay, their order, opacity and place.
 * The later tests add a camera and look at how panels, signs in the world and waypoint markers
 * give way to each other. They find places in the world by stepping until the camera projects them
 * onto a wanted pixel.
 */
#include "engine/input/Joystick.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/View.h"
#include "engine/ui/WaypointMarker.h"
#include "support/Fingers.h"
#include "support/LayoutInspector.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

class UiTest : public GameTest {
public:
    void AddScreen(const std::string& children) {
        // The children are pasted into the array as they are, so the text may hold several objects
        // separated by commas.
        Add(R"({ "name": "Screen", "components": ["Canvas", "Joystick"], "children": [)" + children + "] }");
    }
    void AddCamera() {
        // The camera looks down at 50 degrees from behind, so a place further along z is drawn
        // higher on the screen. The searches below rely on this.
        Add(R"({ "position": [0, 20, -17], "rotation": [50, 0, 0], "components": ["Camera"] })");
    }

    /// Left, bottom, width and height in whole pixels.
    static std::vector<float> Pixels(std::string_view path) {
        const Rect rect = Get<RectTransform>(path).ScreenRect();
        // Rounding lets layouts at uneven scales be compared with whole numbers.
        const Vec4 whole = glm::round(Vec4(rect.position, rect.size));
        return {whole.x, whole.y, whole.z, whole.w};
    }

    static std::vector<OverlayText> PaintedTexts() {
        const Overlay overlay = Overlay::Paint();
        std::vector<OverlayText> texts;
        // The items are of several kinds, and only texts are kept, in the order in which they are
        // painted. Tests of the drawing order depend on that.
        for (const auto& item : overlay.Items()) {
            if (const auto* text = std::get_if<OverlayText>(&item)) texts.push_back(*text);
        }
        return texts;
    }

    void CountClicks(const std::string& name) {
        // Clicks and refusals go into one list, so a test sees their order too. The name is
        // captured by value, as the argument is gone when the callback runs.
        Get<Button>(name).ObserveClick().Subscribe(Lifespan::OfRuntime(),
                                                   [this, name] { clicks.push_back(name); });
        Get<Button>(name).ObserveRefused().Subscribe(Lifespan::OfRuntime(),
                                                     [this, name] { clicks.push_back(name + " refused"); });
    }

    std::vector<std::string> clicks;
};

TEST_F(UiTest, AnchoredRectanglesScaleWithTheWindow) {
    AddScreen(
        R"({ "name": "Corner", "rect": { "anchor": "top-right", "position": [-10, -20], "size": [100, 50] } },
                 { "name": "Bar", "rect": { "anchor": "fill-bottom", "size": [0, 80], "margin": 20 }, "children": [
                   { "name": "Half", "scale": 0.5, "rect": {} } ] },
                 { "name": "Side", "rect": { "anchor": "bottom", "size": [100, 60], "wide": { "anchor": "right", "position": [-10, 0] } } })");
    // The offset is measured from the top right corner: the right edge is at 540 - 10 and the top
    // at 960 - 20, less 100 and 50 for the size.
    EXPECT_THAT(Pixels("Corner"), ElementsAre(430, 890, 100, 50));
    // The bar is 500 by 80 after its margins of 20. The half inside fills it and shrinks about its
    // middle, to 250 by 40, which starts at 270 - 125 = 145.
    EXPECT_THAT(Pixels("Half"), ElementsAre(145, 20, 250, 40));
    EXPECT_THAT(Pixels("Side"), ElementsAre(220, 0, 100, 60));

    Screen::Resize({1080, 2340});
    // The window is twice as wide, so a unit is two pixels, and offsets and sizes double alike.
    // The extra height only moves what hangs from the top.
    EXPECT_THAT(Pixels("Corner"), ElementsAre(860, 2200, 200, 100));
    // Local coordinates count in units from the rectangle's anchored corner, its top right, so the
    // lower left corner is minus its size.
    EXPECT_EQ(Get<RectTransform>("Corner").ScreenToLocal({860, 2200}), Vec2(-100, -50));

    // On its side, a phone is taken as 420 dp tall: 12 / 7 pixels to the unit here.
    Screen::Resize({1920, 1080});
    EXPECT_THAT(Pixels("Corner"), ElementsAre(1731, 960, 171, 86));
    EXPECT_THAT(Pixels("Bar"), ElementsAre(34, 0, 1851, 137));
    // In a wide window the "wide" block takes over: the rectangle hangs at the right edge, centred
    // in height, instead of standing at the bottom.
    EXPECT_THAT(Pixels("Side"), ElementsAre(1731, 489, 171, 103));
}

TEST_F(UiTest, ARectangleFollowsTheCanvasThatItIsMovedUnderOrThatIsAddedAboveIt) {
    AddScreen(
        R"({ "name": "Low", "rect": { "anchor": "bottom-left", "position": [10, 10], "size": [100, 100] },
                   "children": [{ "name": "Dot", "rect": { "anchor": "top-right", "size": [10, 10] } }] })");
    Add(R"({ "name": "Other", "components": ["Canvas"], "children": [
              { "name": "High", "rect": { "anchor": "top-left", "position": [20, -20], "size": [200, 200] } }] })");
    // The dot sits in the top right corner of a square that ends at 110, and is 10 wide, so it
    // starts at 100 both ways.
    EXPECT_THAT(Pixels("Screen/Low/Dot"), ElementsAre(100, 100, 10, 10));
    GameObject& dot = Find("Screen/Low/Dot");
    dot.SetParent(&Find("Other/High"));
    // The layout is marked stale after the move, before the new rectangle is read.
    dot.GetComponent<RectTransform>()->Invalidate();
    // The new parent spans 20 to 220 across and ends at 940 at the top, which puts the dot at 210
    // and 930.
    EXPECT_THAT(Pixels("Other/High/Dot"), ElementsAre(210, 930, 10, 10));
    // Its own canvas, at the top of the screen: the rectangle of a canvas fills the window.
    Find("Other/High").AddComponent<Canvas>();
    // The parent now fills the window of 540 by 960, so its corner, and the dot with it, moves to
    // the window's corner.
    EXPECT_THAT(Pixels("Other/High/Dot"), ElementsAre(530, 950, 10, 10));
}

TEST_F(UiTest, LayoutsFitTheirContentAndFollowItsChanges) {
    AddScreen(R"({ "name": "List", "rect": { "anchor": "top-left" },
        "components": [{ "type": "Layout", "direction": "Column", "padding": 10, "spacing": 5 }], "children": [
          { "name": "First", "rect": { "size": [100, 40] } },
          { "name": "Row", "rect": { "anchor": "fill-x" }, "components": ["Layout"], "children": [
            { "name": "Gap", "rect": { "grow": true } }, { "name": "Icon", "rect": { "size": 30 } } ] },
          { "name": "Text", "components": [{ "type": "Label", "size": 20 }] } ] })");
    // The width is the widest child's 100 plus two paddings. The height is 40, 30 and 24 for the
    // children, two spacings of 5 and two paddings of 10, which makes 124, hung from the top at
    // 960.
    EXPECT_THAT(Pixels("List"), ElementsAre(0, 836, 120, 124));
    EXPECT_THAT(Pixels("First"), ElementsAre(10, 910, 100, 40));
    // The gap grows to take up the row's spare width, which pushes the icon against the right
    // side: 110 - 30 = 80.
    EXPECT_THAT(Pixels("Icon"), ElementsAre(80, 875, 30, 30));

    Find("First").SetActive(false);
    // A hidden child takes neither room nor spacing. The icon is now the widest child, so the list
    // narrows to it and nothing is left for the gap.
    EXPECT_THAT(Pixels("Icon"), ElementsAre(10, 920, 30, 30));
    Find("Row").DestroyNow();
    Get<Label>("Text").SetText("A longer text");
    // With only the label left, the list is the measured text plus 10 on each side, and it has to
    // follow both the removal and the new text.
    EXPECT_EQ(Get<RectTransform>("List").Size(), Font::Measure("A longer text", 20) + 20.0f);
}

TEST_F(UiTest, LabelsShrinkToFit) {
    AddScreen(
        R"({ "rect": { "size": [80, 30] }, "components": [{ "type": "Label", "text": "Storage is empty" }] })");
    const auto texts = PaintedTexts();
    ASSERT_EQ(texts.size(), 1);
    // The text must come close to the full width of 80 without passing it by more than half a
    // unit, so shrinking too far fails as well.
    EXPECT_NEAR(Font::Measure(texts[0].text, texts[0].size).x, 77, 3.5);
}

TEST_F(UiTest, AWrappingLabelBreaksBetweenWordsBeforeItShrinks) {
    // Two lines of 20 units fit the height, one line of them does not fit the width.
    AddScreen(R"({ "name": "Line", "rect": { "size": [300, 46] },
                   "components": [{ "type": "Label", "size": 20, "wrap": true, "text": "Sell wood at the market: the mill costs coins" }] })");
    const auto lines = [] {
        const auto texts = PaintedTexts();
        // Unless just one text is painted, an empty pair comes back, which matches no expected
        // line.
        return texts.size() == 1 ? std::pair{texts[0].text, texts[0].size} : std::pair{std::string(), 0.0f};
    };
    // The size is still 20, so the break was enough and no shrinking took place.
    EXPECT_EQ(lines(), std::pair(std::string("Sell wood at the market: the\nmill costs coins"), 20.0f));
    // The break exists only in what is drawn; the label's own text stays as it was set.
    EXPECT_EQ(Get<Label>("Line").Text(), "Sell wood at the market: the mill costs coins");

    // What fits on one line stays on it, and a word longer than the width stands alone on its line.
    for (const auto& [text, drawn] :
         {std::pair{"Build the fire", "Build the fire"},
          {"A\nB", "A\nB"},
          {"An-unbelievably-long-word-that-runs-on here", "An-unbelievably-long-word-that-runs-on\nhere"}}) {
        // The same label is reused, so its break and size have to be worked out anew for each
        // text.
        Get<Label>("Line").SetText(text);
        Step();
        EXPECT_EQ(lines().first, drawn);
    }
    EXPECT_LT(lines().second, 20) << "the long word still has to shrink";
    // After the loop the label still holds the overlong word, whose line must now fit the width of
    // 300, give or take half a unit.
    EXPECT_LE(Font::Measure(lines().first, lines().second).x, 300.5f);
}

TEST_F(UiTest, ButtonClicksOnlyForAFingerThatLeavesOnItAndRefusesWhileOff) {
    AddScreen(R"({ "name": "Buy", "rect": { "size": 100 }, "components": ["Button"] })");
    CountClicks("Buy");
    // The button covers 220 to 320 across and 430 to 530 up. The first finger is lifted at 700,
    // well off it, and the second is cancelled while on it; neither may click.
    Touch::Press(1, {270, 480});
    Touch::Move(1, {270, 700});
    Touch::Release(1);
    Touch::Press(1, {270, 480});
    Touch::CancelAll();
    Step();
    EXPECT_TRUE(clicks.empty());
    Get<Button>("Buy").SetInteractable(false);
    TapButton(*this, "Buy");
    // Leaving a switched-off button before letting go is no refusal either, so the tap just before
    // accounts for the single entry.
    Touch::Press(1, {270, 480});
    Touch::Move(1, {270, 700});
    Touch::Release(1);
    EXPECT_THAT(clicks, ElementsAre("Buy refused"));

    Get<Button>("Buy").SetInteractable(true);
    TapButton(*this, "Buy");
    EXPECT_THAT(clicks, ElementsAre("Buy refused", "Buy"));
}

TEST_F(UiTest, SmallButtonsHaveFullTargetsThatYieldToNeighboursAndCovers) {
    AddScreen(R"({ "components": [{ "type": "Image", "color": "panel" }], "children": [
        { "name": "Left", "rect": { "size": 20 }, "components": ["Button"] },
        { "name": "Right", "rect": { "size": 20, "position": [30, 0] }, "components": ["Button"] } ] })");
    CountClicks("Left");
    CountClicks("Right");
    // The drawn buttons span 260 to 280 and 290 to 310. The tap at 236 still reaches Left, 24
    // outside its edge, while 230 reaches nothing. At 275 the finger is on Left itself, so Right's
    // wider target must yield there. At 330 Right is hit 20 outside its edge.
    for (const float x : {230.f, 236.f, 275.f, 330.f}) TapAt(*this, {x, 480});
    EXPECT_THAT(clicks, ElementsAre("Left", "Left", "Right"));

    Add(R"({ "name": "Cover", "components": [{ "type": "Canvas", "order": 1 }, "CanvasGroup", { "type": "Image", "color": "black" }] })");
    // The cover lies on a canvas of higher order and fills the window, so the button under it
    // cannot be reached.
    EXPECT_FALSE(Get<Button>("Left").CanBeTouched());
    Get<CanvasGroup>("Cover").SetAlpha(0);
    // A cover faded to nothing is not seen and must not block touches.
    EXPECT_TRUE(Get<Button>("Left").CanBeTouched());
}

TEST_F(UiTest, APressOnAPanelOrButtonLeavesTheJoystickAlone) {
    AddScreen(
        R"({ "rect": { "anchor": "fill-top", "size": [0, 100] }, "components": [{ "type": "Image", "color": "panel" }] },
                 { "rect": { "size": 100 }, "components": [{ "type": "Button", "interactable": false }] })");
    // The panel takes up the top 100 and the button the middle, so only the press at 200 falls on
    // free ground. The button is switched off and still has to keep the finger from the stick.
    for (const auto& [y, moves] : {std::pair(900, false), {480, false}, {200, true}}) {
        Touch::Press(1, {270, y});
        Touch::Move(1, {500, y});
        Step();
        EXPECT_EQ(Get<Joystick>("Screen").Horizontal() > 0, moves) << y;
        Touch::Release(1);
    }
}

TEST_F(UiTest, ViewOpensOnTheFrameAfterItsEventUnlessHiddenFirst) {
    AddScreen(
        R"({ "name": "Shop", "components": [{ "type": "View", "showOn": ["Open"], "hideOn": ["Close"] }],
        "children": [{ "name": "X", "components": [{ "type": "Button", "OnClick": [{ "call": "UiEvents.Send", "args": ["Close"] }] }] }] })");
    int showings = 0;
    Get<View>("Shop").ObserveShown().Subscribe(Lifespan::OfRuntime(), [&] { ++showings; });

    UiEvents::Send("Open");
    UiEvents::Send("Close");
    // Opened and closed before a frame came, the view must stay hidden, and no showing is counted.
    Step(2);
    UiEvents::Send("Open");
    // The event alone does not open the view; that happens in the next frame.
    EXPECT_FALSE(Find("Shop").IsActive());
    Step();
    EXPECT_TRUE(Find("Shop").IsActive());
    // This repeat reaches a view that is already open. It must neither count as another showing
    // nor bring the view back after its button closes it.
    UiEvents::Send("Open");
    TapButton(*this, "X");
    EXPECT_FALSE(Find("Shop").IsActive());
    EXPECT_EQ(showings, 1);
}

TEST_F(UiTest, WorldCanvasesArePinnedCulledAndDrawnFirstFromFarToNear) {
    AddCamera();
    AddScreen(R"({ "components": [{ "type": "Label", "text": "screen" }] })");
    Define(
        "sign",
        R"({ "components": [{ "type": "Canvas", "world": true }, { "type": "Label", "text": "${text}" }] })");
    // "aside" lies far off to the side. "behind" is the origin mirrored through the camera, so a
    // projection that ignored depth would draw it in the middle of the screen.
    Add(R"({ "name": "Near", "extends": "sign", "with": { "text": "near" }, "position": [2, 0, -3] },
           { "extends": "sign", "with": { "text": "far" }, "position": [0, 0, 4] },
           { "extends": "sign", "with": { "text": "aside" }, "position": [60, 0, 0] },
           { "extends": "sign", "with": { "text": "behind" }, "position": [0, 40, -34] })");
    const auto texts = PaintedTexts();
    const auto says = [](const char* text) { return ::testing::Field(&OverlayText::text, text); };
    // Signs in the world come first, the farther before the nearer, and the screen's own texts are
    // painted over them.
    ASSERT_THAT(texts, ElementsAre(says("far"), says("near"), says("screen")));
    // A sign is centred on the pixel where its place is projected.
    EXPECT_LT(glm::distance(texts[1].rect.Center(), Vec2(Camera::Main()->WorldToScreen({2, 0, -3}))), 0.1f);

    // At the edge, whole or not at all.
    const auto atScreenX = [](float wanted) {
        // Steps sideways until the place is drawn at the wanted pixel or just past it.
        float x = 0;
        while (Camera::Main()->WorldToScreen({x, 0, 8}).x < wanted) x += 0.01f;
        return x;
    };
    // The window is 540 wide. A place at 530 is inside, though its writing would stick out; one at
    // 548 is outside, though part of its writing would still show.
    for (const auto& [text, x] : {std::pair{"inside", 530.0f}, {"outside", 548.0f}}) {
        Add(fmt::format(R"({{ "extends": "sign", "with": {{ "text": "{}" }}, "position": [{}, 0, 8] }})",
                        text, atScreenX(x)));
    }
    const auto edge = PaintedTexts();
    // The sign at z = 8 is the farthest, so it is painted first, and "outside" does not appear at
    // all.
    ASSERT_THAT(edge, ElementsAre(says("inside"), says("far"), says("near"), says("screen")));
    EXPECT_NEAR(edge[0].rect.Max().x, 540 - 8, 0.5f) << "it stops a little way in, so as not to look cut";
}

TEST_F(UiTest, PanelsPricesAndPinsFadeOverWhatMustBeSeen) {
    AddCamera();
    AddScreen(
        R"({ "rect": { "anchor": "fill-top", "size": [0, 200] }, "components": ["KeepClear", { "type": "Label", "text": "counter" }] },
                 { "rect": { "anchor": "fill-bottom", "size": [0, 200] }, "components": [{ "type": "Label", "text": "card" }] })");
    // A price, a pin at the right edge for a place far off that way, and what must be seen.
    Add(R"({ "position": [4, 0, 2], "components": [{ "type": "Canvas", "world": true }, { "type": "Label", "text": "price" }] },
           { "name": "pin", "position": [90, 0, 0], "components": [{ "type": "WaypointMarker", "size": 40, "margins": 10, "caption": "pin" }] },
           { "name": "Guide", "components": [{ "type": "ShowThrough", "height": 1.6, "radius": 0.5 }] })");
    const auto alphas = [](Vec3 place) {
        Find("Guide").SetPosition(place);
        // One line of text holds the whole picture, in painting order, with opacities to one
        // decimal.
        std::string seen;
        for (const OverlayText& text : PaintedTexts())
            seen += fmt::format("{} {:.1f} ", text.text, text.color.a);
        return seen;
    };
    // The ground under a pixel of the middle column or the middle row.
    const auto groundAt = [](Vec2 pixel) {
        Vec3 place;
        // A pixel in the middle column is searched along z by its height, and any other along x by
        // its distance from the left.
        const int axis = pixel.x == 270 ? 1 : 0;
        // The sign of the step goes with the direction from the middle of the window. Multiplied
        // into the loop's condition, it lets one comparison serve both directions.
        const float way = pixel[axis] > (axis == 1 ? 480 : 270) ? 0.05f : -0.05f;
        while ((Camera::Main()->WorldToScreen(place)[axis] - pixel[axis]) * way < 0)
            place[axis == 1 ? 2 : 0] += way;
        return place;
    };
    // Here the guide stands clear of everything drawn, so nothing fades.
    EXPECT_EQ(alphas({-4, 0, 0}), "price 1.0 pin 1.0 counter 1.0 card 1.0 ");
    // Its writing stays legible, though the panel behind it fades further (below).
    EXPECT_EQ(alphas(groundAt({270, 900})), "price 1.0 pin 1.0 counter 0.8 card 1.0 ");
    // The guide stands at the price's own place, and only the price gives way.
    EXPECT_EQ(alphas({4, 0, 2}), "price 0.3 pin 1.0 counter 1.0 card 1.0 ");
    // A pin does not fade over what must be seen: it slides along the edge off it.
    EXPECT_EQ(alphas(groundAt({500, 480})), "price 1.0 pin 1.0 counter 1.0 card 1.0 ");
    const std::optional<Vec2> pin = Get<WaypointMarker>("pin").ScreenPosition();
    ASSERT_TRUE(pin);
    // The icon is still at the right edge, 540 less its margin of 10 and half its size of 40, so
    // it moved along the edge and not inwards.
    EXPECT_NEAR(pin->x, 510, 0.1);
    EXPECT_FALSE(Get<ShowThrough>("Guide").ScreenRect()->Contains(*pin));
    EXPECT_EQ(alphas(groundAt({270, 60})), "price 1.0 pin 1.0 counter 1.0 card 1.0 ")
        << "only what keeps clear fades";

    // A guide that is not active no longer makes anything fade, even at the place where the price
    // had given way.
    Find("Guide").SetActive(false);
    EXPECT_EQ(alphas({4, 0, 2}), "price 1.0 pin 1.0 counter 1.0 card 1.0 ");
}

TEST_F(UiTest, APriceFadesAsItNearsAPanelThatKeepsClearAndIsGoneBeforeItWouldSlideUnder) {
    AddCamera();
    AddScreen(R"({ "rect": { "anchor": "fill-top", "size": [0, 200] }, "components": ["KeepClear"] })");
    // A price, and beside it what the figure says, which steps down instead while its place is below the
    // panel.
    Add(R"({ "name": "Price", "components": [{ "type": "Canvas", "world": true }, { "type": "Label", "text": "35" }],
             "children": [{ "position": [3, 0, 0], "components": [{ "type": "Canvas", "world": true, "dodges": true },
                                                                   { "type": "Label", "text": "said" }] }] })");
    // How far below the panel's lower edge the top of the price stands, in units, and what is drawn of each.
    const struct {
        float below;
        float price;
        // The panel's lower edge is at 760. The price is whole at 12 units below it, half gone at
        // 4 and gone at 0, while the dodging text stays whole until its place is well under the
        // panel.
        float said;
    } cases[] = {{40, 1, 1}, {12, 1, 1}, {4, 0.5f, 1}, {0, 0, 1}, {-8, 0, 1}, {-40, 0, 0}};
    for (const auto& [below, price, said] : cases) {
        GameObject& object = Find("Price");
        object.SetPosition({0, 0, -10});
        // Walks the price up the screen until its drawn top reaches the wanted distance from the
        // panel.
        while (Get<Canvas>("Price").DrawnRect().Max().y < 760 - below)
            object.SetPosition(object.Position() + kForward * 0.01f);
        // Texts are looked up by what they say. One that is not painted counts as opacity 0, so
        // fading out and being left out are judged alike.
        std::map<std::string, OverlayText> texts;
        for (const OverlayText& text : PaintedTexts()) texts[text.text] = text;
        EXPECT_NEAR(texts.contains("35") ? texts["35"].color.a : 0, price, 0.1f) << below << " units below";
        EXPECT_NEAR(texts.contains("said") ? texts["said"].color.a : 0, said, 0.1f)
            << below << " units below";
        // Stepped down, it keeps its distance.
        if (said == 1) {
            // The distance to keep is 8 units, or less if the price itself stands nearer: at 40
            // below, the text must end under 752.5, and at 4 below, under 756.5.
            EXPECT_LT(texts["said"].rect.Max().y, 760 - std::min(below, 8.0f) + 0.5f) << below;
        }
    }
}

TEST_F(UiTest, WhatMustBeReadStepsAsideFromASheetThatAPriceFadesBefore) {
    AddCamera();
    AddScreen(R"({ "rect": { "anchor": "fill-right", "size": [200, 0] }, "components": ["Covers"] })");
    // Both signs come from one template and differ only in "dodges", so any difference in the
    // results is due to it.
    Define("sign", R"({ "components": [{ "type": "Canvas", "world": true, "dodges": "${dodges}" },
                                       { "type": "Label", "text": "${text}" }] })");
    Add(R"({ "name": "Price", "extends": "sign", "with": { "text": "35", "dodges": false } },
           { "name": "Said", "extends": "sign", "with": { "text": "said", "dodges": true } })");
    // Where the place that both stand over is drawn, in pixels from the left, and what is drawn of each.
    const struct {
        float x;
        float price;
        float said;
    } cases[] = {{250, 1, 1}, {330, 0, 1}, {360, 0, 0}};
    for (const auto& [x, price, said] : cases) {
        // Starts off to the left and steps right until the place is drawn at the wanted pixel.
        Vec3 place{-10, 0, 8};
        while (Camera::Main()->WorldToScreen(place).x < x) place.x += 0.01f;
        Find("Price").SetPosition(place);
        Find("Said").SetPosition(place);
        std::map<std::string, OverlayText> texts;
        for (const OverlayText& text : PaintedTexts()) texts[text.text] = text;
        EXPECT_NEAR(texts.contains("35") ? texts["35"].color.a : 0, price, 0.1f) << x;
        EXPECT_NEAR(texts.contains("said") ? texts["said"].color.a : 0, said, 0.1f) << x;
        if (said == 1) {
            // Having stepped aside, the text keeps 8 units from the sheet, with half a pixel
            // allowed.
            EXPECT_LT(texts["said"].rect.Max().x, 340 - 8 + 0.5f) << x;
        }
    }
}

TEST_F(UiTest, APanelFadesOverWhatMustBeSeenButItsWritingStaysLegible) {
    AddCamera();
    AddScreen(R"({ "name": "Line", "rect": { "anchor": "fill-top", "size": [0, 200] },
                   "components": [{ "type": "Image", "color": "white" }, "KeepClear", "CanvasGroup"],
                   "children": [{ "components": [{ "type": "Label", "text": "Build the camp fire" }] }] })");
    Add(R"({ "name": "Guide", "components": [{ "type": "ShowThrough", "height": 1.6, "radius": 0.5 }] })");
    // The panel's box and its writing, each as the least of its colours' opacities.
    const auto painted = [] {
        // Both start above any opacity, so a kind that was not painted at all would read 2.0 and
        // fail.
        float box = 2;
        float words = 2;
        const Overlay overlay = Overlay::Paint();
        for (const auto& item : overlay.Items()) {
            // The outline is counted with the letters, as writing whose outline had faded would be
            // harder to read.
            if (const auto* text = std::get_if<OverlayText>(&item))
                words = std::min({words, text->color.a, text->outlineColor.a});
            if (const auto* shape = std::get_if<OverlayBox>(&item)) box = std::min(box, shape->color.a);
        }
        return fmt::format("box {:.1f} words {:.1f}", box, words);
    };
    Vec3 under;
    while (Camera::Main()->WorldToScreen(under).y < 900) under.z += 0.05f;
    // The two causes multiply. Under the guide the box has 0.3 and the words 0.8; with the group
    // at 0.6 that gives 0.18 and 0.48, printed as 0.2 and 0.5.
    const struct {
        Vec3 guide;
        float group;
        const char* expected;
    } cases[] = {{{}, 1, "box 1.0 words 1.0"},
                 {under, 1, "box 0.3 words 0.8"},
                 // A view that closes fades out whole, writing and all.
                 {under, 0.6f, "box 0.2 words 0.5"},
                 {{}, 0.6f, "box 0.6 words 0.6"}};
    for (const auto& [guide, group, expected] : cases) {
        Find("Guide").SetPosition(guide);
        Get<CanvasGroup>("Line").SetAlpha(group);
        EXPECT_EQ(painted(), expected) << guide.z << " " << group;
    }
    // One of many, such as a servant, leaves enough of the panel to read it by.
    Find("Guide").SetPosition({});
    Get<CanvasGroup>("Line").SetAlpha(1);
    Add(R"({ "name": "Servant", "components": [{ "type": "ShowThrough", "height": 1.6, "radius": 0.5, "through": 0.6 }] })");
    Find("Servant").SetPosition(under);
    // "through" sets how much of the box remains, here 0.6 instead of 0.3, while the words keep
    // the same 0.8 as before.
    EXPECT_EQ(painted(), "box 0.6 words 0.8");
}

TEST_F(UiTest, WaypointMarkerKeepsToTheEdgeTowardsItsPlace) {
    AddCamera();
    Add(R"({ "name": "Mark", "components": [{ "type": "WaypointMarker", "size": 40, "margins": 10, "caption": "Wood" }] })");
    const auto shownAt = [](Vec3 place) {
        Find("Mark").SetPosition(place);
        // The position is empty while the marker is not shown, which is the case when its place is
        // in plain view.
        return Get<WaypointMarker>("Mark").ScreenPosition();
    };
    EXPECT_FALSE(shownAt({0, 0, 0}));
    // The centre keeps 30 units from the edge, the margin of 10 and half the size of 40. That
    // makes 510 at the right, 930 at the top and 30 at the bottom.
    EXPECT_NEAR(shownAt({50, 0, 0}).value().x, 510, 0.1);
    EXPECT_NEAR(shownAt({0, 0, 60}).value().y, 930, 0.1);
    EXPECT_NEAR(shownAt({0, 0, -90}).value().y, 30, 0.1);

    // Its caption is on the side towards the middle, inside the screen.
    EXPECT_NEAR(shownAt({50, 0, 0}).value().x, 510, 0.1);
    const auto texts = PaintedTexts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "Wood");
    // The caption's middle lies left of the icon's inner edge, so it reads towards the middle of
    // the screen and does not run off it.
    EXPECT_LT(texts[0].rect.Center().x, 510 - 20);
    EXPECT_NEAR(texts[0].rect.Center().y, Get<WaypointMarker>("Mark").ScreenPosition()->y, 2);
}

TEST_F(UiTest, APinSlidesAlongTheEdgeOffWhatItWouldCover) {
    AddCamera();
    // Down the left side, as the counters stand, or all along it; a price over a thing; and a servant, each
    // in the pin's way.
    AddScreen(
        R"({ "name": "Column", "active": false, "rect": { "anchor": "top-left", "size": [120, 300] }, "components": ["KeepClear"] },
                 { "name": "Band", "active": false, "rect": { "anchor": "fill-left", "size": [100, 0] }, "components": ["KeepClear"] })");
    Add(R"({ "name": "Price", "active": false, "rect": { "size": [120, 120] }, "components": [{ "type": "Canvas", "world": true }] },
           { "name": "Servant", "active": false, "components": [{ "type": "ShowThrough", "height": 3, "radius": 1 }] },
           { "name": "Pin", "position": [-90, 0, 150], "components": [{ "type": "WaypointMarker", "size": 40, "margins": 10 }] })");
    // Taken while the four obstacles are inactive, this is the position that the later ones are
    // compared with.
    const Vec2 alone = Get<WaypointMarker>("Pin").ScreenPosition().value();
    ASSERT_NEAR(alone.x, 30, 0.1) << "at the left edge";
    // Puts a thing in the world where the pin stands alone.
    const auto over = [&](std::string_view name) {
        Vec3 place;
        while (Camera::Main()->WorldToScreen(place).x > alone.x) place.x -= 0.02f;
        while (Camera::Main()->WorldToScreen(place).y < alone.y - 40) place.z += 0.02f;
        // The place ends up 40 pixels below the pin's, near enough to be in its way.
        Find(name).SetPosition(place);
    };
    over("Price");
    over("Servant");
    const struct {
        const char* shown;
        bool slides;
    } cases[] = {{"", false}, {"Column", true}, {"Price", true}, {"Servant", true}, {"Band", false}};
    // The empty name activates nothing, and the pin must then stand where it stood at first.
    for (const auto& [shown, slides] : cases) {
        // Exactly the named thing is active in each round. The comparison goes through
        // std::string, since two character pointers would be compared by address.
        for (const char* name : {"Column", "Band", "Price", "Servant"})
            Find(name).SetActive(name == std::string(shown));
        // The position is worked out anew for the things that are active now.
        const Vec2 at = Get<WaypointMarker>("Pin").ScreenPosition().value();
        const Rect icon{at - 20.0f * Canvas::PixelsPerUnit(), Vec2(40 * Canvas::PixelsPerUnit())};
        if (slides) {
            // Down the edge, towards its middle, and clear of what it would cover.
            EXPECT_NEAR(at.x, alone.x, 0.1) << shown;
            EXPECT_LT(at.y, alone.y - 1) << shown;
            // A ShowThrough reports its own area on the screen; the other things are judged by
            // their rectangles.
            const Rect thing = Find(shown).GetComponent<ShowThrough>()
                                   ? *Get<ShowThrough>(shown).ScreenRect()
                                   : Get<RectTransform>(shown).ScreenRect();
            // This is how far the two reach into each other on each axis. They overlap only if
            // both values are positive, so one that is zero or less is enough.
            const Vec2 depth = glm::min(icon.Max(), thing.Max()) - glm::max(icon.position, thing.position);
            EXPECT_TRUE(depth.x <= 0 || depth.y <= 0) << shown << " is still covered";
        } else {
            // Alone, or over a band down the whole side that it can only leave by going in.
            EXPECT_EQ(at.x > alone.x + 1, std::string(shown) == "Band") << shown;
            // The band runs the whole height, so sliding along the edge cannot clear it. The pin
            // moves inwards and keeps its height.
            EXPECT_NEAR(at.y, alone.y, 0.1) << shown;
        }
    }
}

TEST_F(UiTest, IconsForPlacesCloseTogetherStepApartCaptionsAndAllAndStayWhole) {
    AddCamera();
    // A pin with its caption and the goal's star, for places off the left edge; the star stands in from the
    // edge, as it does beside a goal, over where the caption reads.
    Add(R"({ "name": "Pin", "components": [{ "type": "WaypointMarker", "size": 40, "margins": 10, "caption": "Wood" }] },
           { "name": "Star", "components": [{ "type": "WaypointMarker", "size": 40, "margins": 50 }] })");
    const float side = 40 * Canvas::PixelsPerUnit();
    const Rect screen{{}, Screen::Size()};
    // Both markers point to the same place, or to places nearly in the same direction, so on their
    // own they would land close together.
    const struct {
        Vec3 pin, star;
        const char* where;
    } cases[] = {{{-90, 0, 150}, {-90, 0, 150}, "one place"}, {{-90, 0, 150}, {-90, 0, 200}, "close by"}};
    for (const auto& [pin, star, where] : cases) {
        Find("Pin").SetPosition(pin);
        Find("Star").SetPosition(star);
        // The markers are painted onto an overlay of their own, so nothing else gets among its
        // items.
        Overlay overlay;
        WaypointMarker::PaintAll(overlay);
        // Each icon's outer disc, and the caption as wide as its letters.
        std::vector<Rect> discs;
        Rect words;
        for (const Overlay::Item& item : overlay.Items()) {
            // An icon's outer disc is recognised by its width of 40 units and a radius equal to
            // that width; other boxes are passed over.
            if (const auto* box = std::get_if<OverlayBox>(&item);
                box && std::abs(box->rect.size.x - side) < 0.01f && box->radius == box->rect.size.x)
                discs.push_back(box->rect);
            if (const auto* text = std::get_if<OverlayText>(&item)) {
                // The caption's rectangle may be wider than its letters, so the measured text,
                // centred in it, is what the star must not touch.
                const Vec2 drawn = Font::Measure(text->text, text->size);
                words = {text->rect.Center() - drawn / 2.0f, drawn};
            }
        }
        // The checks below index both discs, so a marker that was not drawn has to end the test
        // here.
        ASSERT_EQ(discs.size(), 2u) << where;
        for (const Rect& disc : discs) {
            EXPECT_TRUE(screen.Contains(disc.position) && screen.Contains(disc.Max()))
                << where << ": an icon is cut";
        }
        // Two discs of the same width are apart when their centres are at least that width from
        // each other.
        EXPECT_GE(glm::distance(discs[0].Center(), discs[1].Center()), side - 0.01f)
            << where << ": icons overlap";
        // The second disc is taken as the star's, the markers having been added in that order. As
        // above, the rectangles are apart once one axis does not overlap.
        const Vec2 depth =
            glm::min(words.Max(), discs[1].Max()) - glm::max(words.position, discs[1].position);
        EXPECT_TRUE(depth.x <= 0 || depth.y <= 0) << where << ": the star covers the caption";
    }
}

TEST_F(UiTest, WaypointMarkerShowsWhileWhatMustBeSeenIsUnderThePanelsAtTheTop) {
    AddCamera();
    // The goal on the ground, and an arrow two metres over it that must be seen for the icon to give way.
    Add(R"({ "name": "Goal", "components": [{ "type": "WaypointMarker", "size": 40, "margins": 10, "coveredTop": 120,
             "seen": "Tip" }], "children": [{ "name": "Tip", "position": [0, 2, 0] }] })");
    // Moves the goal along the middle column until the tip is drawn at that height.
    const auto tipAt = [](float pixel) {
        Vec3 place;
        // The tip is reckoned as two metres over the place, without asking the object, so the
        // search still works after the tip has been destroyed.
        const auto drawnAt = [&] { return Camera::Main()->WorldToScreen(place + Vec3(0, 2, 0)).y; };
        while (drawnAt() < pixel) place.z += 0.02f;
        while (drawnAt() > pixel) place.z -= 0.02f;
        // The search goes up and then back down, so the tip ends at the wanted height or less than
        // a step below it.
        Find("Goal").SetPosition(place);
        return Get<WaypointMarker>("Goal").ScreenPosition();
    };
    const float ppu = Canvas::PixelsPerUnit();
    // The top 120 units count as covered by panels. A tip 140 below the top is in view and needs
    // no icon, while one at 100 is hidden though still on the screen. Beyond the top edge the icon
    // shows as well.
    const struct {
        float pixel;
        bool shown;
        const char* where;
    } cases[] = {{480, false, "in the middle"},
                 {960 - 140 * ppu, false, "just below the panels"},
                 {960 - 100 * ppu, true, "under the panels, though on the screen"},
                 {955, true, "at the very top"},
                 {1000, true, "above the screen"}};
    for (const auto& [pixel, shown, where] : cases) {
        const std::optional<Vec2> icon = tipAt(pixel);
        EXPECT_EQ(icon.has_value(), shown) << where;
        if (icon) {
            // Shown for something above, the icon must stand in the upper half.
            EXPECT_GT(icon->y, 480) << where << ": it points up";
        }
    }

    // Beside its place in plain view, it leaves a price over the place whole.
    Add(R"({ "name": "Price", "components": [{ "type": "Canvas", "world": true }, { "type": "Label", "text": "35" }] })");
    for (const float height : {0.5f, 1.0f, 1.5f}) {
        const std::optional<Vec2> icon = tipAt(960 - 100 * ppu);
        ASSERT_TRUE(icon);
        // The price is moved only after the goal has been placed, as it is set relative to the
        // goal. The icon's position is then read again with the price in its new place.
        Find("Price").SetPosition(Find("Goal").Position() + kUp * height);
        const std::optional<Vec2> moved = Get<WaypointMarker>("Goal").ScreenPosition();
        ASSERT_TRUE(moved);
        const Rect drawn = Get<Canvas>("Price").DrawnRect();
        const float side = 40 * ppu;
        // The icon's box is built around its centre and must not touch what is drawn of the price.
        EXPECT_FALSE(Overlap(Rect{*moved - side / 2, Vec2(side)}, drawn)) << height << " m up";
    }

    // Without a tip of its own it goes by its own place, which lies lower on the screen than the tip.
    Find("Price").DestroyNow();
    Find("Goal/Tip").DestroyNow();
    // The same height that showed the icon before no longer does, because the goal's own place is
    // drawn below the covered strip.
    EXPECT_FALSE(tipAt(960 - 100 * ppu).has_value());
}

TEST_F(UiTest, AnIconBesideItsPlaceKeepsAGapFromThePanels) {
    AddCamera();
    // A bar across the middle of the screen, as the raid's bar lies on a wide one, with the goal's tip
    // drawn ever nearer under it.
    AddScreen(R"({ "name": "Bar", "rect": { "anchor": "top", "position": [0, -300], "size": [300, 40] },
                   "components": ["KeepClear"] })");
    Add(R"({ "name": "Goal", "components": [{ "type": "WaypointMarker", "size": 40, "margins": 10, "seen": "Tip",
             "seenHeight": 2, "seenRadius": 0.4 }], "children": [{ "name": "Tip", "position": [0, 2, 0] }] })");
    // The bar is read from the layout, so the heights tried below move with it. In this window it
    // spans 620 to 660.
    const Rect bar = Get<KeepClear>("Bar").ScreenRect();
    int shown = 0;
    // The tip is tried from 140 to about 20 pixels below the bar, in steps of 2, to catch the
    // spots where the icon would only just touch.
    for (float pixel = bar.position.y - 140; pixel < bar.position.y - 20; pixel += 2) {
        Vec3 place;
        const auto drawnAt = [&] { return Camera::Main()->WorldToScreen(place + Vec3(0, 2, 0)).y; };
        while (drawnAt() < pixel) place.z += 0.01f;
        Find("Goal").SetPosition(place);
        const std::optional<Rect> drawn = Get<WaypointMarker>("Goal").ScreenRect();
        // Where the tip is in plain view there may be no icon, and so nothing to check.
        if (!drawn) continue;
        ++shown;
        // Within two and a half pixels of it, it would read as part of the bar.
        EXPECT_FALSE(Overlap({drawn->position - 3.5f, drawn->size + 7.0f}, bar)) << "tip at " << pixel;
    }
    // Without this the test would pass if the icon had never been shown at all.
    EXPECT_GT(shown, 0);
}

}  // namespace
}  // namespace engine
