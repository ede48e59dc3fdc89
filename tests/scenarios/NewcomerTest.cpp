#include "autoplay/Run.h"
#include "autoplay/Sight.h"
#include "autoplay/Survey.h"
#include "framework/blackboards/Accessors.h"
#include "staging/Staging.h"
#include "support/GameTest.h"

/// The first-time player, who knows only what the screen shows.
namespace {

using autoplay::Kind;

struct NewcomerTest : GameTest {};

TEST_F(NewcomerTest, ReadsTheCountersTheLineAndTheThingsOnScreen) {
    staging::Launch();
    const std::vector<std::pair<std::string, int>> stock{{"Wood", 17}, {"Stone", 23}, {"Food", 131},
                                                         {"Meat", 5},  {"Fish", 8},   {"Coin", 112}};
    for (const auto& [kind, amount] : stock) staging::Hold(kind, amount);
    RunFor(0.5f);

    const autoplay::Sight sight = autoplay::Look();
    for (const auto& [kind, amount] : stock) {
        std::string sprite = kind;
        sprite[0] = static_cast<char>(std::tolower(sprite[0]));
        // Food runs down by one a second.
        EXPECT_NEAR(sight.Counter(sprite).value_or(-1), autoplay::Stock(kind), kind == "Food" ? 1 : 0)
            << kind;
    }
    EXPECT_EQ(sight.Objective(), framework::TempVars::Instance().GetVariableValue<std::string>("Objective"));
    EXPECT_EQ(sight.Objective(), "Pick up the axe");
    ASSERT_TRUE(sight.figure);
    EXPECT_NEAR(sight.figure->foot.x, sight.screen.x / 2, sight.screen.x / 10);
    // The axe lies in view, and the figure's own hands hold nothing yet that counts as a pick-up.
    ASSERT_NE(sight.Nearest(Kind::Tool), nullptr);
    EXPECT_GT(glm::distance(sight.Nearest(Kind::Tool)->foot, sight.figure->foot), sight.metre);
}

TEST_F(NewcomerTest, FinishesTheFirstIslandFromTheScreenAlone) {
    staging::Launch();
    const autoplay::Report report =
        autoplay::Play({.newcomer = true, .minutes = 10, .until = [] { return autoplay::Island() >= 2; }});
    EXPECT_GE(report.island, 2);
    const autoplay::IslandFigures& first = report.islands.at(1);
    EXPECT_LT(first.seconds, 8 * 60);
    ASSERT_TRUE(first.firstChop);
    EXPECT_LT(*first.firstChop, 30);
    EXPECT_EQ(report.faults, 0);
}

}  // namespace
