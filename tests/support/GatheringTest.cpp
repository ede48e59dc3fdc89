/*
 * Builds a small gathering world out of JSON text and gives tests short ways to act on it. The
 * constructor registers templates under "test"; Play then joins the shared boards, a hero and the
 * test's own objects into one list and starts it. After that, Source, AmountOf and Hit reach
 * objects by the names the templates gave them.
 */
#include "support/GatheringTest.h"

#include "gathering/influence/NullInfluencer.h"

namespace {

// Entries are reached as "test/hero", "test/rock" and so on. The ${kind} and ${level} marks are
// filled from "with": rock passes Stone and keeps the level of 0 set in source, so it holds 2 of
// resources/Stone and requires tool level 0. Tests look objects up by the "name" values, so
// renaming one here breaks those lookups.
constexpr auto kTemplates = R"({
  "hero": { "name": "Hero", "tag": "Player", "layer": "Player", "components": [
      { "type": "Rigidbody", "useGravity": false }, "SphereCollider", "Character",
      { "type": "Health", "resourceTemplate": "resources/Life", "initialAmount": 10 },
      { "type": "MainPlayerCharacter", "regenerationPerFood": 5, "regenerationPeriod": 1,
        "resourceToRegenerate": "resources/Food" } ],
    "children": [{ "name": "Figure", "extends": "templates/figures/player", "children": [
      { "name": "Axe", "model": "models/tools/axe", "components": [
          { "type": "Tool", "resource": "resources/Wood", "influenceAmount": 3, "paramName": "Hammer",
            "defaultEnableState": true }, { "type": "PersistentWithId", "id": "axe" } ] },
      { "name": "Stone Pick", "components": [
          { "type": "Tool", "resource": "resources/Stone", "paramName": "Hammer" },
          { "type": "PersistentWithId", "id": "pick" } ] },
      { "name": "Bow", "components": [
          { "type": "Tool", "resource": "resources/Blood", "influenceAmount": 4, "paramName": "Shoot",
            "defaultEnableState": true, "isDummy": true } ] } ] }] },

  "source": { "layer": "Interactable", "with": { "level": 0 }, "components": [
      { "type": "SphereCollider", "trigger": true },
      { "type": "CollectableInteractableResource", "resourceTemplate": "resources/${kind}", "initialAmount": 2,
        "requiredToolLevel": "${level}" } ] },
  "rock": { "name": "Rock", "extends": "test/source", "with": { "kind": "Stone" } },
  "tree": { "name": "Tree", "extends": "test/source", "with": { "kind": "Wood" }, "components": [
      { "type": "CollectableInteractableResource",
        "OnEveryInfluenced": ["PiecedCollectableResource.DisableFirstPiece"] },
      { "type": "PiecedCollectableResource", "pieces": ["A", "B", "C", "D"] } ],
    "children": [{ "name": "A" }, { "name": "B" }, { "name": "C" }, { "name": "D" }] },

  "foe": { "name": "Foe", "extends": "templates/target", "tag": "Enemy", "layer": "Enemy",
           "with": { "life": "Blood", "health": 10 } },
  "arrow": { "name": "Arrow", "layer": "Projectile", "components": [
      { "type": "Rigidbody", "kinematic": true }, { "type": "SphereCollider", "radius": 0.3, "trigger": true },
      { "type": "Projectile", "rigidbody": ".", "myCollider": ".", "speed": 10, "range": 10,
        "targetTags": { "targetTags": ["Enemy"] }, "targetLayers": ["Enemy"] } ] },
  "ground": { "name": "Isle", "components": [
      "NavigationSurface", { "type": "Island", "shores": [{ "radius": 20 }] }, "IslandCollider" ] }
})";

// Supplies the comma only when something follows, so an empty argument leaves no trailing comma in
// the list.
std::string More(const std::string& entries) {
    return entries.empty() ? entries : "," + entries;
}

}  // namespace

GatheringTest::GatheringTest() {
    Define("test", kTemplates);
}

std::string GatheringTest::Commons() const {
    // Ten placeholders match ten arguments. A new entry needs its own placeholder, because fmt
    // silently drops an argument without one. Braces inside the JSON pieces need no doubling here,
    // as arguments are not parsed for format marks.
    return fmt::format(
        "{},{},{},{},{},{},{},{},{},{}", Hub(), Board("GameConfigs", configs),
        Board("Persistents",
              fmt::format(R"("CurrentLevelIndex": {}, "CurrentWorld": 1, {})", island, persistents)),
        R"({ "extends": "templates/blackboards/plain", "with": { "board": "TempVars" } })",
        R"({ "extends": "templates/blackboards/plain", "with": { "board": "AssetReferences" } })",
        Board("Feedbacks", R"("PlayFeedbacksEvent": { "Signal": "signals/PlayFeedbacks" })"),
        Board("ToolUpgradeRequirements", R"("$type": "List<RequirementPairCollection>",
            "Wood": [{}, { "Coin": 4 }, { "Coin": 9 }])"),
        Board("ToolStats", R"("$type": "List<int>", "Player_Axe": [3, 5, 8], "Player_StonePick": [7])"),
        Board("CurrentToolStats", R"("Player_Axe": 0, "Player_StonePick": 0)"),
        R"({ "name": "Stock", "components": [{ "type": "Player", "playerResources":
            ["resources/Wood", "resources/Stone", "resources/Coin", "resources/Food"] }] })");
}

void GatheringTest::Play(const std::string& objects, const std::string& heroComponents) {
    // The boards come ahead of the hero and the test's objects in the same list. An empty
    // heroComponents still gives a valid, empty components array.
    Add(Commons() + R"(, { "extends": "test/hero", "components": [)" + heroComponents + "] }" +
        More(objects));
    LoadAndStart();
}

gathering::CollectableInteractableResource& GatheringTest::Source(const std::string& name) {
    return Get<gathering::CollectableInteractableResource>(name);
}

// A name without an object throws in Find instead of passing for an amount of zero.
int GatheringTest::AmountOf(const std::string& name) {
    return Get<gathering::BaseResourceBehaviour>(name).CurrentAmount();
}

void GatheringTest::Hit(const std::string& name, int amount) {
    auto& target = Get<gathering::InteractableResourceBehaviour>(name);
    // The packet takes its key from the target itself, so a test states just the name and the
    // amount. It is a local, so the pointer handed to OnInfluenced is valid only until Hit
    // returns.
    gathering::Resource packet(target.Key(), amount);
    target.OnInfluenced(gathering::DummyPourInfluencer::Instance(), &packet);
}
