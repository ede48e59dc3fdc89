/*
 * Walks agents over a small island and checks their paths, their distances from one another and
 * how they take changes to the ground. The fixture builds the island, and the tests add boxes,
 * agents and figures to it. A box that is added or switched off later reaches the surface through
 * RebuildScene, after which agents find their way again. Many checks sit inside the condition
 * given to RunUntil, so they hold for every frame on the way and not just for the end. The last
 * two tests let a graph steer the agent and watch where it goes.
 */
#include <fmt/core.h>

#include "autoplay/Crowding.h"
#include "engine/core/Clock.h"
#include "engine/graph/GraphOwner.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/physics/Physics.h"
#include "engine/render/Island.h"
#include "support/GameTest.h"

using namespace engine;

namespace {

class NavigationTest : public GameTest {
protected:
    NavigationTest() {
        // Two discs with water between x 20 and x 30. The crossing from 17 to 33 marks where a
        // bridge may lie but carries nobody by itself: until a Deck is laid there, the far disc
        // cannot be reached.
        Add(R"({"name": "Isle", "components": ["NavigationSurface", {"type": "Island",
                "shores": [{"radius": 20}, {"at": [40, 0], "radius": 10}],
                "plateaus": [{"at": [0, 13], "radius": 3}], "crossings": [{"from": [17, 0], "to": [33, 0]}]},
                "IslandCollider"]})");
    }

    void AddBox(const std::string& name, const std::string& layer, Vec3 at, Vec3 size) {
        Add(fmt::format(R"({{"name": "{}", "layer": "{}", "position": [{}, {}, {}],
                            "components": [{{"type": "BoxCollider", "size": [{}, {}, {}]}}]}})",
                        name, layer, at.x, at.y, at.z, size.x, size.y, size.z));
    }

    // Every agent gets the same name, so tests keep the returned reference instead of looking one
    // up. The object is put in its place before it becomes an agent.
    static NavigationAgent& AddAgent(Vec3 from, Vec3 to) {
        GameObject& object = GameObject::Create("Agent");
        object.SetPosition(from);
        auto& agent = object.AddComponent<NavigationAgent>();
        agent.SetDestination(to);
        return agent;
    }

    // The text holds the states alone; the braces added after it close the states, the graph and
    // the component. The hunter starts 12 m away, beyond the sight distances used here, so nothing
    // happens until a test moves it.
    void AddAnimal(const std::string& states) {
        Add(R"({"name": "Hunter", "position": [0, 0, -12]},
               {"name": "Animal", "components": ["NavigationAgent", {"type": "GraphOwner",
                "graph": {"states": {)" +
            states + "}}}]}");
    }

    static float Distance(const Component& figure, Vec3 point) {
        return glm::distance(figure.Object().Position(), point);
    }
    static float Apart() { return glm::distance(Find("Animal").Position(), Find("Hunter").Position()); }
    // Needs the surface that the fixture puts on the isle, since the result is not checked.
    static NavigationSurface& Surface() { return *NavigationSurface::Find(); }

    /// From now on, at the end of every frame.
    void WatchCrowding() {
        Runtime::Current().Attach(Phase::LateUpdate, [this] { crowding.Sample(Clock::DeltaTime()); });
    }

    // Stays empty unless WatchCrowding has been called.
    autoplay::Crowding crowding;
};

TEST_F(NavigationTest, AnAgentWalksAroundAWallAtItsSpeedAndStops) {
    AddBox("Wall", "Obstacle", {0, 1, 0}, {1, 2, 10});
    NavigationAgent& agent = AddAgent({-5, 0, 0}, {5, 0, 0});
    Step();
    const std::vector<Vec3> corners = Surface().FindPath({-5, 0, 0}, {5, 0, 0});
    // The straight way has two corners, its ends. Going round the end of the wall adds at least
    // two more and makes about 15.8 m out of 10.
    ASSERT_GE(corners.size(), 4);
    EXPECT_EQ(corners.back(), Vec3(5, 0, 0));
    EXPECT_NEAR(agent.RemainingDistance(), 15.8, 1);

    RunFor(1);
    EXPECT_NEAR(glm::length(agent.Velocity()), agent.Speed(), 0.01);
    EXPECT_GT(glm::dot(agent.Object().Forward(), Normalized(agent.Velocity())), 0.99);
    ASSERT_TRUE(RunUntil(
        [&] {
            // At height 1 the small sphere is clear of the ground but would touch the wall, which
            // is 2 m high.
            EXPECT_TRUE(Physics::OverlapSphere(agent.Object().Position() + kUp, 0.25f).empty());
            return agent.HasArrived();
        },
        4.2f));
    RunFor(0.5f);
    EXPECT_LT(Distance(agent, {5, 0, 0}), 0.11);
    EXPECT_EQ(agent.Velocity(), Vec3());
}

TEST_F(NavigationTest, AWalkerTellsOfItsMoveOnceAFrameWhileItTurnsAndOnceItFacesItsWay) {
    NavigationAgent& agent = AddAgent({-5, 0, 0}, {5, 0, 0});
    Step();
    int moves = 0;
    agent.Object().ObserveMoved().Subscribe(Lifespan::OfRuntime(), [&] { ++moves; });
    for (int frame = 0; frame < 60; ++frame) {
        const Vec3 before = agent.Object().Position();
        // Set back before each frame, so a second notice, such as one for the turn beside one for
        // the step, would show at once. The way leads off to the side, so the first frames both
        // turn and move the agent, and the later ones only move it.
        moves = 0;
        Step();
        ASSERT_EQ(moves, 1) << "frame " << frame;
        ASSERT_NE(agent.Object().Position(), before);
    }
    EXPECT_GT(glm::dot(agent.Object().Forward(), kRight), 0.999);
}

TEST_F(NavigationTest, DisablingDropsTheErrandButBeingPutElsewhereDoesNot) {
    NavigationAgent& agent = AddAgent({}, {10, 0, 0});
    RunFor(1);
    agent.SetEnabled(false);
    EXPECT_EQ(agent.Velocity(), Vec3());
    const Vec3 stopped = agent.Object().Position();
    agent.SetEnabled(true);
    // Enabled again, the agent has a whole second to set off, and does not: its destination went
    // when it was disabled.
    RunFor(1);
    EXPECT_EQ(agent.Object().Position(), stopped);

    agent.SetDestination({10, 0, 0});
    Step(5);
    // The top of the plateau cannot be walked on. The agent is set down on walkable ground nearby
    // and keeps its errand, as it arrives without being sent again.
    agent.Object().SetPosition({0, 3, 13});
    Step();
    EXPECT_TRUE(Get<Island>("Isle").IsWalkable(agent.Object().Position()));
    EXPECT_LT(Distance(agent, {0, 0, 13}), 5);
    ASSERT_TRUE(RunUntil([&] { return agent.HasArrived(); }));
    EXPECT_LT(Distance(agent, {10, 0, 0}), 0.11);
}

TEST_F(NavigationTest, ARebuildTouchesOnlyChangedTilesAndPutsAnAgentBesideANewBuilding) {
    NavigationAgent& agent = AddAgent({3, 0, 5}, {-12, 0, -3});
    Step(20);
    const int built = Surface().TilesBuilt();
    NavigationSurface::RebuildScene();
    // Nothing has changed since the first build, so no tile may be built again.
    EXPECT_EQ(Surface().TilesBuilt(), built);

    // The mill covers x 1.5 to 6.5 and z 2.5 to 7.5, which includes the place the agent left 20
    // frames ago. It lies within one tile, hence the single tile built.
    AddBox("Mill", "Obstacle", {4, 1, 5}, {5, 2, 5});
    NavigationSurface::RebuildScene();
    EXPECT_EQ(Surface().TilesBuilt(), built + 1);
    Step();
    EXPECT_TRUE(Physics::OverlapSphere(agent.Object().Position() + kUp, 0.25f).empty());
    ASSERT_TRUE(RunUntil([&] { return agent.HasArrived(); }));
    EXPECT_LT(Distance(agent, {-12, 0, -3}), 0.11);

    Find("Mill").SetActive(false);
    NavigationSurface::RebuildScene();
    // With the mill switched off its ground is free again, so the point nearest to its centre is
    // the centre itself.
    EXPECT_EQ(Surface().NearestPoint({4, 0, 5}), Vec3(4, 0, 5));
}

TEST_F(NavigationTest, WaysAskedForAgainAreFoundAfreshOnceTheSurfaceChanges) {
    Step();
    const auto ask = [] {
        return std::pair(Surface().FindPath({-5, 0, 0}, {5, 0, 0}),
                         Surface().NearestReachablePoint({0, 0, 0}, {40, 0, 0}).value());
    };
    const auto [open, shore] = ask();
    // Asking twice without a change must give the same answers, whether they are kept or found
    // anew.
    EXPECT_EQ(ask(), std::pair(open, shore));
    EXPECT_EQ(open.size(), 2);
    // The far disc is out of reach, so the nearest point is just inside the rim of the near one,
    // at 20.
    EXPECT_NEAR(shore.x, 19.5, 1);

    AddBox("Wall", "Obstacle", {0, 1, 0}, {1, 2, 10});
    // The deck reaches from x 17 to 33, as the crossing does, and its top is level with the ground
    // at height 0.
    AddBox("Deck", "Ground", {25, -0.1f, 0}, {16, 0.2f, 3});
    NavigationSurface::RebuildScene();
    const auto [around, across] = ask();
    EXPECT_GE(around.size(), 4);
    EXPECT_LT(glm::distance(across, Vec3(40, 0, 0)), 0.1);

    Find("Wall").SetActive(false);
    NavigationSurface::RebuildScene();
    // The path from before the wall comes back exactly, so no trace of the detour is left.
    EXPECT_EQ(ask().first, open);
}

TEST_F(NavigationTest, AnAgentWaitsAtTheShoreUntilABridgeOpensTheWay) {
    NavigationAgent& agent = AddAgent({}, {40, 0, 0});
    // An agent counts as arrived when it has come as near as it can, here 20 m short of its
    // destination.
    ASSERT_TRUE(RunUntil([&] { return agent.HasArrived(); }));
    EXPECT_NEAR(agent.Object().Position().x, 19.5, 1);

    AddBox("Deck", "Ground", {25, -0.1f, 0}, {16, 0.2f, 3});
    NavigationSurface::RebuildScene();
    // No new destination is given: the agent has kept the old one and sets off by itself once the
    // way is open.
    EXPECT_TRUE(RunUntil([&] { return Distance(agent, {40, 0, 0}) < 0.11; }, 8));
}

TEST_F(NavigationTest, AgentsPassEachOtherAndAStandingFigure) {
    Add(R"({"name": "Stander", "position": [3, 0, -6], "components": ["NavigationObstacle"]})");
    // These two meet head on along the same line, and the third has the standing figure exactly on
    // its way, so none gets by without stepping aside.
    NavigationAgent& east = AddAgent({-5, 0, 0}, {5, 0, 0});
    NavigationAgent& west = AddAgent({5, 0, 0}, {-5, 0, 0});
    NavigationAgent& passer = AddAgent({-2, 0, -6}, {8, 0, -6});
    EXPECT_TRUE(RunUntil(
        [&] {
            EXPECT_GT(Distance(east, west.Object().Position()), 0.7);
            // The limit is a little below the combined radius of 0.8 m, which allows a slight
            // overlap but no walking through.
            EXPECT_GT(Distance(passer, {3, 0, -6}), 0.7);
            return east.HasArrived() && west.HasArrived() && passer.HasArrived();
        },
        4));
}

TEST_F(NavigationTest, WalkersKeepClearOfAFigureThatWalksAcrossTheirWayAndOfItWhereItStops) {
    // The figure is moved by whoever drives it, not by the crowd, at 1.5 m/s through eight who walk to and
    // fro across its way: they must see it where it is. Then it stops, and they all make for its spot: the
    // crowd must not shove it aside for them, nor take it for one of them.
    Add(R"({"name": "Walker", "position": [-7, 0, 0], "components": ["NavigationObstacle"]})");
    GameObject& figure = Find("Walker");
    std::vector<NavigationAgent*> agents;
    for (int i = 0; i < 8; ++i) {
        // Ends alternate between z 5 and z -5, one metre apart in x. Each start is 0, 0.2, 0.4 or
        // 0.6 of the way out to its end, so the walkers do not cross the figure's way in step.
        const Vec3 end(-3.5f + static_cast<float>(i), 0, i % 2 ? -5.0f : 5.0f);
        agents.push_back(&AddAgent(end * Vec3(1, 0, 0.2f * static_cast<float>(i % 4)), end));
    }
    float closest = 10;
    const auto watch = [&] {
        for (const NavigationAgent* agent : agents)
            closest = std::min(closest, Distance(*agent, figure.Position()));
    };
    ASSERT_TRUE(RunUntil(
        [&] {
            figure.SetPosition(figure.Position() + Vec3(1.5f * Clock::DeltaTime(), 0, 0));
            watch();
            for (NavigationAgent* agent : agents) {
                // Turning the sign of z sends the agent to the other side, which keeps all eight
                // crossing until the figure is through. An arrived agent still has its destination
                // to read.
                if (agent->HasArrived()) agent->SetDestination(*agent->Destination() * Vec3(1, 0, -1));
            }
            return figure.Position().x > 4;
        },
        20));
    EXPECT_GT(closest, 0.6f);  // Of their combined radius of 0.8 m.

    // Starts the measure afresh, as the second part has a stricter limit.
    closest = 10;
    for (NavigationAgent* agent : agents) agent->SetDestination(figure.Position());
    ASSERT_TRUE(RunUntil(
        [&] {
            watch();
            return std::ranges::all_of(agents, &NavigationAgent::HasArrived);
        },
        20));
    // Two more seconds after the last arrival, since a shove could still come from those who press
    // on towards the spot.
    for (int frame = 0; frame < 120; ++frame, Step()) watch();
    EXPECT_GT(closest, 0.8f);
}

TEST_F(NavigationTest, ThoseWhoWaitInAThrongAreNotShovedAndSetOffFromWhereTheyStood) {
    // Sixteen make for the middle of a shed, which none can reach: they wait pressed against it.
    AddBox("Shed", "Obstacle", {0, 1, 0}, {2, 2, 2});
    std::vector<NavigationAgent*> agents;
    std::vector<Vec3> starts;
    for (int i = 0; i < 16; ++i) {
        // Sixteen steps of 22.5 degrees make a full circle, with distances of 6, 7 and 8 m in
        // turn, so they do not all reach the shed together.
        starts.push_back(Yaw(22.5f * static_cast<float>(i)) * kForward * (6.0f + static_cast<float>(i % 3)));
        agents.push_back(&AddAgent(starts.back(), {}));
    }
    std::vector<std::optional<Vec3>> stood(agents.size());
    float shoved = 0;
    const auto watch = [&] {
        for (std::size_t i = 0; i < agents.size(); ++i) {
            if (!agents[i]->HasArrived()) continue;
            // The place is noted on the first frame on which the agent has arrived; from then on
            // the greatest distance from it is kept, and even the smallest push makes it more than
            // 0.
            if (!stood[i]) stood[i] = agents[i]->Object().Position();
            shoved = std::max(shoved, Distance(*agents[i], *stood[i]));
        }
        return std::ranges::all_of(agents, &NavigationAgent::HasArrived);
    };
    ASSERT_TRUE(RunUntil(watch, 40));
    for (int frame = 0; frame < 120; ++frame, Step()) watch();
    EXPECT_EQ(shoved, 0);

    // Sent back, each sets out from where it stood, a stride at a time.
    for (std::size_t i = 0; i < agents.size(); ++i) agents[i]->SetDestination(starts[i]);
    float stride = 0;
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        for (std::size_t i = 0; i < agents.size(); ++i) {
            // From here on the notes hold the place of the frame before, so this is the length of
            // one step. Each has a value because the run above ended only when all had arrived.
            stride = std::max(stride, Distance(*agents[i], *stood[i]));
            stood[i] = agents[i]->Object().Position();
        }
    }
    // A stride and a little pushing apart; one shoved while it stood would jump to where it was shoved.
    EXPECT_LT(stride, 0.25f);
}

TEST_F(NavigationTest, TwoCrowdsGetThroughOneGateWithAFigureInIt) {
    // The walls end at z 1 and z -1, which leaves a gate 2 m wide with the figure in its middle.
    // Outwards they reach z 25 and -25, past the rim of the disc, so there is no way round.
    AddBox("North", "Obstacle", {0, 1, 13}, {1, 2, 24});
    AddBox("South", "Obstacle", {0, 1, -13}, {1, 2, 24});
    Add(R"({"components": [{"type": "NavigationObstacle", "radius": 0.6}]})");
    std::vector<NavigationAgent*> agents;
    for (int i = 0; i < 120; ++i) {
        // Odd numbers start on the right and even ones on the left, 60 a side, in six rows of ten
        // from x 5 to 10. Number 47, for one, starts at (7, 0, -2) and makes for (-7, 0, 2). No
        // two share a place.
        const Vec3 place((i % 2 ? 1 : -1) * (5 + i / 20), 0, i / 2 % 10 - 5);
        agents.push_back(&AddAgent(place, -place));
    }
    WatchCrowding();
    // Nobody walks through anyone, so the two crowds take turns at the gate.
    ASSERT_TRUE(RunUntil([&] { return std::ranges::all_of(agents, &NavigationAgent::HasArrived); }, 60));
    RunFor(3);
    // An agent may count as arrived while others stand on its spot, so the check allows 3 m.
    for (const NavigationAgent* agent : agents) EXPECT_LT(Distance(*agent, *agent->Destination()), 3);
    EXPECT_LT(crowding.Share(), 0.001) << crowding.CloseFrames() << " of " << crowding.PairFrames();
    EXPECT_LE(crowding.LongestHuddle(), 1);
}

TEST_F(NavigationTest, AGrazerStaysNearHomeFleesWhatItNoticesAndReturns) {
    // The transition from fleeing to grazing has no condition and is taken when the flight has
    // ended; otherwise the animal would turn back at once and never get 26 m away.
    AddAnimal(R"(
        "grazing": {"actions": [{"type": "Wander", "speed": 2, "radius": 3, "minPause": 0.2, "maxPause": 0.5}],
                    "transitions": [{"to": "fleeing", "when": {"type": "CanSee", "target": "Hunter", "maxDistance": 5}}]},
        "fleeing": {"actions": [{"type": "Flee", "target": "Hunter", "speed": 6, "fledDistance": 26}],
                    "transitions": [{"to": "grazing"}]})");
    const auto& animal = Get<NavigationAgent>("Animal");
    float walked = 0;
    for (int frame = 0; frame < 600; ++frame) {
        Step();
        // Adds up the way from the speed of each frame, since the distance from home says nothing
        // about how much it walked.
        walked += glm::length(animal.Velocity()) * kFrame;
        ASSERT_LT(Distance(animal, {}), 3.1);
    }
    EXPECT_GT(walked, 8);

    // Straight away from there the shore is too near.
    Find("Animal").SetPosition({-15, 0, 0});
    Find("Hunter").SetPosition({-11, 0, 0.5f});
    Step(3);
    // Speed 6 belongs to the flight and 2 to the wandering, so this tells that the state has
    // changed within three frames.
    EXPECT_EQ(animal.Speed(), 6);
    EXPECT_TRUE(RunUntil([&] { return Apart() >= 26; }, 12));
    Find("Hunter").DestroyNow();
    // It returns to where it first stood, not to the place it was put at or fled to.
    EXPECT_TRUE(RunUntil([&] { return Distance(animal, {}) < 3.1; }));
}

TEST_F(NavigationTest, AChaserSeesOnlyAheadOrNearAndStopsAtItsQuarry) {
    AddAnimal(R"(
        "lurking": {"transitions": [{"to": "chasing", "when": {"type": "CanSee", "target": "Hunter",
                                     "maxDistance": 8, "viewAngle": 90, "awarenessDistance": 3}}]},
        "chasing": {"actions": [{"type": "Chase", "target": "Hunter", "stopDistance": 1.5, "giveUpDistance": 12}],
                    "transitions": [{"to": "lurking"}]})");
    const auto& animal = Get<NavigationAgent>("Animal");
    // The animal looks along z and sees 45 degrees to either side. In turn the hunter is 4 m
    // behind; ahead but beyond 8 m; 53 degrees off; 37 degrees off at 5 m, so seen; past the 12 m
    // at which a chase is given up; and behind but within the 3 m at which it is noticed anyway.
    for (const auto& [place, seen] : {std::pair(Vec3(0, 0, -4), false),
                                      {{0, 0, 8.5f}, false},
                                      {{4, 0, 3}, false},
                                      {{3, 0, 4}, true},
                                      {{0, 0, -15}, false},
                                      {{0, 0, -2.5f}, true}}) {
        Find("Hunter").SetPosition(place);
        Step(4);
        // A chase sets a destination and lurking has none, so this tells which state the graph is
        // in.
        EXPECT_EQ(animal.Destination().has_value(), seen) << place.x << ", " << place.z;
    }
    Find("Hunter").SetPosition({6, 0, -6});
    RunFor(4);
    // The chase ends within its stop distance of 1.5 m, a little less if the animal needs room to
    // halt.
    EXPECT_NEAR(Apart(), 1.3, 0.3);
}

}  // namespace
