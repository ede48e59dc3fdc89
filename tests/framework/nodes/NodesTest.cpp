/*
 * Runs graph nodes inside a real graph and watches them through its variables. The fixture wraps
 * fragments of nodes and flow in an object named "Owner"; tests then send events, move fingers or
 * let time pass, and read what the graph has written. Reading goes through that name, so a test
 * that builds its own scene must call its graph's object "Owner" as well.
 */
#include "engine/graph/GraphOwner.h"
#include "support/Fingers.h"

namespace framework {
namespace {

using engine::Touch;
using ::testing::Contains;
using ::testing::ElementsAre;

class FrameworkNodesTest : public GameTest {
public:
    /// Runs a graph that has the variables "Value", "Ended", "Moving" and "Way".
    void Run(const std::string& nodes, const std::string& flow) {
        // Both arguments are pasted between brackets, so they must be lists of JSON members
        // without a comma at the end.
        Add(Hub() + R"(, { "name": "Owner", "components": [{ "type": "GraphOwner", "graph": {
            "variables": { "Value": 99.0, "Ended": false, "Moving": false, "Way": { "Vec3": 0 } },
            "nodes": {)" +
            nodes + R"(}, "flow": [)" + flow + "] } }] }");
        // The graph begins with this step, so callers find it running.
        Step();
    }

    static engine::GraphOwner& Graph() { return Get<engine::GraphOwner>("Owner"); }
    template <class T>
    static T Read(const char* name) {
        return Graph().Variables().Find(name)->As<T>();
    }

    void RunCountdown(float start, float step, float finish) {
        // Only this first piece goes through fmt and needs doubled braces. It ends in a comma
        // because the plain text after it continues the same list.
        Run(fmt::format(
                R"("count": {{ "type": "Countdown", "Start": {}, "Step Change": {}, "Finish": {}, "Time Between Steps": 1 }},)",
                start, step, finish) +
                R"(
               "start": { "type": "OnStart" },
               "hold": { "type": "OnEvent", "name": "Hold" }, "resume": { "type": "OnEvent", "name": "Resume" },
               "show": { "set": "Value", "value": { "from": "count.Current Time" } },
               "end": { "set": "Ended", "value": true })",
            R"("start -> count.Update -> show", "count.Finished -> end", "hold -> count.Pause", "resume -> count.Continue")");
        // Moves half a second away from the steps, which are 1 s apart, so that later runs of
        // whole seconds read the value well between two of them.
        RunFor(0.5f);
    }

    /// The value in the middle of each second, until the countdown has finished.
    std::vector<float> RemainingValues() {
        std::vector<float> values;
        // The limit of ten values ends the loop should the countdown not finish.
        for (RunFor(1); !Read<bool>("Ended") && values.size() < 10; RunFor(1))
            values.push_back(Read<float>("Value"));
        return values;
    }

    // "Moving" changes only when the node reports a start or a stop, while "Way" is copied on each
    // update.
    void RunMovement() {
        Run(R"("stick": { "type": "JoystickMovement" }, "tick": { "type": "OnUpdate" },
               "go": { "set": "Moving", "value": true }, "halt": { "set": "Moving", "value": false },
               "steer": { "set": "Way", "value": { "from": "stick.Direction" } })",
            R"("stick.On Move -> go", "stick.On Stop -> halt", "tick -> steer")");
    }
};

TEST_F(FrameworkNodesTest, CountdownStepsPastItsFinishAndStandsStillWhilePaused) {
    // The count goes 10, 7, 4, 1, -2: it does not stop at 0 but reports the end one interval after
    // passing it.
    RunCountdown(10, -3, 0);
    RunFor(1);
    Graph().SendEvent("Hold");
    // Two intervals pass while paused and the value stays at 7.
    RunFor(2);
    EXPECT_EQ(Read<float>("Value"), 7);
    Graph().SendEvent("Resume");
    EXPECT_THAT(RemainingValues(), ElementsAre(4, 1, -2));
}

TEST_F(FrameworkNodesTest, CountdownAlsoCountsUp) {
    RunCountdown(0, 1, 2);
    // Counting from 0 to 2 also shows 3, since reaching the finish value is not yet the end.
    EXPECT_THAT(RemainingValues(), ElementsAre(1, 2, 3));
}

TEST_F(FrameworkNodesTest, TouchConditionsFollowAnyFingerAndATapCountsOnce) {
    Run(R"("down": { "type": "OnEvent", "name": "down" }, "isDown": { "set": "Ended", "value": { "type": "FingerDown" } },
           "up": { "type": "OnEvent", "name": "up" }, "isUp": { "set": "Ended", "value": { "type": "FingerUp" } },
           "tap": { "type": "OnEvent", "name": "tap" }, "isTap": { "set": "Ended", "value": { "type": "Tap" } })",
        R"("down -> isDown", "up -> isUp", "tap -> isTap")");
    // Asks all three conditions in turn and joins the names of those that hold. Each event
    // overwrites "Ended", so it is read before the next is sent.
    const auto check = [] {
        std::string held;
        for (const char* name : {"down", "up", "tap"}) {
            Graph().SendEvent(name);
            if (Read<bool>("Ended")) held += name;
        }
        return held;
    };
    EXPECT_EQ(check(), "");
    Touch::Press(1, {10, 10});
    Step();
    EXPECT_EQ(check(), "down");
    TapAt(*this, {50, 50});
    EXPECT_EQ(check(), "uptap");
    // No step lies between this check and the last one. FingerUp still holds, but the tap was used
    // up by being asked for once.
    EXPECT_EQ(check(), "up");
}

TEST_F(FrameworkNodesTest, JoystickMovementRunsFromTheFirstFingerToTheLast) {
    Add(R"({ "components": ["Joystick"] })");
    RunMovement();
    // The second round shows that the node can start again after it has stopped.
    for (int round = 0; round < 2; ++round) {
        Touch::Press(1, {200, 200});
        Touch::Press(2, {400, 400});
        Touch::Move(1, {215, 220});
        Step(3);
        // The first finger moved by (15, 20), which has length 25, so the direction is (0.6, 0.8),
        // with the screen's y turned into z on the ground.
        EXPECT_LT(glm::distance(Read<engine::Vec3>("Way"), {0.6f, 0, 0.8f}), 1e-5f);
        Touch::Release(1);
        Step();
        // The second finger is still down, so the movement goes on until that one is lifted too.
        EXPECT_TRUE(Read<bool>("Moving"));
        Touch::Release(2);
        Step();
        EXPECT_FALSE(Read<bool>("Moving"));
    }
}

TEST_F(FrameworkNodesTest, JoystickMovementIsQuietFromTheGamesEndUntilItsGraphIsUnpaused) {
    RunMovement();
    EXPECT_THAT(log, Contains("There's not any joystick available."));
    // With no joystick in the scene, the end of the game makes the node log an exception instead
    // of throwing it at the caller.
    Raise("GameEnd");
    EXPECT_THAT(log, Contains(::testing::StartsWith("[JoystickMovement] - Exception: ")));
    Touch::Press(1, {200, 200});
    Step(2);
    // Neither the finger nor the pause sets the node going again. Starting the graph does, with
    // the finger that was already down.
    Graph().PauseGraph();
    Step(2);
    EXPECT_FALSE(Read<bool>("Moving"));
    Graph().StartGraph();
    Step();
    EXPECT_TRUE(Read<bool>("Moving"));
}

TEST_F(FrameworkNodesTest, MovementDirectionIsTheJoysticksWayOverTheGround) {
    Add(R"({ "name": "Owner", "components": ["Joystick", { "type": "GraphOwner", "graph": {
        "variables": { "Way": { "Vec3": 0 } }, "flow": ["tick -> steer"],
        "nodes": { "tick": { "type": "OnUpdate" },
                   "steer": { "set": "Way", "value": { "type": "MovementDirection", "Joystick": "." } } } } }] })");
    Touch::Press(1, {200, 200});
    // A pull of 30 straight down the screen must give the backward direction at length 1.
    Touch::Move(1, {200, 170});
    Step(2);
    EXPECT_EQ(Read<engine::Vec3>("Way"), -engine::kForward);
}

}  // namespace
}  // namespace framework
