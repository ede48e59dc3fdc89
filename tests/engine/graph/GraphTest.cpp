/*
 * Builds small graphs from JSON, drives them with events, signals and time, and reads the outcome
 * from their variables. Own puts the graph on an object named Owner, and Read looks a variable up
 * there again, so a test calls Own before Read. The flows end in nodes that set a variable, which
 * shows how far control came. Events sent to the owner act within the call, while waits, timed
 * transitions and conditions need frames to pass.
 */
#include "engine/data/Schema.h"
#include "engine/graph/GraphOwner.h"
#include "engine/graph/Signal.h"
#include "support/GameTest.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

struct GraphTest : GameTest {
    // A graph that cannot be loaded throws from here, which the test of faulty graphs relies on.
    // The Lamp is a child of the owner, so graphs can name it as a target.
    GraphOwner& Own(const std::string& graph) {
        Define("g", graph);
        Add(R"({ "name": "Owner", "components": [{ "type": "GraphOwner", "graph": "g" }], "children": [{ "name": "Lamp" }] })");
        return Get<GraphOwner>("Owner");
    }
    // The name must be one that the graph declares, as the result of Find is used unchecked.
    static Value Read(const char* name) { return Get<GraphOwner>("Owner").Variables().Find(name)->Get(); }
};

TEST_F(GraphTest, FlowsBranchCallAndWriteVariables) {
    Add(Board("Tuning", R"("Step": 2, "Text": "")"));
    Own(R"({ "variables": { "N": 1 },
        "nodes": { "poke": { "type": "OnEvent", "name": "Poke" },
                   "add": { "set": "N", "value": { "type": "Math", "a": { "var": "N" }, "op": "+", "b": { "bind": "Tuning/Step" } } },
                   "enough": { "type": "Branch", "if": { "type": "Compare", "a": { "var": "N" }, "is": ">=", "b": 5 } },
                   "off": { "call": "GameObject.SetActive", "on": "Lamp", "args": [false] },
                   "tell": { "set": "Tuning/Text", "value": { "type": "Format", "pattern": "{0}: {1}",
                                                              "args": [{ "get": "GameObject.Name" }, { "var": "N" }] } } },
        "flow": ["poke -> add -> enough.True -> off -> tell"] })");
    Step();
    // The first poke makes N 1 + 2 = 3, which is below 5, and nothing is joined to the False side,
    // so the flow ends there. The second makes it 5 and goes on to switch off the lamp and write
    // the text. No frame passes between the pokes and the checks.
    Get<GraphOwner>("Owner").SendEvent("Poke");
    EXPECT_TRUE(Find("Lamp").IsActive());
    Get<GraphOwner>("Owner").SendEvent("Poke");
    EXPECT_FALSE(Find("Lamp").IsActive());
    EXPECT_EQ(GlobalBlackboard::Named("Tuning")->Find("Text")->As<std::string>(), "Owner: 5");
}

TEST_F(GraphTest, PausingHoldsEventsAndWaitsAndStoppingDropsThem) {
    GraphOwner& owner = Own(R"({ "variables": { "Done": false, "Heard": 0 },
        "nodes": { "start": { "type": "OnStart" }, "wait": { "type": "Wait", "seconds": 1 }, "done": { "set": "Done", "value": true },
                   "signal": { "type": "OnSignal", "signal": "signals/GameEnd" }, "note": { "set": "Heard", "value": { "from": "signal.Argument" } } },
        "flow": ["start -> wait -> done", "signal -> note"] })");
    const Signal& signal = *LoadAsset<Signal>("signals/GameEnd");
    Step();
    // Stopped during its one second wait, the flow is dropped: two seconds later it has still not
    // gone on.
    owner.StopGraph();
    RunFor(2);
    EXPECT_EQ(Read("Done"), false);

    owner.StartGraph();
    signal.RaiseOn(Find("Owner"), {1});
    // A signal raised on the lamp is not one for its parent, so Heard keeps the 1 raised on the
    // owner.
    signal.RaiseOn(Find("Lamp"), {2});
    owner.PauseGraph();
    signal.RaiseFrom(Find("Lamp"), {3});
    RunFor(2);
    EXPECT_EQ(Read("Heard"), 1);
    EXPECT_EQ(Read("Done"), false);
    owner.StartGraph();
    // The wait ran out during the pause, and its flow goes on inside StartGraph, before another
    // frame. In this a wait differs from a state with a time limit, whose clock stands still while
    // paused.
    EXPECT_EQ(Read("Done"), true);
}

TEST_F(GraphTest, StatesFollowConditionsTimesAndEvents) {
    GraphOwner& owner = Own(R"({ "variables": { "Go": false, "In": "" },
        "states": { "a": { "transitions": [{ "to": "b", "when": { "var": "Go" } }] },
                    "b": { "transitions": [{ "to": "c", "after": 1 }] },
                    "c": { "transitions": [{ "to": "a", "on": "Again" }] } },
        "nodes": { "inA": { "set": "In", "value": "a" }, "inB": { "set": "In", "value": "b" }, "inC": { "set": "In", "value": "c" } },
        "flow": ["a.Enter -> inA", "b.Enter -> inB", "c.Enter -> inC"] })");
    RunFor(2);
    EXPECT_EQ(Read("In"), "a");
    owner.Variables().Set("Go", true);
    RunFor(0.9f);
    // Nobody listens for this event in state b, so it is lost and not kept for c, which is entered
    // 0.2 s later when the second in b is over.
    owner.SendEvent("Again");
    EXPECT_EQ(Read("In"), "b");
    RunFor(0.2f);
    EXPECT_EQ(Read("In"), "c");
    owner.SendEvent("Again");
    // Checked before another frame, because Go is still true and would soon lead from a to b.
    EXPECT_EQ(Read("In"), "a");
}

TEST_F(GraphTest, AStateEnteredAgainInItsUpdateLeavesTheRestOfThatUpdate) {
    // The update flow of a leads back into a, while a also has an unconditional transition to b.
    // Entering a again cuts the current update short before that transition is taken, so b is
    // never entered, and N grows by one a frame instead of running on within the frame.
    Own(R"({ "variables": { "N": 0, "In": "" },
        "states": { "a": { "transitions": [{ "to": "b" }] }, "b": {} },
        "nodes": { "count": { "set": "N", "value": { "type": "Math", "a": { "var": "N" }, "op": "+", "b": 1 } },
                   "inB": { "set": "In", "value": "b" } },
        "flow": ["a.Update -> count -> a", "b.Enter -> inB"] })");
    Step(5);
    EXPECT_EQ(Read("In"), "");
    EXPECT_EQ(Read("N"), 5);
}

TEST_F(GraphTest, APausedStateMachineNeitherCountsTimeNorChecksConditions) {
    GraphOwner& owner = Own(R"({ "variables": { "Go": false, "In": "" },
        "states": { "a": { "transitions": [{ "to": "b", "after": 1 }] },
                    "b": { "transitions": [{ "to": "c", "when": { "var": "Go" } }] }, "c": {} },
        "nodes": { "inB": { "set": "In", "value": "b" }, "inC": { "set": "In", "value": "c" } },
        "flow": ["b.Enter -> inB", "c.Enter -> inC"] })");
    RunFor(0.5f);
    owner.PauseGraph();
    RunFor(2);
    EXPECT_EQ(Read("In"), "");
    owner.StartGraph();
    // With the pause left out this makes 0.9 s in state a, just short of its limit; the next 0.2 s
    // go past it.
    RunFor(0.4f);
    EXPECT_EQ(Read("In"), "");
    RunFor(0.2f);
    EXPECT_EQ(Read("In"), "b");

    owner.PauseGraph();
    owner.Variables().Set("Go", true);
    // The condition came true during the pause but is acted on only after the start, in the next
    // update.
    RunFor(1);
    EXPECT_EQ(Read("In"), "b");
    owner.StartGraph();
    Step();
    EXPECT_EQ(Read("In"), "c");
}

TEST_F(GraphTest, AnEndlessFlowIsAFault) {
    // Both nodes finish at once, so without a limit the flow would never give the frame back. It
    // has to be broken off and reported, and just once.
    Own(R"({ "nodes": { "start": { "type": "OnStart" }, "again": { "type": "Branch", "if": true } },
             "flow": ["start -> again.True -> again"] })");
    Step();
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("runs in a loop")));
}

TEST_F(GraphTest, FaultyGraphsFailAtLoad) {
    // Each body is a mistake that can be found without running the graph: a missing node, output,
    // input or variable, a text where a number is due, a missing argument, and a node used as an
    // action.
    const std::pair<const char*, const char*> cases[] = {
        {R"("flow": ["a -> b"])", "there is no node \"a\""},
        {R"("nodes": { "a": { "type": "Wait" } }, "flow": ["a.Done -> a"])",
         "Wait has no flow output \"Done\""},
        {R"("nodes": { "a": { "type": "Wait" } }, "flow": ["a -> a.Go"])", "Wait has no flow input \"Go\""},
        {R"("nodes": { "a": { "type": "Wait", "seconds": { "var": "T" } } })",
         "the graph has no variable \"T\""},
        {R"("nodes": { "a": { "type": "Wait", "seconds": { "get": "GameObject.Name" } } })",
         "expected a number, found a text"},
        {R"("nodes": { "a": { "call": "GameObject.SetActive" } })", "GameObject.SetActive takes 1 arguments"},
        {R"("states": { "a": { "actions": [{ "type": "Wait" }] } })", "this is no ActionTask"},
    };
    for (const auto& [body, message] : cases) {
        EXPECT_THAT([&] { Own(fmt::format("{{\n{} }}", body)); },
                    ThrowsMessage<DataError>(HasSubstr(std::string("g.json:2: ") + message)));
    }
}

}  // namespace
}  // namespace engine
