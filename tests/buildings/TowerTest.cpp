#include "buildings/defence/Tower.h"
#include "gathering/resources/Health.h"
#include "support/SettlementTest.h"

namespace buildings {
namespace {

struct TowerTest : SettlementTest {
    /// Its first influencer never applies. An arrow takes 1 of an enemy's 100 hit points.
    void Garrison(int whole, int digits) {
        Define("arrow",
               R"({ "layer": "Projectile", "components": [ { "type": "Rigidbody", "kinematic": true },
            { "type": "SphereCollider", "radius": 0.3, "trigger": true },
            { "type": "Projectile", "rigidbody": ".", "myCollider": ".", "speed": 30, "range": 20,
              "targetTags": { "targetTags": ["Enemy"] } } ] })");
        Define("archer", R"({ "extends": "templates/figures/player", "components": [
            { "type": "Animator", "events": { "Shoot": ["Tool.OnSwingByAnimation"] } },
            { "type": "Tool", "isDummy": true, "defaultEnableState": true, "resource": "resources/Blood",
              "paramName": "Shoot" },
            { "type": "Character", "deactivateTools": false },
            { "type": "RangedAttackInfluencer", "projectileTemplate": "arrow", "projectileSpawnPosition": ".",
              "targetResource": "resources/${prey}" } ] })");
        Define("enemy", R"({ "layer": "Enemy", "tag": "Enemy", "components": [ "SphereCollider",
            { "type": "Health", "resourceTemplate": "resources/Blood", "initialAmount": 100 } ] })");
        Settle(Site("Gate", R"({ "type": "OnBuildingComplete",
                                 "OnBuilt": [{ "call": "Top:Tower.SetEnabled", "args": [true] }] })") +
               fmt::format(R"(, {{ "name": "Top", "components": [
                   {{ "type": "RangeSensor", "range": 8, "manual": true, "layers": ["Enemy"] }},
                   {{ "type": "Tower", "enabled": false, "influencers": ["Hunter", "Archer"], "sensor": ".",
                      "fireIntervalInt": {}, "fireIntervalFloatingPoint": {} }} ] }})",
                           whole, digits) +
               R"(, { "name": "Hunter", "extends": "archer", "with": { "prey": "Meat" } },
                    { "name": "Archer", "extends": "archer", "with": { "prey": "Blood" } },
                    { "name": "Far", "extends": "enemy", "position": [-5, 0, 0] },
                    { "name": "Near", "extends": "enemy", "position": [3, 0, 0] })");
        LoadAndStart();
    }

    static int Hits(const char* enemy) { return 100 - Get<gathering::Health>(enemy).CurrentAmount(); }
};

TEST_F(TowerTest, OnceBuiltItShootsTheNearestAtItsInterval) {
    Garrison(1, 25);
    RunFor(3);
    EXPECT_EQ(Hits("Near"), 0);

    SiteOf("Gate").Complete();
    RunFor(4 * 1.25f + 0.9f);
    EXPECT_EQ(Hits("Near"), 4);
    EXPECT_EQ(Hits("Far"), 0);

    Find("Near").SetPosition({7, 0, 0});
    RunFor(1.25f);
    EXPECT_EQ(Hits("Near"), 4);
    EXPECT_EQ(Hits("Far"), 1);
}

TEST_F(TowerTest, AnIntervalOfNothingIsReportedAndNeverFires) {
    Garrison(0, 0);
    SiteOf("Gate").Complete();
    RunFor(2);
    EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::HasSubstr("firing interval")));
    EXPECT_EQ(Hits("Near"), 0);
}

}  // namespace
}  // namespace buildings
