/*
 * Builds a Zoning asset from inline data and checks which zones it announces, called directly or
 * through signals. The fixture logs announced tags in `applied`, and the tests compare that log
 * with the order they expect. The asset keeps its place between calls, so an expectation depends
 * on the calls before it.
 */
#include "engine/data/Schema.h"
#include "engine/graph/Signal.h"
#include "engine/render/Material.h"
#include "framework/zoning/Zoning.h"
#include "support/GameTest.h"

namespace framework {
namespace {

using ::testing::ElementsAre;

class ZoningTest : public GameTest {
public:
    ZoningTest() {
        // Two tags differ in case alone, so the log can tell index 1 from index 2.
        Define("test",
               R"({ "ground": { "_Gloss": 1 }, "Next": {}, "Pick": {}, "Any": {}, "zoning": { "zones": [
            { "tag": "Spring" },
            { "tag": "Snow", "materials": [{ "material": "test/ground", "zonedProperties": [
                { "name": "_Color", "color": "#ffffff" },
                { "name": "_MainTex", "propertyType": "Texture", "texture": "models/items/wood" },
                { "name": "_Gloss", "propertyType": "Float" } ] }] },
            { "tag": "snow" } ] } })");
        zoning = engine::LoadAsset<Zoning>("test/zoning");
        zoning->ObserveZoneApplied().Subscribe(engine::Lifespan::OfRuntime(),
                                               [this](const Zone& zone) { applied.push_back(zone.tag); });
    }

    // The text of `signals` follows a comma and closes the object, so it needs at least one member
    // and no comma at its end.
    void AddApplier(const std::string& name, const std::string& signals) {
        Add(R"({ "name": ")" + name + R"(", "components": ["SingletonSceneObject", "KeepAcrossSceneLoads",
                 { "type": "ZoningApplier", "zoning": "test/zoning", )" +
            signals + " }] }");
    }

    static void Send(const char* signal, std::vector<engine::Value> arguments = {}) {
        engine::LoadAsset<engine::Signal>(signal)->Raise({.IsGlobal = true, .Args = std::move(arguments)});
    }

    engine::Asset<Zoning> zoning;
    std::vector<std::string> applied;
};

TEST_F(ZoningTest, ZonesComeInTurnAndABadIndexChangesNothing) {
    zoning->ApplyOrdered();
    EXPECT_THAT([&] { zoning->Apply(3); },
                ::testing::ThrowsMessage<engine::Error>("Index is bigger than zone count"));
    EXPECT_THROW(zoning->Apply(-1), engine::Error);
    // The refused indexes have not moved the place: the ordered steps go to 1, then 2, then wrap
    // to 0, which is Spring.
    zoning->ApplyOrdered();
    zoning->ApplyOrdered();
    EXPECT_THAT(applied, ElementsAre("Snow", "snow", "Spring"));

    Zoning empty;
    int announced = 0;
    engine::Subscription watch;
    empty.ObserveZoneApplied().Subscribe(watch.Begin(), [&] { ++announced; });
    EXPECT_NO_THROW(empty.ApplyOrdered());
    EXPECT_NO_THROW(empty.ApplyRandom());
    EXPECT_THROW(empty.Apply(0), engine::Error);
    EXPECT_EQ(announced, 0);
}

TEST_F(ZoningTest, AZoneSetsMaterialsAndShowsOnlyItsOwnProps) {
    Add(R"({ "components": [{ "type": "PropActivator", "zoning": "test/zoning" }], "children": [
        { "name": "Snowman", "active": false, "components": [{ "type": "ZonedProp", "ownerZoneTag": "Snow" }] } ] })");
    zoning->Apply(1);
    const auto ground = engine::LoadAsset<engine::Material>("test/ground");
    EXPECT_EQ(ground->GetColor("_Color"), engine::kWhite);
    EXPECT_TRUE(ground->GetTexture("_MainTex"));
    EXPECT_EQ(ground->GetFloat("_Gloss"), 1);
    EXPECT_TRUE(Find("Snowman").IsActive());
    // Tags are compared with their case: index 2 is "snow", the prop belongs to "Snow", so it is
    // hidden again.
    zoning->Apply(2);
    EXPECT_FALSE(Find("Snowman").IsActive());
}

TEST_F(ZoningTest, AppliersCountTheirSignalsTogether) {
    AddApplier("First", R"("applyOrderedZoning": "test/Next")");
    AddApplier("Second", R"("applyIndexedZoning": "test/Pick", "applyRandomZoning": "test/Any")");
    // Neither applier hears three signals here, yet the third overall applies a zone, so the count
    // is shared. That third signal also decides how: Pick with 2 applies index 2.
    Send("test/Next");
    Send("test/Any");
    Send("test/Pick", {2});
    EXPECT_THAT(applied, ElementsAre("snow"));

    Send("test/Pick");
    Send("test/Pick");
    // An argument matters when its signal is the one that applies: two empty Picks pass, then 1.0f
    // is refused as an index.
    EXPECT_THROW(Send("test/Pick", {1.0f}), engine::Error);
    for (int i = 0; i < 3; ++i) Send("test/Next");
    EXPECT_THAT(applied, ElementsAre("snow", "Spring"));
    for (int i = 0; i < 3; ++i) Send("test/Any");
    // A random draw can give any of the three zones, so the number of entries is checked instead
    // of the tag.
    EXPECT_EQ(applied.size(), 3);
}

}  // namespace
}  // namespace framework
