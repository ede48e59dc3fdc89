/*
 * Builds a small game world from JSON text: a stock, a hero with a hammer, tables of costs and
 * templates for servants. The constructor defines the templates, Settle adds the hub, the
 * blackboards, the hero and the test's own objects in one go, and LoadAndStart then steps the game
 * and starts it. Site and Finished only produce text to hand to Settle, while SetRunning acts on
 * the hero and needs Settle to have run.
 */
#include "support/SettlementTest.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Template.h"
#include "gathering/influence/Refusals.h"

namespace {

// The constructor's templates extend this one and fill in `${kind}` through "with": for Wood, both
// the tool and the behaviour get "resources/Wood".
constexpr auto kServant = R"({ "name": "Servant", "components": [
    { "type": "NavigationAgent", "enabled": false }, { "type": "NavigationObstacle", "enabled": false },
    { "type": "Tool", "isDummy": true, "resource": "resources/${kind}" },
    { "type": "Character", "deactivateTools": false },
    { "type": "ServantBehaviour", "agent": ".", "obstacle": ".", "targetResource": "resources/${kind}" },
    { "type": "AICollectedResource", "capacity": 10 }, "AIStorageInfluencer" ] })";

// Two entries joined by a comma, without outer brackets, so that they fit into the list in Settle.
// The figure and the hammer refer to each other by name: the tool drives the "Hammer" parameter of
// "Figure", whose event of that name calls the tool's OnSwingByAnimation. Renaming one means
// changing both.
constexpr auto kHero = R"(
  { "name": "Stock", "components": [ { "type": "Player", "playerResources":
      ["resources/Wood", "resources/Stone", "resources/Coin"] } ] },
  { "name": "Hero", "components": [
      { "type": "Rigidbody", "useGravity": false }, "SphereCollider", "Character", "MainPlayerCharacter",
      { "type": "ConstructionInfluencer", "constructionResource": "resources/Construction",
        "cooldownCurveForResourcePouring": [[0, 1], [1, 0.2]], "timeForMinCooldown": 2 },
      "UpgradeBuildingInfluencer", { "type": "UpgradeToolInfluencer", "tool": "Hammer" },
      "ServantProduceInfluencer", "WithdrawFromStorageInfluencer", "BoardShipInfluencer", "UIBasedInfluencer",
      { "type": "TradeForCoinInfluencer", "restrictBuy": true, "buyingResource": "resources/Coin" },
      { "type": "CookInfluencer", "restrictSell": true, "sellingResource": "resources/Meat" },
      "TradeForResourceInfluencer" ],
    "children": [
      { "name": "Figure", "extends": "templates/figures/player", "components": [
          { "type": "Animator", "events": { "Hammer": ["Hammer:Tool.OnSwingByAnimation"] } } ] },
      { "name": "Hammer", "components": [ { "type": "Tool", "resource": "resources/Construction",
          "influenceAmount": 2, "animator": "Figure", "paramName": "Hammer" } ] } ] })";

std::string CostBoards() {
    using Test = GameTest;
    // The keys repeat the name of the site, as in "Build_Hut_Hut", so a site under a new name
    // needs an entry here to have a cost. The price lists open with an empty entry:
    // "Upgrade_Mill_Mill" holds nothing, then 10 Wood and 5 Stone, then 7 Coin.
    return Test::Board("BuildingRequirements", R"("$type": "RequirementPairCollection",
               "Build_Hut_Hut": { "Wood": 2, "Stone": 5 }, "Build_Keep_Keep": { "Wood": 1000 },
               "Build_Mill_Mill": { "Wood": 1 }, "Build_Gate_Gate": { "Wood": 1 },
               "Build_Well_Well": { "Wood": 1 })") +
           "," + Test::Board("BuildingUpgradeRequirements", R"("$type": "List<RequirementPairCollection>",
               "Upgrade_Mill_Mill": [{}, { "Wood": 10, "Stone": 5 }, { "Coin": 7 }])") +
           "," + Test::Board("ToolUpgradeRequirements", R"("$type": "List<RequirementPairCollection>",
               "Construction": [{}, { "Coin": 4 }, { "Coin": 9 }])") +
           "," + Test::Board("BaseBuildingStats", R"(
               "Capacity": { "List<int>": [20, 100] }, "Cap": { "List<int>": [2, 3, 4] },
               "Pay": { "List<int>": [1, 2] },
               "Tower_FireIntervalDec": { "List<int>": [1] }, "Tower_FireIntervalFloatingPoint": { "List<int>": [0] },
               "Wage": { "List<RequirementPairCollection>": [{ "Coin": 5 }, { "Coin": 4, "Wood": 1 }] })") +
           "," + Test::Board("CurrentBuildingStats", "");
}

}  // namespace

SettlementTest::SettlementTest() {
    Define("servants/servant", kServant);
    for (const std::string kind : {"Wood", "Stone"})
        Define("servants/" + kind,
               R"({ "extends": "servants/servant", "with": { "kind": ")" + kind + "\" } }");
}

// Reads `pouring`, `island` and `persistents` while it builds the text, so a test must change them
// before this call. `persistents` is spliced in after another field and must be bare fields,
// without braces or a leading comma.
void SettlementTest::Settle(const std::string& objects) {
    Add(fmt::format(
        "{},{},{},{},{},{},{},{}", Hub(),
        Board("GameConfigs",
              fmt::format(R"("ConstructWithResourcePouring": {}, "Player_DefaultInfluenceCooldown": 0.3)",
                          pouring)),
        Board("Persistents", fmt::format(R"("CurrentLevelIndex": {}, {})", island, persistents)),
        Board("TempVars", R"("HasFreeUpgrade": false, "ActiveBuilding": { "Object": null })"),
        Board("AssetReferences", R"("$type": "Signal", "OnBuildingUpgrade": "signals/OnBuildingUpgrade",
            "OnToolSwing": "signals/OnToolSwing", "InfluencerException": "signals/InfluencerException")"),
        CostBoards(), kHero, objects));
}

void SettlementTest::LoadAndStart() {
    Step(2);
    StartGame();
}

std::string SettlementTest::Site(const std::string& name, const std::string& components,
                                 const std::string& buildingFields) {
    // Puts a comma before text that is there and none before empty text, so that leaving out an
    // argument leaves no stray comma in the JSON. The doubled braces in the format below come out
    // as single ones.
    const auto more = [](const std::string& text) { return text.empty() ? text : "," + text; };
    return fmt::format(R"({{ "name": "{0}", "position": [0, 0, 10], "components": [
        {{ "type": "PersistentWithId", "id": "{0}" }}, {{ "type": "Building" {1} }} {2} ] }})",
                       name, more(buildingFields), more(components));
}

std::string SettlementTest::Finished(const std::string& name, const std::string& components) {
    return Site(name, components, R"("builtAsDefault": true)");
}

gathering::Resource& SettlementTest::Kind(const std::string& name) {
    return *engine::LoadAsset<gathering::Resource>("resources/" + name);
}

void SettlementTest::SetRunning(bool running) {
    Get<engine::Rigidbody>("Hero").SetVelocity({running ? 3 : 0, 0, 0});
}

engine::GameObject& SettlementTest::Hire(const std::string& kind) {
    return engine::LoadAsset<engine::Template>("servants/" + kind)->Instantiate();
}

const int& SettlementTest::CountRaises(const std::string& name) {
    // A new name starts at 0. The reference handed out stays valid as more names are added,
    // because std::map does not move its elements; a container that does would break both the
    // caller's reference and the one held by the subscription.
    int& count = raises[name];
    engine::LoadAsset<engine::Signal>("signals/" + name)
        ->Observe()
        .Subscribe(engine::Lifespan::OfRuntime(), [&count] { ++count; });
    return count;
}

// Only this one type of exception counts as a refusal. Any other passes through to the test, and
// an action that throws nothing gives an empty string.
std::string SettlementTest::RefusalOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const gathering::CanNotInfluenceException& refusal) {
        return refusal.what();
    }
    return {};
}
