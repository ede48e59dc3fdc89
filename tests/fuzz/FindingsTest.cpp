// Inputs that once did harm, cut down to the values that did it.

#include "autoplay/Run.h"
#include "autoplay/Survey.h"
#include "buildings/costs/CostBlackboards.h"
#include "engine/data/Schema.h"
#include "engine/navigation/Neighbours.h"
#include "engine/scene/Template.h"
#include "engine/storage/SaveStore.h"
#include "gathering/characters/Tool.h"
#include "support/Files.h"
#include "support/GameTest.h"

namespace {

using engine::SaveStore;
using engine::Scenes;
using engine::Vec3;
using testing::Contains;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::string Repeat(std::string_view text, int count) {
    std::string all;
    for (int i = 0; i < count; ++i) all += text;
    return all;
}

// Plays the real "Game" scene against served settings and planted saves. Served settings and saved
// records have to be in place before Begin, which is when the game takes them up.
class FindingsTest : public GameTest {
public:
    // A failed assertion here returns from Begin alone; the calling test runs on.
    void Begin() {
        Scenes::LoadFirst("Game");
        ASSERT_TRUE(RunUntil(autoplay::IsPlaying));
        RunFor(0.5f);
    }

    // Ends with a restart, so a test has to call Begin afterwards before it can look at a running
    // game.
    void Serve(const std::string& document) {
        WriteFile(dataFolder / "server.json", document);
        settings.configUrl = "file://" + (dataFolder / "server.json").string();
        Restart();
    }

    static int AxeStat() {
        return buildings::CurrentToolStats::Instance().GetVariableValue<int>("Player_Axe");
    }
};

TEST_F(FindingsTest, AToolAboveItsLastLevelHasThatLevelsStat) {
    Begin();
    // The lists hold one stat per level, so level 0 gives 7 and level 1 gives 8. The saved level
    // 999 must come out as 8, the last entry. The hammer's empty list has no last entry at all,
    // and loading has to get past that too.
    Serve(R"({ "ToolStats": [{ "name": "Player_Axe", "type": "List<int>", "value": [7, 8] },
                             { "name": "Player_Hammer", "type": "List<int>", "value": [] }] })");
    SaveStore::Save("Level1PlayerToolWood", gathering::Tool::ToolData{true, 999});
    Begin();
    EXPECT_EQ(AxeStat(), 8);
}

TEST_F(FindingsTest, APlayerSavedFarFromLandStartsAtTheArrival) {
    Begin();
    const Vec3 arrival = autoplay::Figure().Position();
    const Vec3 inland = arrival + Vec3(0, 0, 1);
    // The first case shows that a good position is kept, so sending everyone to the arrival would
    // not pass. The others are too far out, too high, and so large that their squares overflow a
    // float: 1e20 squared is 1e40, while a float ends near 3.4e38.
    const std::pair<Vec3, Vec3> cases[] = {
        {inland, inland}, {{300, 0, 0}, arrival}, {{0, 9e3, 0}, arrival}, {{3e38, 0, 1e20}, arrival}};
    for (const auto& [saved, expected] : cases) {
        Restart();
        SaveStore::Save("Level1MainPlayerCharPosition", saved);
        Begin();
        // The tolerance of 0.1 is well below the one unit between `inland` and `arrival`, so the
        // two outcomes can't be confused.
        EXPECT_LT(glm::distance(autoplay::Figure().Position(), expected), 0.1f) << saved.x << ", " << saved.y;
    }
}

// The count is the largest 32-bit int, so adding even one to it would overflow. Play may also stop
// at its time limit of one minute, which is why the stock is checked again afterwards.
TEST_F(FindingsTest, AHugePourCountStillGivesTheWood) {
    Serve(
        R"({ "GameConfigs": [{ "name": "ResourcePouring_Tree_Count", "type": "int", "value": 2147483647 }] })");
    Begin();
    autoplay::Play({.minutes = 1, .until = [] { return autoplay::Stock("Wood") > 0; }});
    EXPECT_GT(autoplay::Stock("Wood"), 0);
}

// The sanitizers judge the whole run; without them, the grid cells of where the figure was flung are checked.
TEST_F(FindingsTest, AnAbsurdSpeedOverflowsNothing) {
    // The speed still fits a float, but doubling it would already give infinity.
    Serve(R"({ "GameConfigs": [{ "name": "Player_MovementSpeed", "type": "float", "value": -3e38 }] })");
    Begin();
    Add(R"({ "components": ["NavigationAgent"] })");
    autoplay::Play({.minutes = 0.05});

    const float huge = std::numeric_limits<float>::max();
    const float inf = std::numeric_limits<float>::infinity();
    for (const Vec3& at : {autoplay::Figure().Position(), Vec3(huge, 0, -huge), Vec3(-inf, 0, inf),
                           Vec3(std::numeric_limits<float>::quiet_NaN())}) {
        // Converting a float that is out of range, or not a number, to int is undefined in C++, so
        // CellOf has to bound its input first. The limits themselves are excluded too, so that a
        // cell one step to either side still fits an int.
        const glm::ivec2 cell = engine::Neighbours::CellOf(at);
        for (const int each : {cell.x, cell.y}) {
            EXPECT_GT(each, std::numeric_limits<int>::min()) << at.x << ", " << at.z;
            EXPECT_LT(each, std::numeric_limits<int>::max()) << at.x << ", " << at.z;
        }
    }
}

TEST_F(FindingsTest, ShortScenesThatGrowWithoutEndAreRefused) {
    // 999 entries with a comma and one without make 1,000 copies.
    const std::string thousand = R"("copies": [)" + Repeat("{}, ", 999) + "{}]";
    const auto manyOf = [](const std::string& name) { return Repeat("${" + name + "}", 300); };
    const auto spawner = [](const std::string& made) {
        return R"("components": [{ "type": "ServantPersister", "servantTemplates": [)" + made + "] }]";
    };
    const std::string text = Repeat("x", 100'000);
    // Sizes multiply in the first three cases. A tag of 1,000,000 characters in 1,000 copies makes
    // 1e9 characters; 300 uses of `a`, each with 300 uses of `b`, make 300 x 300 x 100,000 = 9e9;
    // and the third reaches 1e9 through a template that its copies refer to. The fourth names
    // itself as a servant template and so would never end.
    const std::pair<std::string, const char*> cases[] = {
        {R"("children": [{ "tag": ")" + Repeat(text, 10) + "\", " + thousand + " }]", "grows too large"},
        {fmt::format(R"("name": "{}", "with": {{ "a": "{}", "b": "{}" }})", manyOf("a"), manyOf("b"), text),
         "grows too large"},
        {R"("children": [{ )" + thousand + ", " + spawner(R"({ "extends": "heavy" })") + " }]",
         "grows too large"},
        {spawner(R"({ "extends": "bad" })"), "nested too deeply"},
        {R"("position": [1e20, 0, 0])", "out of range"},
    };
    // Defined ahead of the loop because the third case extends it.
    Define("heavy", R"({ "tag": ")" + Repeat(text, 10) + "\" }");
    for (const auto& [body, message] : cases) {
        Define("bad", "{" + body + "}");
        EXPECT_THAT([] { engine::LoadAsset<engine::Template>("bad"); },
                    ThrowsMessage<engine::DataError>(HasSubstr(message)));
    }
}

TEST_F(FindingsTest, GroundOfAbsurdSizeIsAFaultAndNoHang) {
    // The shore's fault can be taken right after Add, whereas the navigation surface below needs a
    // step first. Its box covers 65536 x 65536 = 2^32 square units, one more than a 32-bit
    // unsigned count can hold.
    Add(R"({ "components": [{ "type": "Island", "shores": [{ "points": [[0, 0], [65536, 0], [0, 10]] }] }] })");
    EXPECT_THAT(TakeFaults(), Contains(HasSubstr("too long")));

    Add(R"({ "layer": "Ground", "components": [{ "type": "BoxCollider", "size": [65536, 1, 65536] }, "NavigationSurface"] })");
    Step();
    EXPECT_THAT(TakeFaults(), Contains(HasSubstr("too large")));
}

}  // namespace
