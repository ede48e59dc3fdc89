/*
 * Plays rewarded and interstitial adverts through the game loop and checks what they pay, when a
 * payment is undone and when an advert appears. Tests build their objects from JSON text, start an
 * advert by a button, a graph event or a scheduler, and let it run out or close it early. Rewards
 * are read back from the TempVars board, to which the components are bound, and Larkspan tells
 * whether an advert is showing.
 */
#include "engine/graph/GraphOwner.h"
#include "framework/blackboards/Accessors.h"
#include "interface/adverts/AdButton.h"
#include "support/GameTest.h"

namespace {

using namespace engine;
using namespace testing;
using framework::TempVars;
using interface::AdButton;

class AdvertsTest : public GameTest {
protected:
    AdvertsTest() { Add(Board("TempVars", R"("Speed": 5.0, "Count": 1, "Free": false, "Heard": "")")); }

    // The fields are the inside of a single component object, so other component types fit too,
    // such as the GraphOwner further down.
    void AddButton(const std::string& name, const std::string& fields) {
        Add(fmt::format(R"({{ "name": "{}", "components": [ {{ {} }} ] }})", name, fields));
    }

    void Finish() {
        // The step comes before the wait because the condition already holds while no advert has
        // opened. A failed assertion leaves only this function, so the calling test goes on.
        Step();
        ASSERT_TRUE(RunUntil([] { return !Larkspan::IsAdvertShowing(); }));
    }
    void Watch(const char* button) {
        Get<AdButton>(button).Watch();
        Finish();
    }
    void CloseEarly() {
        Step();
        Larkspan::CloseAdvert();
        Step();
    }

    template <class T>
    static T Var(const char* name) {
        return TempVars::Instance().GetVariableValue<T>(name);
    }
};

TEST_F(AdvertsTest, TimedRewardsStackAndAreUndoneWithoutTheirButton) {
    Add(Board("Tuning", R"("Haste": 2.0)"));
    AddButton("Add", R"("type": "AddToFloat", "variableToAdd": { "bind": "TempVars/Speed" },
                        "amountToAdd": { "bind": "Tuning/Haste" }, "duration": 30)");
    int ended = 0;
    Get<AdButton>("Add").ObserveBonusEnded().Subscribe(Lifespan::OfRuntime(), [&] { ++ended; });
    Watch("Add");
    RunFor(10);
    Watch("Add");
    // The first bonus has now had 29.5 of its 30 s and the second 19.5, so both count: 5 + 2 + 2 =
    // 9.
    RunFor(19.5f);
    EXPECT_EQ(Var<float>("Speed"), 9);
    RunFor(1);
    EXPECT_EQ(Var<float>("Speed"), 7);
    EXPECT_EQ(ended, 1);

    // The second bonus must still take off its 2 when neither the button nor the board that held
    // the amount exists any more.
    Find("Add").Destroy();
    Find("Tuning").Destroy();
    RunFor(10);
    EXPECT_EQ(Var<float>("Speed"), 5);
}

TEST_F(AdvertsTest, AVariableThatWasLoadedAnewIsNotUndone) {
    AddButton(
        "Add",
        R"("type": "AddToInt", "variableToAdd": { "bind": "TempVars/Count" }, "amountToAdd": 4, "duration": 1)");
    Watch("Add");
    EXPECT_EQ(Var<int>("Count"), 5);
    // An undo that reached the new board would leave 1 - 4 = -3.
    Find("TempVars").DestroyNow();
    Add(Board("TempVars", R"("Count": 1)"));
    RunFor(2);
    EXPECT_EQ(Var<int>("Count"), 1);
}

TEST_F(AdvertsTest, AMultiplierOfZeroIsReportedAndNotApplied) {
    const std::string fields =
        R"("type": "MultiplyFloat", "variableToAdd": { "bind": "TempVars/Speed" }, "duration": 1, "multiplier": )";
    AddButton("Double", fields + "2");
    AddButton("Zero", fields + "0");
    Watch("Double");
    // This runs while the doubling is in force, so 10 shows that the zero changed nothing. A
    // product of zero could not be divided back to 5.
    Watch("Zero");
    EXPECT_THAT(TakeFaults(), SizeIs(1));
    EXPECT_EQ(Var<float>("Speed"), 10);
    RunFor(2);
    EXPECT_EQ(Var<float>("Speed"), 5);
}

TEST_F(AdvertsTest, AnAdvertPaysOnlyTheLatestRequest) {
    AddButton(
        "Free",
        R"("type": "SetBooleanWithAd", "variableToSet": { "bind": "TempVars/Free" }, "setValue": true)");
    // The pattern puts the text heard so far before the letter, so Heard records the order in
    // which the advert's outputs fire.
    const auto note = [](const std::string& letter) {
        return R"({ "set": "TempVars/Heard", "value": { "type": "Format", "pattern": "{0})" + letter +
               R"(", "args": [ { "bind": "TempVars/Heard" } ] } })";
    };
    AddButton("Graph", R"("type": "GraphOwner", "graph": { "nodes": {
        "ask": { "type": "OnEvent", "name": "Ask" }, "ad": { "type": "ShowRewardedAd", "Placement": "chest" },
        "s": )" + note("S") +
                           R"(, "r": )" + note("R") + R"(, "c": )" + note("C") + R"( },
        "flow": [ "ask -> ad", "ad.Started -> s", "ad.Reward -> r", "ad.Closed -> c" ] })");
    std::vector<bool> flagAtCompletion;
    Get<AdButton>("Free").ObserveRewarded().Subscribe(Lifespan::OfRuntime(),
                                                      [&] { flagAtCompletion.push_back(Var<bool>("Free")); });

    Get<AdButton>("Free").Watch();
    CloseEarly();
    Get<GraphOwner>("Graph").SendEvent("Ask");
    // The advert that finishes here was asked for by the graph, so the button, whose own advert
    // was closed early, must stay unpaid.
    Finish();
    EXPECT_EQ(Var<std::string>("Heard"), "SRC");
    EXPECT_FALSE(Var<bool>("Free"));

    Get<GraphOwner>("Graph").SendEvent("Ask");
    CloseEarly();
    // Two requests in a row yield one reward, and the flag is already set when observers hear of
    // it.
    Get<AdButton>("Free").Watch();
    Watch("Free");
    EXPECT_EQ(Var<std::string>("Heard"), "SRCSC");
    EXPECT_THAT(flagAtCompletion, ElementsAre(true));
}

TEST_F(GameTest, InterstitialsFollowTheirScheduler) {
    // Games end every 6 s, on these islands; an advert is due after 10 s, or after two islands.
    const std::vector islands{3, 4, 6, 8, 8, 8};
    const std::pair<const char*, const char*> cases[] = {
        {"Time", "-x-x-x"}, {"Level", "--xx--"}, {"TimeAndLevel", "--x-x-"}, {"TimeOrLevel", "-xxx-x"}};
    for (const auto& [scheduler, expected] : cases) {
        Restart();
        Add(Hub() + "," + Board("TempVars", R"("Island": 0)") +
            fmt::format(R"(, {{ "components": [ {{ "type": "Interstitials",
            "scheduler": "{}", "scheduleTrigger": "LevelEnd", "timeInterval": 10, "levelCount": 2,
            "currentLevelIndex": {{ "bind": "TempVars/Island" }} }} ] }})",
                        scheduler));
        Step();
        std::string shown;
        // TimeAndLevel shows at 18 s (island 6), not at 24 s, only 6 s later, and again at 30 s,
        // when 12 s and two islands have passed.
        for (const int island : islands) {
            TempVars::Instance().SetVariableValue("Island", island);
            StartGame();
            RunFor(6);
            Raise("GameEnd");
            Step();
            shown += Larkspan::IsAdvertShowing() ? 'x' : '-';
        }
        EXPECT_EQ(shown, expected) << scheduler;
    }
}

TEST_F(GameTest, InterstitialsCanBeAskedForByATimer) {
    Add(R"({ "components": [ { "type": "Interstitials", "scheduleTrigger": "Time", "timeForTimeBasedCheck": 3, "timeInterval": 7 } ] })");
    // Checks fall at 3, 6 and 9 s, and 9 is the first with 7 s behind it.
    EXPECT_FALSE(RunUntil(&Larkspan::IsAdvertShowing, 8.5f));
    EXPECT_TRUE(RunUntil(&Larkspan::IsAdvertShowing, 1));
}

}  // namespace
