/*
 * Runs remote-config loaders against a loopback HTTP server and checks what ends up on their
 * blackboards. A test sets the server's answer, adds objects that pair a blackboard with a loader,
 * runs the game until the loaders report that they have fetched, and reads the variables back by
 * board and name. Requests, notices and log lines are checked too, since sharing one fetch and
 * passing over bad data show there. The settings and definitions have to be in place before the
 * loaders that use them are added.
 */
#include "buildings/costs/CostBlackboards.h"
#include "buildings/costs/RequirementPair.h"
#include "engine/core/Faults.h"
#include "engine/scene/Scenes.h"
#include "framework/blackboards/Persistents.h"
#include "framework/remote/ConfigFetcher.h"
#include "framework/remote/OrvelleRemoteConfig.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

namespace {

using namespace engine;
using namespace framework;
using namespace testing;
using Cost = buildings::RequirementPairCollection;

constexpr auto kDefault = R"({ "type": "LoadRemoteGlobalBlackboardWithDefaultSettings", "version": "1.0" })";
// Expects answers whose elements carry no "type" and reads their values as the "variableType"
// given here, so {"name": "Speed", "value": 2} sets a float.
constexpr auto kUntyped =
    R"({ "type": "LoadRemoteGlobalBlackboardWithDefaultSettingsWithoutType", "variableType": "float" })";
constexpr auto kGame = R"({ "type": "OrvelleRemoteConfig" })";
// With "basedOnLevel" the loader looks for its board under a name with the island in front, such
// as "Level1_Costs" for the board "Costs".
constexpr auto kPerIsland = R"({ "type": "OrvelleRemoteConfig", "basedOnLevel": true })";
// A fragment rather than a whole JSON object: AddLoader puts it between the braces of "variables".
// Its price of 1 Wood is what a board still shows when nothing was applied to it.
constexpr auto kMill = R"("Mill": { "RequirementPairCollection": { "Wood": 1 } })";

class RemoteLoadersTest : public GameTest {
protected:
    // The server is a member, so it already runs when this body asks for its address. Restart
    // comes last so that the game starts with both settings.
    RemoteLoadersTest() {
        settings.configUrl = server.Url();
        settings.waitForServer = true;
        Restart();
    }

    // The doubled braces are fmt's escapes for single ones. `variables` is the inside of a JSON
    // object and may be empty, while `loader` must be a complete object.
    void AddLoader(const std::string& name, const std::string& variables, const std::string& loader) {
        Add(fmt::format(
            R"({{ "name": "{}", "components": [ {{ "type": "GlobalBlackboard", "variables": {{ {} }} }}, {} ] }})",
            name, variables, loader));
    }

    // A loader counts as done once it has fetched, whether or not that worked. With no loader in
    // the scene the condition holds at once, so add the loaders first.
    [[nodiscard]] bool RunUntilDone() {
        return RunUntil([] {
            return std::ranges::all_of(Scenes::FindAll<LoadRemoteGlobalBlackboard>(),
                                       &LoadRemoteGlobalBlackboard::HasFetched);
        });
    }

    // The board must exist, and the variable must hold exactly the type asked for; tests use this
    // to check the type as well as the value.
    template <class T>
    static T ValueOf(const char* board, const char* name) {
        return Handle(GlobalBlackboard::Named(board)->Find(name))->template As<T>();
    }

    LoopbackServer server;
};

TEST_F(RemoteLoadersTest, LoadersOfOneKindShareOneFetch) {
    // The answer is keyed by board name. "New" is not declared on board A, so it shows that a
    // fetch can add variables as well as change them.
    server.Serve(
        R"({ "A": [ {"name": "Speed", "value": 0.5, "type": "float"}, {"name": "New", "value": 3, "type": "int"} ],
                      "B": [ {"name": "Speed", "value": 2, "type": "float"} ] })");
    Define("RemoteConfigEnvironmentSetup", R"({ "environmentId": "dev" })");
    // All three boards start with a Speed of 1, which differs from both served values, so a 1
    // afterwards means that the board was left alone.
    for (const char* name : {"A", "B", "Unlisted"}) AddLoader(name, R"("Speed": 1.0)", kDefault);
    ASSERT_TRUE(RunUntilDone());

    EXPECT_EQ(ValueOf<float>("A", "Speed"), 0.5f);
    EXPECT_EQ(ValueOf<int>("A", "New"), 3);
    EXPECT_EQ(ValueOf<float>("B", "Speed"), 2);
    EXPECT_EQ(ValueOf<float>("Unlisted", "Speed"), 1);
    // ElementsAre with one matcher also proves that three loaders made a single request. The space
    // that ends the text is the one after the target in an HTTP request line, so nothing may
    // follow the version.
    EXPECT_THAT(server.Requests(), ElementsAre(HasSubstr("?environment=dev&version=1.0 ")));
    EXPECT_THAT(Faults::TakeNotices(), IsEmpty());

    // The fetcher is found by the loader's type. This kind has fetched already, so a second
    // request can come only from the forced fetch.
    ConfigFetcher(typeid(LoadRemoteGlobalBlackboardWithDefaultSettings))
        .ForceFetchConfig("", {}, {})
        .Subscribe(Lifespan::OfRuntime(), [] {});
    EXPECT_TRUE(RunUntil([&] { return server.Requests().size() == 2; }));
}

TEST_F(RemoteLoadersTest, FaultyElementsAreSkippedAndTheRestApplied) {
    server.Serve(R"({
        "A": [ 7, {"value": 1, "type": "int"}, {"name": "Speed", "value": 9, "type": "double"},
               {"name": "Speed", "value": 9, "type": "int"}, {"name": "Speed", "value": "x", "type": "float"},
               {"name": "Scene", "value": "scenes/Game", "type": "Template"}, {"name": "On", "value": true, "type": "bool"},
               {"name": "\u001b[2J", "value": 1, "type": "int"} ],
        "B": [ {"name": "Speed", "value": []}, {"name": "Speed", "value": 2} ],
        "C": [ {"name": "Mill", "type": "RequirementPairCollection", "value": {"RequirementPairs": [{"Amount": 3}]}},
               {"name": "Mill", "type": "RequirementPairCollection", "value": {}},
               {"name": "Mill", "type": "List<int>", "value": [1]},
               {"name": "Speed", "type": "float", "value": 9},
               {"name": "Axe", "type": "List<int>", "value": [1, 2]},
               {"name": "Tower", "type": "List<RequirementPairCollection>", "value": [
                   {"RequirementPairs": [{"ResourceKey": "Wood", "Amount": 20}, {"ResourceKey": "Coin", "Amount": 2}]},
                   {"RequirementPairs": []} ]},
               {"name": "Tower", "type": "List<RequirementPairCollection>", "value": [
                   {"RequirementPairs": []}, {"RequirementPairs": [{"ResourceKey": "Gold", "Amount": 5}]} ]},
               {"name": "Mill", "type": "RequirementPairCollection", "value": {"RequirementPairs": [{"ResourceKey": "Wood"}]}},
               {"name": "Mill", "type": "RequirementPairCollection", "value": {"RequirementPairs": [{"ResourceKey": "Wood", "Amount": -5}]}},
               {"name": "Mill", "type": "RequirementPairCollection", "value": {"RequirementPairs": [{"ResourceKey": "\u001b]0;owned\u0007", "Amount": 1}]}} ],
        "D": "no list" })");
    AddLoader("A", R"("Speed": 1.0, "On": false)", kDefault);
    AddLoader("B", R"("Speed": 1.0)", kUntyped);
    // The std::string is needed because two character pointers cannot be joined with +.
    AddLoader("C", std::string(kMill) + R"(, "Speed": 1.0)", kGame);
    AddLoader("D", kMill, kGame);
    ASSERT_TRUE(RunUntilDone());

    // A kind the game lacks, or an amount of 0 or less, could make a price that is never paid.
    const auto notices = Faults::TakeNotices();
    // The terms belong to the boards A, B, C and D in turn; D gets one notice for being text where
    // a list is expected.
    EXPECT_THAT(notices, SizeIs(6 + 1 + 7 + 1));
    EXPECT_THAT(notices, Contains(HasSubstr("\"Gold\" is not a kind")));
    // This element leaves its amount out, which is read as 0 and refused like any amount below 1.
    EXPECT_THAT(notices, Contains(HasSubstr("amount of \"Wood\" is 0,")));
    EXPECT_THAT(notices, Contains(HasSubstr("amount of \"Wood\" is -5,")));
    EXPECT_THAT(notices, Contains(HasSubstr("\"\\x1b]0;owned\\x07\" is not a kind")));
    EXPECT_EQ(ValueOf<float>("A", "Speed"), 1);
    EXPECT_TRUE(ValueOf<bool>("A", "On"));
    // The variable keeps its raw name with the escape character, while the log line below shows it
    // as the four characters \x1b, so that a served name cannot control a terminal.
    EXPECT_EQ(ValueOf<int>("A", "\x1b[2J"), 1);
    EXPECT_THAT(log, Contains(EndsWith("Setting variable: \\x1b[2J - VarType: int")));
    EXPECT_EQ(ValueOf<float>("B", "Speed"), 2);
    // Several elements tried to change the price of "Mill", and the declared one is still there.
    EXPECT_EQ(ValueOf<Cost>("C", "Mill"), (Cost{{{"Wood", 1}}}));
    // The default kind applies a plain float, but this kind leaves it alone: the 9 that was served
    // does not arrive.
    EXPECT_EQ(ValueOf<float>("C", "Speed"), 1);
    EXPECT_THAT(ValueOf<std::vector<int>>("C", "Axe"), ElementsAre(1, 2));
    // The value is that of the first "Tower" element. An empty "RequirementPairs" list is accepted
    // as a cost of nothing.
    EXPECT_THAT(ValueOf<std::vector<Cost>>("C", "Tower"),
                ElementsAre(Cost{{{"Wood", 20}, {"Coin", 2}}}, Cost()));
}

TEST_F(RemoteLoadersTest, EachIslandGetsItsOwnPricesFromTheOneFetch) {
    const auto entry = [](int amount) {
        return R"([{"name": "Mill", "type": "RequirementPairCollection", "value": {"RequirementPairs": [{"ResourceKey": "Wood", "Amount": )" +
               std::to_string(amount) + "}]}}]";
    };
    // The highest island index. It must be above 2, or the round for island 2 below would find a
    // served entry.
    const int last = Scenes::CountInBuild() - 1;
    server.Serve(fmt::format(R"({{ "Level1_Costs": {}, "Level{}_Costs": {} }})", entry(10), last, entry(30)));
    Add(Board("Persistents", R"("CurrentLevelIndex": 0)"));
    // Index 0 is taken as island 1 and gets 10, index 2 has no entry and keeps the declared 1, and
    // 99 is brought down to the last island and gets 30.
    for (const auto& [index, price] : {std::pair(0, 10), {2, 1}, {99, 30}}) {
        // Set before the loader is added, because the loader picks its entry by this index.
        Persistents::Instance().SetVariableValue("CurrentLevelIndex", index);
        AddLoader("Costs", kMill, kPerIsland);
        ASSERT_TRUE(RunUntilDone());
        EXPECT_EQ(ValueOf<Cost>("Costs", "Mill").Item(0).Amount, price);
        // The next round adds a board of the same name, and the lookup by name must find that one.
        Find("Costs").DestroyNow();
    }
    EXPECT_THAT(server.Requests(), SizeIs(1));
}

TEST_F(RemoteLoadersTest, ACostAccessorTellsOnceOfItsOwnLoaderWhetherAskedEarlyOrLate) {
    server.Serve("{}");
    AddLoader("BuildingRequirements", kMill, kGame);
    AddLoader("BuildingUpgradeRequirements", "", R"({ "type": "OrvelleRemoteConfig", "enabled": false })");
    std::string heard;
    // The letter is captured by value because the callback outlives this call; `heard` is shared
    // so that the order of the callbacks shows.
    const auto listen = [&](const Stream<>& fetched, char letter) {
        fetched.Subscribe(Lifespan::OfRuntime(), [&heard, letter] { heard += letter; });
    };
    listen(buildings::BuildingRequirements::FetchRemoteConfig(), 'e');
    listen(buildings::BuildingUpgradeRequirements::FetchRemoteConfig(), 'u');
    EXPECT_EQ(heard, "");
    // One step of the story per letter: 'e' subscribed before the fetch and hears it once, 'u'
    // belongs to a disabled loader and stays silent, and 'l' subscribes afterwards and is told at
    // once.
    ASSERT_TRUE(RunUntil([&] { return !heard.empty(); }));
    listen(buildings::BuildingRequirements::FetchRemoteConfig(), 'l');
    EXPECT_EQ(heard, "el");
}

TEST_F(RemoteLoadersTest, LoadersReportDoneWhateverGoesWrong) {
    server.Serve("", 503);
    // A loader without a blackboard beside it has nowhere to put values; it logs that and must
    // still count as done.
    Add(fmt::format(R"({{ "name": "Bare", "components": [ {} ] }})", kUntyped));
    for (const char* name : {"First", "Later"}) {
        AddLoader(name, kMill, kGame);
        ASSERT_TRUE(RunUntilDone());
    }
    // Three loaders and one request, so the failed fetch is not tried again for the second loader
    // of its kind.
    EXPECT_THAT(server.Requests(), SizeIs(1));
    EXPECT_THAT(log, Contains(HasSubstr("GameObject: Bare - Could not found")));

    // The id is a number where the first test gives text. The loader reports done all the same,
    // and the mistake is left as one fault.
    Define("RemoteConfigEnvironmentSetup", R"({ "environmentId": 1 })");
    Restart();
    AddLoader("Misconfigured", kMill, kGame);
    EXPECT_TRUE(RunUntilDone());
    EXPECT_THAT(TakeFaults(), SizeIs(1));
}

TEST_F(RemoteLoadersTest, GatesWaitOnlyForEnabledLoadersOfTheirKinds) {
    settings.waitForServer = false;
    Restart();
    // The graph copies both conditions to the board "Open" on each update, so its variables show
    // the gates as of the last frame.
    const auto gates = [this] {
        Add(Board("Open", R"("Default": false, "Game": false)") +
            R"(, { "components": [ { "type": "GraphOwner", "graph": {
            "nodes": { "tick": { "type": "OnUpdate" },
                       "a": { "set": "Open/Default", "value": { "type": "OnAllRemoteConfigsCompleted" } },
                       "b": { "set": "Open/Game", "value": { "type": "OnAllOrvelleRemoteConfigsCompleted" } } },
            "flow": [ "tick -> a -> b" ] } } ] })");
    };
    // Unanswered, each kind's first fetch gives up after 3 s.
    gates();
    AddLoader("Costs", kMill, kGame);
    AddLoader("Untyped", "", kUntyped);
    AddLoader("Off", "", R"({ "type": "LoadRemoteGlobalBlackboardWithDefaultSettings", "enabled": false })");
    // At 2 s the game's kind is still waiting. The default gate is open already, since its one
    // loader is disabled and the untyped loader does not count for it.
    RunFor(2);
    EXPECT_TRUE(ValueOf<bool>("Open", "Default"));
    EXPECT_FALSE(ValueOf<bool>("Open", "Game"));
    // Now 4 s have passed, which is beyond the 3 s limit.
    RunFor(2);
    EXPECT_TRUE(ValueOf<bool>("Open", "Game"));

    // Once the game's kind has fetched, its next loader is done at once, while the first untyped one waits.
    Restart();
    AddLoader("Earlier", kMill, kGame);
    ASSERT_TRUE(RunUntilDone());
    gates();
    AddLoader("Costs", kMill, kGame);
    AddLoader("Untyped", "", kUntyped);
    Step(3);
    // Guards the last check: the default gate proves something only while the untyped loader is
    // still waiting.
    ASSERT_FALSE(Get<LoadRemoteGlobalBlackboard>("Untyped").HasFetched());
    EXPECT_TRUE(ValueOf<bool>("Open", "Game"));
    EXPECT_TRUE(ValueOf<bool>("Open", "Default"));
}

}  // namespace
