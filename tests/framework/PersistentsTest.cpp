/*
 * Tests how a blackboard's variables are saved to preferences as a JSON list and read back, and
 * how the values in such a list convert to a named type. Saving and loading are asked for by
 * raising signals, and a load answers with a signal of its own, which Load() turns into text.
 */
#include "engine/core/Faults.h"
#include "engine/data/Types.h"
#include "engine/graph/Signal.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "framework/blackboards/Persistents.h"
#include "framework/blackboards/VariableList.h"
#include "support/GameTest.h"

namespace {

using namespace engine;
using namespace framework;
using namespace testing;

// The saved list follows the order of these variables, and Day's 1 is the value that tells an
// untouched variable from a loaded one.
constexpr auto kObject = R"({ "name": "Persistents", "components": [
    { "type": "GlobalBlackboard", "variables": { "Day": 1, "Played": false, "Speed": 1.5, "Ship": { "Object": "." } } },
    { "type": "SaveLoadPersistentBlackboard", "saveKey": "list",
      "saveSignal": "signals/SavePersistents", "onSaved": "signals/PersistentsSaved",
      "loadSignal": "signals/LoadPersistents", "onLoaded": "signals/PersistentsLoaded",
      "onLoadFailed": "signals/PersistentsLoadFailed" } ] })";

class PersistentsTest : public GameTest {
protected:
    /// The signal that answers a load.
    static std::string Load() {
        // Answers are appended, so two of them would read "LoadedLoaded" and none would read
        // empty, and both fail the comparison. The text is returned right after the raise, so the
        // answer has to come within it.
        std::string answer;
        Subscription listening;
        listening.Begin();
        for (const std::string name : {"Loaded", "LoadFailed"}) {
            LoadAsset<Signal>("signals/Persistents" + name)->Observe().Subscribe(listening.Span(), [&, name] {
                answer += name;
            });
        }
        Raise("LoadPersistents");
        return answer;
    }

    static int Day() { return Persistents::Instance().GetVariableValue<int>("Day"); }
};

TEST_F(PersistentsTest, ASaveIsDurableAtOnceAndLoadsInTheNextRun) {
    Add(kObject);
    Add(kObject);
    EXPECT_THAT(Scenes::FindAll<GlobalBlackboard>(), SizeIs(1));
    Persistents::Instance().SetVariableValue("Day", 9);
    // Nothing is saved yet: that still counts as loaded, and Day goes back from 9 to its starting
    // 1.
    EXPECT_EQ(Load(), "Loaded");
    EXPECT_EQ(Day(), 1);

    Persistents::Instance().SetVariableValue("Day", 3);
    Raise("SavePersistents");
    Restart();
    // Read after the restart, so the save must have reached the preferences without any further
    // call.
    EXPECT_EQ(Preferences::GetString("list"),
              R"([{"name":"Day","value":3,"type":"int"},{"name":"Played","value":false,"type":"bool"},)"
              R"({"name":"Speed","value":1.5,"type":"float"},{"name":"Ship","value":null,"type":"Object"}])");
    Add(kObject);
    EXPECT_EQ(Load(), "Loaded");
    EXPECT_EQ(Day(), 3);
    // Ship was saved as null, and loading that must not clear the object it refers to.
    EXPECT_TRUE(Persistents::Instance().GetVariableValue<bool>("Ship"));
}

TEST_F(PersistentsTest, AFaultyListStopsTheLoadAndIsToldOf) {
    const std::string day = R"({"name":"Day","value":4.5,"type":"float"})";
    // Entries apply in order until one fails. An unknown name is skipped even when its type is
    // unknown too, and 4.5 rounds to the even 4. Broken JSON or an entry that is no object stops
    // the load before Day changes, while a bad Speed after Day leaves Day at 4 and one before it
    // leaves 1.
    const std::tuple<std::string, const char*, int> cases[] = {
        {R"([{"name":"Retired","value":{},"type":"Nothing"},)" + day + "]", "Loaded", 4},
        {"[" + day, "LoadFailed", 1},
        {"[" + day + ",7]", "LoadFailed", 1},
        {"[" + day + R"(,{"name":"Speed","value":1,"type":"Nothing"}])", "LoadFailed", 4},
        {R"([{"name":"Speed","value":"fast","type":"float"},)" + day + "]", "LoadFailed", 1},
        {R"([{"name":"Day","value":"signals/GameEnd","type":"Signal"}])", "LoadFailed", 1},
    };
    for (const auto& [list, answer, expectedDay] : cases) {
        SCOPED_TRACE(list);
        Restart();
        Add(kObject);
        Preferences::SetString("list", list);
        EXPECT_EQ(Load(), answer);
        EXPECT_EQ(Day(), expectedDay);
        EXPECT_THAT(Faults::TakeNotices(), SizeIs(answer == std::string("Loaded") ? 0 : 1));
        EXPECT_FALSE(Persistents::Instance().HasVariable("Retired"));
    }
}

TEST_F(PersistentsTest, ValuesConvertToTheNamedType) {
    const auto convert = [](const char* type, const char* value) {
        return ConvertValue(Json::Parse(value, "test"), ResolvePlainType(type));
    };
    const char* const anEnum = "InterstitialShowScheduler";
    // Halves round to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Null becomes zero, a
    // missing y becomes 0, and an enum takes a number or a name as text.
    const std::tuple<const char*, const char*, engine::Value> good[] = {
        {"int", "2.5", 2},
        {"int", "3.5", 4},
        {"int", R"("-12")", -12},
        {"int", "true", 1},
        {"int", "null", 0},
        {"float", "7", 7.0f},
        {"float", R"("0.5")", 0.5f},
        {"bool", R"("True")", true},
        {"bool", "0", false},
        {"string", "12", "12"},
        {"Vec3", R"({"x":1,"z":3})", Vec3(1, 0, 3)},
        {anEnum, R"("2")", 2},
        {anEnum, R"("Level")", 1},
        {anEnum, "null", 0},
    };
    for (const auto& [type, value, expected] : good)
        EXPECT_TRUE(convert(type, value) == expected) << type << value;

    // 3e9 is above the int limit of 2147483647 and 1e60 is beyond a float, though a double holds
    // it. Enum names must match in case, so "level" fails where "Level" gives 1.
    const std::pair<const char*, const char*> bad[] = {
        {"int", "3e9"},    {"int", R"("nan")"},    {"int", "[1]"},
        {"float", "1e60"}, {"float", R"("inf")"},  {"bool", R"("yes")"},
        {"string", "{}"},  {anEnum, R"("level")"}, {"Template", R"("scenes/Game")"},
    };
    for (const auto& [type, value] : bad) EXPECT_THROW(convert(type, value), DataError) << type << value;
}

}  // namespace
