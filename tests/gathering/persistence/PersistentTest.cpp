/*
 * Shows when a component's value is saved and loaded through PersistentWithId, using Tally as the
 * smallest possible part. Tally names its key suffix, announces when it wants saving and moves its
 * total to and from the store. Launch registers the type and loads the scene; after that the start
 * of the game and the part's own load decide whether a save may go through. The last test leaves
 * Tally out and counts the save requests themselves.
 */
#include "engine/data/Types.h"
#include "engine/reactive/Application.h"
#include "framework/blackboards/Accessors.h"
#include "framework/blackboards/HybridVariable.h"
#include "gathering/persistence/Persistency.h"
#include "gathering/persistence/Persistent.h"
#include "support/GameTest.h"

namespace gathering {
namespace {

/// Saves whenever its total changes, and at once when asked to say when.
struct Tally final : engine::Component, IPersistent {
    static void Describe(engine::Schema<Tally>& schema) {
        // These names are what the scene refers to: the step field in kTally and the Tally.Count
        // call in the graph.
        schema.Field("step", &Tally::step);
        schema.Method("Count", &Tally::Count);
    }
    void Count() { total.Set(total.Get() + step.Value()); }

    std::string KeySuffix() const override { return "Wood"; }
    bool ShowSaveNotification() const override { return false; }
    engine::Stream<> ObserveSave() override {
        // Besides the general requests, a change of the total asks for a save by itself, so Count
        // needs no TriggerSave.
        return Merge(Persistency::ObserveSave(), total.Observe().AsUnit());
    }
    void Save(const std::string& key) override { Persistency::Save(key, total.Get()); }
    void Load(const std::string& key) override { total.Set(Persistency::Load(key, 0)); }

    framework::HybridVariable<int> step;
    engine::Property<int> total;
};

struct PersistentTest : GameTest {
    // Built from the level index 2, the id abc, the type's name and the suffix Wood. Changing one
    // of these in the scene below means changing the key too.
    static constexpr auto kKey = "Level2abcTallyWood";
    static constexpr auto kTally = R"({ "name": "Tally", "components": [
        { "type": "Tally", "step": { "bind": "GameConfigs/Step" } }, { "type": "PersistentWithId", "id": "abc" } ] })";

    void Launch(const std::string& more) {
        // Must come before LoadFirst, which builds components by type name.
        engine::Slot<engine::Types>().Add<Tally>();
        LoadFirst(Hub() + "," + Board("GameConfigs", R"("Step": 3)") + "," +
                  Board("Persistents", R"("CurrentLevelIndex": 2)") + more);
    }
};

TEST_F(PersistentTest, AGameStartedByAGraphSavesATunedValueForTheNextRun) {
    const std::string scene =
        std::string(",") + kTally + R"(, { "components": [{ "type": "GraphOwner", "graph": {
        "nodes": { "start": { "type": "OnStart" }, "wait": { "type": "Wait", "frames": 3 },
                   "play": { "type": "RaiseSignal", "signal": "signals/GameStart" },
                   "count": { "call": "Tally.Count", "on": "Tally" } },
        "flow": ["start -> wait -> play -> count"] } }] })";
    Launch(scene);
    Step(5);
    Restart();

    Launch(scene);
    Step(2);
    EXPECT_EQ(Get<Tally>("Tally").total.Get(), 3);
    // The step is bound to the board, so Count reads the value of the moment. The loaded 3 plus 10
    // gives the 13 saved below.
    framework::GameConfigs::Instance().SetVariableValue("Step", 10);
    Step(3);
    EXPECT_EQ(Persistency::Load(kKey, 0), 13);
}

TEST_F(PersistentTest, APartSavesNeitherBeforeTheGameNorBeforeItsOwnLoad) {
    Launch(std::string(",") + kTally);
    Step(3);
    Persistency::TriggerSave();
    EXPECT_FALSE(engine::SaveStore::Has(kKey));

    Find("Tally").DestroyNow();
    Persistency::Save(kKey, 40);
    StartGame();
    // The new part starts at 0. Were the next save to go through before its load, 0 would replace
    // the stored 40.
    Add(kTally);
    Step();
    Persistency::TriggerSave();
    Step();
    EXPECT_EQ(Get<Tally>("Tally").total.Get(), 40);
}

TEST_F(PersistentTest, SavesAreAskedForOnLeavingNotOnReturning) {
    Launch("");
    int saves = 0;
    Persistency::ObserveSave().Subscribe(engine::Lifespan::OfRuntime(), [&] { ++saves; });
    engine::Application::SetPaused(true);
    engine::Application::SetPaused(false);
    // Two pause changes but one save: coming back asks for none.
    EXPECT_EQ(saves, 1);
    Raise("GameSuccess");
    engine::Application::Quit();
    EXPECT_EQ(saves, 3);
}

}  // namespace
}  // namespace gathering
