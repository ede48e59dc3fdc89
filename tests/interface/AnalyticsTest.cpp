/*
 * Runs small node graphs and checks what they report: progression events in the analytics file,
 * and event names and parameters built by nodes. RunGraph puts the nodes under test behind an
 * OnStart node, so adding the graph and stepping once sets them going. Results leave a graph
 * either through the reporter's file or through variables on the TempVars board, which the test
 * then reads.
 */
#include "buildings/usable/Merchant.h"
#include "framework/blackboards/Accessors.h"
#include "gathering/influence/NullInfluencer.h"
#include "gathering/influence/TradeInfluencers.h"
#include "gathering/resources/CollectableInteractableResource.h"
#include "interface/analytics/AnalyticsNodes.h"
#include "support/Files.h"
#include "support/SettlementTest.h"

namespace {

using namespace testing;
using framework::TempVars;

class AnalyticsTest : public SettlementTest {
protected:
    /// Runs the flow of a graph with these nodes, beginning at the one named "a".
    void RunGraph(const std::string& nodes, const std::string& flow = "a") {
        // The nodes are pasted in after the start node's comma, so the text must be one or more
        // complete members without a comma at either end.
        Add(R"({ "components": [ { "type": "GraphOwner", "graph": { "nodes": { "start": { "type": "OnStart" }, )" +
            nodes + R"( }, "flow": [ "start -> )" + flow + R"(" ] } } ] })");
        Step();
    }
};

TEST_F(AnalyticsTest, AGraphSendsProgressionThroughTheReporter) {
    // Each piece begins with a comma because it is appended to the data node, and all three calls
    // take their argument from that node.
    const auto send = [](const std::string& name, const std::string& operation) {
        return fmt::format(
            R"(, "{}": {{ "call": "AnalyticsReporter.{}", "on": {{ "AnalyticsReporter": "analytics/reporter" }},
                                        "args": [ {{ "from": "data" }} ] }})",
            name, operation);
    };
    RunGraph(R"("data": { "type": "GenerateAnalyticsData", "score": 120, "level": 4 })" +
                 send("a", "SendGameStart") + send("b", "SendGameFail") + send("c", "SendGameSuccess"),
             "a -> b -> c");
    // The level arrives as the text "4" while the score stays a number, and the pattern also fixes
    // the order start, fail, complete.
    EXPECT_THAT(ReadFile(dataFolder / "analytics.jsonl"),
                ContainsRegex(R"("start","progression":"4","score":120.*"fail".*"complete")"));
}

TEST_F(AnalyticsTest, NodesBuildNamesAndParameters) {
    Add(Board("TempVars", R"("Name": "")"));
    // Parameters is not among the board's fields above, so it is given an empty value before the
    // graph writes a collection to it.
    TempVars::Instance().SetVariableValue("Parameters", engine::Value());
    // The events are joined by their number and not in the order listed, and the absent #1 adds
    // nothing, which gives "ab". Node "two" takes the collection of "one" and appends to it, so
    // level comes before score.
    RunGraph(R"("a": { "set": "TempVars/Name", "value": { "from": "name.Aggregated Event Name" } },
        "name": { "type": "GetAggregateGAEventName", "eventCount": 3, "Event #2": "b", "Event #0": "a" },
        "b": { "set": "TempVars/Parameters", "value": { "from": "two" } },
        "one": { "type": "GetFBParameterPair", "parameterName": "level", "parameterValue": 3 },
        "two": { "type": "GetFBParameterPair", "collectionToAdd": { "from": "one" }, "parameterName": "score", "parameterValue": 10 })",
             "a -> b");
    EXPECT_EQ(TempVars::Instance().GetVariableValue<std::string>("Name"), "ab");
    EXPECT_THAT(TempVars::Instance().GetVariableValue<interface::EventParameters>("Parameters"),
                ElementsAre(Pair("level", engine::Value(3)), Pair("score", engine::Value(10))));
    // The bad graph must fail inside RunGraph, as an exception and not as a collected fault.
    EXPECT_THROW(
        RunGraph(
            R"("a": { "type": "SendGAGameEvent" }, "name": { "type": "GetAggregateGAEventName", "Event #0": "a" })"),
        engine::DataError);
}

TEST_F(AnalyticsTest, AnInfluenceIsNamedAfterWhoActsOnWhat) {
    Settle(Finished("Mill", R"({ "type": "Merchant", "demandedResource": "resources/Wood", "amountToBuy": 5,
                                 "paymentResource": "resources/Stone", "paymentInReturn": 1 })") +
           "," + Site("Hut") + R"(, { "name": "Tree", "components": [
               { "type": "CollectableInteractableResource", "resourceTemplate": "resources/Wood" } ] })");
    TempVars::Instance().SetVariableValue("Actor", engine::Value());
    TempVars::Instance().SetVariableValue("Target", engine::Value());
    TempVars::Instance().SetVariableValue("Name", std::string());
    // The flow loops, so Name is worked out again on every round from whatever Actor and Target
    // hold by then. One graph thus serves all the pairs below.
    RunGraph(
        R"("a": { "type": "Wait" }, "b": { "set": "TempVars/Name", "value": { "type": "InfluenceAnalyticEventName",
                "influencer": { "bind": "TempVars/Actor" }, "interactable": { "bind": "TempVars/Target" } } })",
        "a -> b -> a");
    const auto name = [&](auto& influencer, auto& interactable) {
        TempVars::Instance().SetVariableValue("Actor", &influencer);
        TempVars::Instance().SetVariableValue("Target", &interactable);
        // The steps give the loop time to pass its Wait and write the name for the new pair.
        Step(3);
        return TempVars::Instance().GetVariableValue<std::string>("Name");
    };

    using namespace gathering;
    auto& trader = Get<TradeForResourceInfluencer>("Hero");
    auto& tree = Get<CollectableInteractableResource>("Tree");
    EXPECT_EQ(name(trader, Get<buildings::Merchant>("Mill")),
              "influence:TradeForResourceInfluencer:Merchant:Mill:Wood:Stone");
    // Name still held the Mill's text, so an empty result proves that the node wrote an empty name
    // and did not merely skip the write.
    EXPECT_EQ(name(NullInfluencer::Instance(), tree), "");
    // A building site gives its type alone, without the object's name or a resource.
    EXPECT_EQ(name(trader, SiteOf("Hut")), "influence:TradeForResourceInfluencer:Building");
    EXPECT_EQ(name(trader, NullInteractable::Instance()), "");
    EXPECT_EQ(name(CompletingNullInfluencer::Instance(), tree),
              "influence:CompletingNullInfluencer:CollectableInteractableResource:Tree:Wood");
}

}  // namespace
