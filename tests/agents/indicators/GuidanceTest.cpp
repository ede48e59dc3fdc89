/*
 * Checks what leads the player through the tutorial: a pointer that turns to the current target,
 * an arrow that hovers above it, and a marker at the nearest usable source. Guide builds the
 * settlement with its sites and both arrows and starts the game. The tests then move the pointer
 * or the sites, complete or destroy targets, and step a set number of frames before they look,
 * because the guidance reacts with a delay.
 */
#include "agents/indicators/PlayerTargetIndicator.h"
#include "buildings/guidance/ArrowTargets.h"
#include "engine/animation/LookAtConstraint.h"
#include "engine/ui/WaypointMarker.h"
#include "framework/blackboards/Persistents.h"
#include "gathering/characters/Tool.h"
#include "gathering/progress/ProgressMarkers.h"
#include "gathering/resources/CollectableInteractableResource.h"
#include "support/SettlementTest.h"

namespace agents {
namespace {

using buildings::ShowThisBuilding;

struct GuidanceTest : SettlementTest {
    /// "Hut" and then "Gate" are to be built, and "Well" ends the tutorial. They all stand at (0, 0, 10).
    void Guide() {
        Settle(Site("Hut", R"("ShowThisBuilding")") + "," + Site("Gate", R"("ShowThisBuilding")") + "," +
               Site("Well", R"({ "type": "EndTutorial", "save": "signals/SavePersistents",
                                 "onTutorialEnded": "signals/TutorialEnded" })") +
               R"(, { "name": "Hover", "children": [{ "name": "Above" }], "components": [
                      { "type": "ActiveBuildingArrow", "arrow": "Above",
                        "playedTutorial": { "bind": "Persistents/PlayedIntroduction" } } ] },
                    { "name": "Pointer", "children": [{ "name": "Ahead", "active": false }], "components": [
                      "LookAtConstraint",
                      { "type": "PlayerTargetIndicator", "lookAtConstraint": ".", "arrow": "Ahead",
                        "distanceToActiveTheBuildingArrow": 4, "onTutorialComplete": "signals/TutorialEnded",
                        "playedTutorial": { "bind": "Persistents/PlayedIntroduction" } } ] })");
        Step(2);
        // Gate is switched off before the game starts, which leaves Hut as the only marked site
        // until a test activates Gate.
        SiteOf("Gate").Deactivate();
        StartGame();
    }

    // With both arrows active this gives "AheadAbove", so a match with one name also proves that
    // the other arrow is hidden.
    static std::string Arrows() {
        return std::string(Find("Ahead").IsActive() ? "Ahead" : "") +
               (Find("Above").IsActive() ? "Above" : "");
    }
    static engine::GameObject* AimedAt() { return Get<engine::LookAtConstraint>("Pointer").Source().Get(); }
};

TEST_F(GuidanceTest, ThePointersLeadFromSiteToSite) {
    Guide();
    // The pointer has no target after 29 frames and has one by frame 41.
    Step(29);
    EXPECT_EQ(AimedAt(), nullptr);
    Step(12);
    EXPECT_EQ(AimedAt(), &Find("Hut"));
    EXPECT_EQ(Arrows(), "Ahead");

    // From z = 6 it is exactly 4 to Hut, the configured distance, and that already counts as near:
    // the arrow ahead gives way to the one above.
    Find("Pointer").SetPosition({0, 0, 6});
    Step(11);
    EXPECT_EQ(Arrows(), "Above");
    Find("Hut").SetPosition({0, 0, 9});
    Step();
    EXPECT_EQ(Find("Hover").Position(), Find("Hut").Position());
    Raise("GamePause");
    // Hut moves on to 8 during the pause, while the arrow stays at 9, its last place before it.
    // The first frame after the pause brings it up to date.
    Find("Hut").SetPosition({0, 0, 8});
    Step(3);
    EXPECT_EQ(Find("Hover").Position(), engine::Vec3(0, 0, 9))
        << "the arrow keeps still while the game is paused";
    Raise("GameUnpause");
    Step();
    EXPECT_EQ(Find("Hover").Position(), Find("Hut").Position());

    // Gate gets 31 frames to become the target before Hut is completed. Without them Hut would
    // still be the target, and the case would not be tested.
    SiteOf("Gate").Activate();
    Step(31);
    SiteOf("Hut").Complete();
    EXPECT_EQ(AimedAt(), &Find("Gate")) << "a site that is no longer the target leaves the pointer alone";
    EXPECT_EQ(Find("Hut").GetComponent<ShowThisBuilding>(), nullptr);

    SiteOf("Gate").Complete();
    Step(11);
    EXPECT_EQ(Arrows(), "");
}

TEST_F(GuidanceTest, BothArrowsGoWhenTheGameEnds) {
    // At z = 10 the pointer stands on the site itself and the arrow above is shown; at -20 it is
    // 30 away and the arrow ahead is shown. So the end of the game is tried with either arrow.
    for (const auto& [place, shown] : {std::pair{10.0f, "Above"}, {-20.0f, "Ahead"}}) {
        Guide();
        Find("Pointer").SetPosition({0, 0, place});
        Step(52);
        ASSERT_EQ(Arrows(), shown);
        Raise("GameEnd");
        Step(11);
        EXPECT_EQ(Arrows(), "") << "they would stand over the pier as the raft sails off";
        Restart();
    }
}

TEST_F(GuidanceTest, ATargetThatIsDestroyedTakesBothArrowsWithIt) {
    Guide();
    Step(45);
    // The berry at 2 lies within the distance of 4 and the one at 40 beyond it, so each of the two
    // arrows is once the one to be hidden.
    for (const char* place : {"2", "40"}) {
        Add(fmt::format(R"({{ "name": "Berry", "position": [{}, 0, 0], "components": ["ShowThisObject"] }})",
                        place));
        Step(12);
        EXPECT_NE(Arrows(), "");
        // Emptied here so that the count below covers this one destruction only.
        log.clear();
        Find("Berry").DestroyNow();
        Step(11);
        EXPECT_EQ(Arrows(), "");
        // Hut still stands, yet the pointer does not fall back to it.
        EXPECT_EQ(AimedAt(), nullptr);
        // The extra frames would reveal a pointer that goes on hiding itself over and over; one
        // entry is expected.
        Step(30);
        EXPECT_EQ(std::ranges::count(log, "[PlayerTargetIndicator] Hiding"), 1) << place;
    }
}

TEST_F(GuidanceTest, TheEndOfTheTutorialRemovesAllGuidanceForGood) {
    // Both objects must be gone from the scene, not just inactive.
    const auto guidanceIsGone = [] {
        return !engine::Scenes::Find("Pointer") && !engine::Scenes::Find("Hover");
    };
    Guide();
    // Counting has to begin before Well is completed, and the reference keeps showing the current
    // number.
    const int& saves = CountRaises("SavePersistents");
    Step(45);
    SiteOf("Well").Complete();
    Step();
    EXPECT_TRUE(framework::Persistents::Instance().GetVariableValue<bool>("PlayedIntroduction"));
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(guidanceIsGone());
    // Sites that still carry their markers must cope without the pointer.
    SiteOf("Gate").Activate();
    Step(45);
    SiteOf("Gate").Complete();

    Restart();
    // Set before Guide loads the scene, so that the sites and both pointers start with the
    // tutorial already played and remove their guidance themselves.
    persistents = R"("PlayedIntroduction": true)";
    Guide();
    EXPECT_TRUE(guidanceIsGone());
    EXPECT_EQ(Find("Hut").GetComponent<ShowThisBuilding>(), nullptr);
    EXPECT_EQ(Find("Well").GetComponent<gathering::EndTutorial>(), nullptr);
}

TEST_F(GuidanceTest, AWaypointMarksTheNearestSourceThatThePlayerHasAToolFor) {
    Define("source", R"({ "components": [ "AssignedServants", { "type": "CollectableInteractableResource",
                          "resourceTemplate": "resources/Construction", "initialAmount": 1 } ] })");
    Settle(R"({ "name": "Far", "extends": "source", "position": [30, 0, 0] },
              { "name": "Near", "extends": "source", "position": [0, 0, 20] },
              { "components": [ { "type": "WaypointIndicatorController",
                  "resourcesThatHaveIndicator": ["resources/Construction"],
                  "markerTemplate": { "name": "Marker", "components": ["WaypointMarker"] },
                  "resourceIconsRepository": { "icons": [
                      { "resource": "resources/Construction", "icon": "models/tools/hammer" } ] } } ] })");
    LoadAndStart();
    // Takes the source's whole stock, then waits 0.25 s for the marker to follow.
    const auto empty = [this](const char* source) {
        Get<gathering::CollectableInteractableResource>(source).SetAmount(0);
        RunFor(0.25f);
    };
    RunFor(0.25f);
    // The marker is already placed at Near, which is 20 away against 30 for Far, but it stays
    // hidden while the player has no tool enabled for it.
    EXPECT_EQ(Find("Marker").Position(), Find("Near").Position());
    EXPECT_FALSE(Find("Marker").IsActive());

    Get<gathering::Tool>("Hammer").SetIsEnabled(true);
    empty("Near");
    EXPECT_EQ(Find("Marker").Position(), Find("Far").Position());
    EXPECT_TRUE(Find("Marker").IsActive());
    // With no stocked source left there is nothing to mark, and the marker is hidden although the
    // tool is still enabled.
    empty("Far");
    EXPECT_FALSE(Find("Marker").IsActive());
}

}  // namespace
}  // namespace agents
