/*
 * Checks the day cycle and the day label. LightingManager is run through part of a day and
 * compared by its hour, sun direction and colours; the label is changed through the Persistents
 * board, with its object switched off and on to make it read again.
 */
#include "engine/ui/Label.h"
#include "framework/blackboards/Persistents.h"
#include "gathering/progress/LightingManager.h"
#include "support/GameTest.h"

namespace gathering {
namespace {

using DayTest = GameTest;

TEST_F(DayTest, TheSunGoesRoundInADayLengthOrElseInTwentyFourSeconds) {
    // The second number is how long an hour takes: 24 s for a day by default gives 1 s, and 240 s
    // gives 10 s.
    for (const auto& [length, second] :
         {std::pair<std::string, float>("", 1), {R"(, "DayLength": 240)", 10}}) {
        SCOPED_TRACE(length);
        Restart();
        Add(R"({ "name": "Sun", "components": [ "Light", { "type": "LightingManager", "TimeOfDay": 23, "Preset": {
            "AmbientColor": [[0, "#000000"], [1, "#ff0000"]], "DirectionalColor": [[0, "#000000"], [1, "#00ff00"]],
            "FogColor": [[0, "#000000"], [1, "#0000ff"]] })" +
            length + " } ] }");
        // From 23, seven hours reach 30, which wraps to 6, when the sun stands level.
        RunFor(7 * second);
        EXPECT_NEAR(Get<LightingManager>("Sun").TimeOfDay(), 6, 0.01f);
        EXPECT_NEAR(Find("Sun").Forward().y, 0, 0.01f);
        // Now it is 12: the sun points straight down, and 12 / 24 = 0.5 is halfway along the
        // gradients.
        RunFor(6 * second);
        EXPECT_NEAR(Find("Sun").Forward().y, -1, 0.01f);
        EXPECT_NEAR(engine::Lighting::AmbientColor().r, 0.5f, 0.01f);
        EXPECT_NEAR(Get<engine::Light>("Sun").GetColor().g, 0.5f, 0.01f);
        EXPECT_NEAR(engine::Lighting::FogColor().b, 0.5f, 0.01f);
    }
}

TEST_F(DayTest, TheLabelShowsANewDayWhenItIsNextEnabled) {
    Add(Board("Persistents", R"("Day": 3)") + R"(, { "name": "Day", "components": [ "RectTransform", "Label",
        { "type": "UpdateDayCount", "text": ".", "day": { "bind": "Persistents/Day" } } ] })");
    framework::Persistents::Instance().SetVariableValue("Day", 4);
    Step();
    EXPECT_EQ(Get<engine::Label>("Day").Text(), "Day 3");
    // The running label keeps its text; enabling it again is what picks up the new day.
    Find("Day").SetActive(false);
    Find("Day").SetActive(true);
    EXPECT_EQ(Get<engine::Label>("Day").Text(), "Day 4");
}

}  // namespace
}  // namespace gathering
