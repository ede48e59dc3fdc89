/*
 * Checks when a tower fires, at whom and how fast, by counting the hit points its enemies lose.
 * Garrison sets up a tower that stays disabled until the Gate is completed, with two archers as
 * its influencers and two enemies in range. The last test instead uses the shipped archer template
 * and the shipped pace figures, for two towers of different levels. Each arrow takes one hit
 * point, so lost points equal landed arrows.
 */
#include "buildings/costs/CostBlackboards.h"
#include "buildings/defence/Tower.h"
#include "engine/data/Assets.h"
#include "engine/data/Schema.h"
#include "gathering/resources/Health.h"
#include "support/SettlementTest.h"

namespace buildings {
namespace {

struct TowerTest : SettlementTest {
    /// Its first influencer never applies. An arrow takes 1 of an enemy's 100 hit points.
    void Garrison(int whole, int digits) {
        // The templates must be defined before Settle, whose scene extends them by name. Hunter
        // and Archer share one template and differ only in their prey; the enemies hold Blood, so
        // only Archer has a target.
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

    // Counts arrows only as long as each takes 1 point and the enemy starts with 100.
    static int Hits(const char* enemy) { return 100 - Get<gathering::Health>(enemy).CurrentAmount(); }
};

TEST_F(TowerTest, OnceBuiltItShootsTheNearestAtItsInterval) {
    Garrison(1, 25);
    // More than two intervals pass without a shot, because the tower is enabled only by the Gate's
    // completion.
    RunFor(3);
    EXPECT_EQ(Hits("Near"), 0);

    SiteOf("Gate").Complete();
    // Four intervals end at 5.0 seconds and the fifth at 6.25. Stopping at 5.9 leaves the fourth
    // arrow time to land and is too early for a fifth.
    RunFor(4 * 1.25f + 0.9f);
    EXPECT_EQ(Hits("Near"), 4);
    EXPECT_EQ(Hits("Far"), 0);

    // At 7 the enemy is still inside the sensor range of 8, but Far at 5 is now closer. The change
    // of target therefore comes from distance, not from losing sight of Near.
    Find("Near").SetPosition({7, 0, 0});
    RunFor(1.25f);
    EXPECT_EQ(Hits("Near"), 4);
    EXPECT_EQ(Hits("Far"), 1);
}

TEST_F(TowerTest, AnIntervalOfNothingIsReportedAndNeverFires) {
    Garrison(0, 0);
    SiteOf("Gate").Complete();
    RunFor(2);
    // Exactly one fault is expected, so an interval of zero must not be reported again each frame.
    EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::HasSubstr("firing interval")));
    EXPECT_EQ(Hits("Near"), 0);
}

TEST_F(TowerTest, EachLevelsMarksmanShootsAtThePaceOfHisLevel) {
    // The shipped marksman and pace, one tower at level 0 and one at level 2, built in the same frame: each
    // copies the stats of his level as he comes up, the second over the first.
    const auto shipped = [](const char* stat) {
        return engine::Read<std::vector<int>>(engine::Assets::Find("tuning/BaseBuildingStats")->At(stat));
    };
    const std::vector<int> whole = shipped("Tower_FireIntervalDec");
    const std::vector<int> tenths = shipped("Tower_FireIntervalFloatingPoint");
    // One entry per level from 0 to 2; the checks also guard the indexing below.
    ASSERT_EQ(whole.size(), 3u);
    ASSERT_EQ(tenths.size(), 3u);
    // Here the second figure counts tenths: 1 and 5 would give 1.5 seconds.
    const auto interval = [&](int level) { return whole[level] + tenths[level] / 10.0f; };
    // The pace must differ strictly between levels, or the hit counts could not show that a tower
    // had taken the other one's figures.
    EXPECT_GT(interval(0), interval(1));
    EXPECT_GT(interval(1), interval(2));

    Define("enemy", R"({ "layer": "Enemy", "tag": "Enemy", "components": [ "SphereCollider",
        { "type": "Health", "resourceTemplate": "resources/Blood", "initialAmount": 100 } ] })");
    // Each foe stands 4 units in front of its own tower, and the two towers are 60 apart, which
    // keeps the pairs separate.
    const auto tower = [](const char* name, int level, int x) {
        return fmt::format(R"({{ "name": "{0}", "position": [{2}, 0, 0], "components": [
            {{ "type": "PersistentWithId", "id": "{0}" }}, "Building" ], "children": [
            {{ "extends": "templates/buildings/archer", "with": {{ "level": {1}, "damage": 1 }} }} ] }},
            {{ "name": "{0}Foe", "extends": "enemy", "position": [{3}, 0, 4] }})",
                           name, level, x, x);
    };
    Settle(tower("Gate", 0, 0) + "," + tower("Well", 2, 60));
    // Set before the sites are completed, since each marksman copies the figures when he comes up.
    BaseBuildingStats::Instance().SetVariableValue("Tower_FireIntervalDec", whole);
    BaseBuildingStats::Instance().SetVariableValue("Tower_FireIntervalFloatingPoint", tenths);
    LoadAndStart();
    SiteOf("Gate").Complete();
    // No frame runs between the two completions; this is what makes the second copy follow
    // directly on the first.
    SiteOf("Well").Complete();

    constexpr float kSeconds = 9.7f;
    RunFor(kSeconds);
    // An arrow is in the air for a moment, so the last one may not have landed yet.
    for (const auto& [foe, level] : {std::pair("GateFoe", 0), {"WellFoe", 2}}) {
        SCOPED_TRACE(foe);
        // The cast drops the unfinished interval: at 2 seconds each, 9.7 / 2 = 4.85 gives 4 shots,
        // and 3 or 4 hits would pass.
        const int shots = static_cast<int>(kSeconds / interval(level));
        EXPECT_GE(Hits(foe), shots - 1);
        EXPECT_LE(Hits(foe), shots);
    }
}

}  // namespace
}  // namespace buildings
