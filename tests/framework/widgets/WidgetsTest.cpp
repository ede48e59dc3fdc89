/*
 * Tests interface widgets by building them from JSON, tapping them or changing their variables,
 * and reading back captions and positions. Layout is checked through anchored positions, so the
 * sizes in the scene data are the base of the expected numbers. The capture canvas runs within a
 * launched game, as its buttons have to change the saved island and restart play; the other
 * widgets stand alone.
 */
#include "engine/data/Types.h"
#include "engine/graph/Signal.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Label.h"
#include "framework/blackboards/Persistents.h"
#include "framework/widgets/SetupProgressBarStars.h"
#include "framework/widgets/TiltingIndicator.h"
#include "framework/zoning/Zoning.h"
#include "staging/Staging.h"
#include "support/Fingers.h"

namespace framework {
namespace {

using engine::Label;
using engine::RectTransform;
using ::testing::ElementsAre;

using WidgetsTest = GameTest;

// Keeps the order in which the labels are found, which the tests check along with the texts.
std::vector<std::string> ShownCaptions(const engine::GameObject& root) {
    std::vector<std::string> captions;
    for (const Label* label : root.GetComponentsInChildren<Label>()) captions.push_back(label->Text());
    return captions;
}

float XOf(std::string_view path) {
    return GameTest::Get<RectTransform>(path).AnchoredPosition().x;
}

// Gives a star its range from scene data, through the interface that the progress bar node reads.
// The type must be registered before a scene can name "Band".
struct Band final : engine::Component, IPerformancePointProvider {
    static void Describe(engine::Schema<Band>& schema) { schema.Field("range", &Band::range); }
    float Min() const override { return range.x; }
    float Max() const override { return range.y; }

    engine::Vec2 range;
};

TEST_F(WidgetsTest, CaptureCanvasAppliesZonesAndRestartsOnIslands) {
    // The button template carries a Label so that the captions of the created buttons can be read.
    Define("test", R"({ "Reset": {}, "zoning": { "zones": [{ "tag": "a" }, { "tag": "b" }] },
                        "button": { "rect": { "size": 80 }, "components": ["Button", "Label"] } })");
    staging::Launch();
    Add(R"({ "name": "Capture", "components": ["Canvas",
          { "type": "CaptureCanvas", "enabledZoneSelection": true, "enableLevelSelection": true, "zoning": "test/zoning",
            "panels": ["Buttons", "Zoning", "Levels"], "buttonTemplate": "test/button", "resetGameState": "test/Reset" }],
        "children": [{ "components": ["Layout"], "copies": [{ "name": "Buttons" }, { "name": "Zoning" }, { "name": "Levels" }] }] })");
    std::string zone;
    std::vector<std::string> loaded;
    int islandAtReset = 0;
    const auto& always = engine::Lifespan::OfRuntime();
    engine::LoadAsset<Zoning>("test/zoning")
        ->ObserveZoneApplied()
        .Subscribe(always, [&](const Zone& applied) { zone = applied.tag; });
    engine::Scenes::ObserveLoaded().Subscribe(
        always, [&](const engine::SceneLoad& load) { loaded.push_back(load.name); });
    // Reads the index at the moment the signal is raised, which shows that the island is stored
    // before the reset and not after it.
    engine::LoadAsset<engine::Signal>("test/Reset")->Observe().Subscribe(always, [&] {
        islandAtReset = Persistents::Instance().GetVariableValue<int>("CurrentLevelIndex");
    });
    Step();

    TapButton(*this, "OpenZoning");
    EXPECT_THAT(ShownCaptions(Find("Capture")), ElementsAre("Zone 1", "Zone 2"));
    // Buttons are named by an index from 0, so "Zoning/1" is "Zone 2" with the tag "b". Choosing
    // it also closes the list.
    TapButton(*this, "Zoning/1");
    EXPECT_EQ(zone, "b");
    EXPECT_THAT(ShownCaptions(Find("Capture")), ElementsAre("Zoning", "Levels"));

    TapButton(*this, "OpenLevels");
    EXPECT_THAT(ShownCaptions(Find("Capture")), ElementsAre("Level 1", "Level 2", "Level 3"));
    // The second button, which stands for island 2.
    TapButton(*this, "Levels/1");
    EXPECT_EQ(islandAtReset, 2);
    staging::AwaitPlay();
    // The game restarts from its kept values, so the choice must have been among them.
    EXPECT_THAT(loaded, ElementsAre("Game", "Level2"));
    EXPECT_EQ(Persistents::Instance().GetVariableValue<int>("CurrentLevelIndex"), 2);
    EXPECT_EQ(Persistents::Instance().GetVariableValue<int>("CurrentWorld"), 2);
}

TEST_F(WidgetsTest, LevelTextFollowsItsVariable) {
    Add(Board("Persistents", R"("CurrentLevelIndex": 3)") + R"(, { "name": "Text", "components": ["Label",
        { "type": "LevelText", "text": ".", "currentLevelIndex": { "bind": "Persistents/CurrentLevelIndex" } }] })");
    Step();
    EXPECT_EQ(Get<Label>("Text").Text(), "Level 3");
    Persistents::Instance().SetVariableValue("CurrentLevelIndex", 4);
    // There is no step in between, so the text must change as part of setting the variable.
    EXPECT_EQ(Get<Label>("Text").Text(), "Level 4");
}

TEST_F(WidgetsTest, TiltingIndicatorJudgesTheMarkerWhereATapStopsIt) {
    Add(R"({ "name": "Widget", "components": ["Canvas", "Button", { "type": "TiltingIndicator", "canvas": ".", "button": ".",
          "indicatorTransform": "Marker", "indicatorAnimation": "Marker", "successArea": "Area", "wholeIndicator": "Bar" }],
        "children": [{ "name": "Bar", "rect": { "size": [500, 40] }, "children": [
          { "name": "Area", "rect": { "anchor": "left", "size": 40 } },
          { "name": "Marker", "rect": { "anchor": "left", "size": 10 },
            "components": [{ "type": "TweenAnimation", "move": [500, 0, 0], "duration": 2, "ease": "Linear" }] } ] }] })");
    auto& widget = Get<TiltingIndicator>("Widget");
    widget.SetSuccessAreaWidth(100);
    // The bar is 500 wide and the area 100, and the position is kept one area's width from either
    // end: 20 becomes 100 and 450 becomes 400. The last pair leaves the area at 250 for the checks
    // below.
    for (const auto& [asked, placed] : {std::pair(20.f, 100.f), {450, 400}, {250, 250}}) {
        widget.SetClampedSuccessPosition(asked);
        EXPECT_EQ(XOf("Area"), placed);
    }
    using enum TiltingIndicatorResult;
    // The area now covers 200 to 300, and both ends count as a success.
    for (const auto& [x, result] : {std::pair(200.f, Success), {300, Success}, {199.9f, Fail}, {0, Fail}}) {
        widget.IndicatorTransform().SetAnchoredPosition({x, 0});
        EXPECT_EQ(widget.CurrentResult(), result) << x;
    }

    std::vector<TiltingIndicatorResult> results;
    widget.OnResulted.Observe().Subscribe(widget.Lifetime(), [&](const engine::Value& result) {
        results.push_back(result.As<TiltingIndicatorResult>());
    });
    widget.StartTilting();
    // The marker covers 500 in 2 s at an even pace, so after 1 s it is at 250, in the middle of
    // the area.
    RunFor(1);
    TapButton(*this, "Widget");
    RunFor(1);
    // A tap on the hidden widget must add no second result.
    widget.Hide();
    TapButton(*this, "Widget");
    EXPECT_THAT(results, ElementsAre(Success));
    // The marker stayed where the tap stopped it, although another second has passed. The
    // tolerance of 10 is 0.04 s of its movement.
    EXPECT_NEAR(XOf("Marker"), 250, 10);
}

TEST_F(WidgetsTest, StarsAndSeparatorsArePlacedAlongTheBar) {
    // Must come before the scene is added, or its "Band" components would name an unknown type.
    engine::Slot<engine::Types>().Add<Band>();
    Add(R"({ "name": "Bar", "rect": { "size": [400, 20] }, "components": [{ "type": "GraphOwner", "graph": {
          "flow": ["start -> stars"], "nodes": { "start": { "type": "OnStart" },
            "stars": { "type": "SetupProgressBarStars", "ok": "Ok", "good": "Good", "perfect": "Perfect", "progressBar": ".",
                       "okStar": "Ok", "goodStar": "Good", "perfectStar": "Perfect",
                       "okGoodSeperator": "Low", "goodPerfectSeperator": "High" } } } }],
        "children": [ { "name": "Low", "rect": {} }, { "name": "High", "rect": {} },
          { "name": "Ok", "rect": {}, "components": [{ "type": "Band", "range": [0, 0.25] }] },
          { "name": "Good", "rect": {}, "components": [{ "type": "Band", "range": [0.5, 0.75] }] },
          { "name": "Perfect", "rect": {}, "components": [{ "type": "Band", "range": [0.875, 1] }] } ] })");
    Step();
    // A star stands in the middle of its range: 0.125 * 400 = 50, 0.625 * 400 = 250 and 0.9375 *
    // 400 = 375. The separators stand at the two ends of the "Good" range, 0.5 * 400 = 200 and
    // 0.75 * 400 = 300. The gaps between the ranges tell these ends apart from those of the
    // neighbours.
    EXPECT_THAT((std::array{XOf("Ok"), XOf("Low"), XOf("Good"), XOf("High"), XOf("Perfect")}),
                ElementsAre(50, 200, 250, 300, 375));
}

}  // namespace
}  // namespace framework
