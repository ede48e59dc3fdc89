/*
 * Checks that a field bound to a missing variable is reported with the place of its binding, first
 * on small assets written here and then on the game's own scene. The expected messages hold line
 * numbers, so the layout of the JSON is part of what is tested.
 */
#include "engine/data/Schema.h"
#include "engine/platform/Program.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "support/Files.h"
#include "support/GameTest.h"

namespace framework {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

using BindingsTest = GameTest;

TEST_F(BindingsTest, AFieldBoundToNoVariableIsAFaultOfItsPlace) {
    Add(Board("GameConfigs", R"("Speed": 2.5)") + "," +
        Board("BaseBuildingStats", R"("Hut_Capacity": { "List<int>": [4, 6] })") + "," +
        Board("CurrentBuildingStats", ""));
    // The line breaks in this string count: the bind sits on its third line, which is the 3 in
    // "test/figure.json:3".
    Define("test/figure", R"({ "components": [
        { "type": "FoodConsumption", "food": "resources/Food",
          "playerConsumption": { "bind": "${board}/${variable}" }, "servantConsumption": 1 }] })");
    // A current stat is made by the first copy of its level's entry.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"GameConfigs", "Speed", true},
        {"CurrentBuildingStats", "Hut_Capacity", true},
        {"GameConfigs", "Sped", false},
        {"GameConfig", "Speed", false},
        {"CurrentBuildingStats", "Hut_Capacty", false},
    };
    for (const auto& [board, variable, found] : cases) {
        const std::string name = fmt::format("test/{}_{}", board, variable);
        Define(name,
               fmt::format(R"({{ "extends": "test/figure", "with": {{ "board": "{}", "variable": "{}" }} }})",
                           board, variable));
        engine::LoadAsset<engine::Template>(name)->Instantiate();
        std::vector<std::string> told;
        // The fault names the base template that holds the bind, not the asset that extends it and
        // supplies the wrong name.
        if (!found)
            told.push_back(
                fmt::format(R"(test/figure.json:3: there is no variable "{}/{}")", board, variable));
        EXPECT_EQ(TakeFaults(), told);
    }
}

TEST_F(BindingsTest, ATypoInTheGamesSceneIsToldWhenItLoads) {
    const std::string game = ReadFile(engine::DefaultAssetFolder() / "scenes/Game.json");
    const std::string right = "GameConfigs/Consumption_Regular_Player";
    ASSERT_NE(game.find(right), std::string::npos);
    std::string typo = game;
    Define("scenes/Game",
           typo.replace(game.find(right), right.size(), "GameConfigs/Consumption_Regular_Playr"));
    engine::Scenes::LoadFirst("Game");
    // The 26 is the binding's line in the real Game.json, so lines added or removed above it
    // change this message.
    EXPECT_THAT(TakeFaults(),
                ElementsAre(HasSubstr(
                    R"(scenes/Game.json:26: there is no variable "GameConfigs/Consumption_Regular_Playr")")));

    // The unaltered text then takes the same path, which ties the fault above to the typo alone.
    Restart();
    Define("scenes/Game", game);
    engine::Scenes::LoadFirst("Game");
    RunFor(1);
    EXPECT_THAT(TakeFaults(), IsEmpty());
}

}  // namespace
}  // namespace framework
