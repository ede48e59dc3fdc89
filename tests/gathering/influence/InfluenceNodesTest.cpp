/*
 * Runs small graphs on the hero and compares the words they leave in a journal with an expected
 * line. PlayGraph builds the scene, the sensor and the graph; Go sends the starting event and
 * takes the journal's text. Trier stands in for real influencers and writes down whom it was asked
 * about, so the same line shows the order of the search and the branch taken. Refusals are
 * exceptions thrown by a node or a Trier, and the tests follow where they are caught, signalled or
 * passed on.
 */
#include "engine/data/Schema.h"
#include "engine/data/Types.h"
#include "engine/graph/GraphOwner.h"
#include "engine/graph/Signal.h"
#include "engine/storage/Preferences.h"
#include "gathering/influence/BaseInfluencer.h"
#include "gathering/influence/Refusals.h"
#include "support/GatheringTest.h"

namespace gathering {
namespace {

using testing::ElementsAre;

/// What the graphs and the influencers of a test have done, in order.
struct Journal final : engine::Component {
    // Graph nodes call these methods by the names given here, as in "Journal.Note", so renaming
    // one breaks the graphs below.
    static void Describe(engine::Schema<Journal>& schema) {
        schema.Method("Note", &Journal::Note);
        schema.Method("NoteObject", &Journal::NoteObject);
        schema.Method("NoteFlag", &Journal::NoteFlag);
        schema.Method("NoteTarget", &Journal::NoteTarget);
        schema.Method("Refuse", &Journal::Refuse);
    }
    // Words are parted by one space with none in front: "out", then "found", gives "out found".
    void Note(const std::string& word) { text += (text.empty() ? "" : " ") + word; }
    void NoteObject(const engine::GameObject* object) { Note(object ? object->Name() : "none"); }
    void NoteFlag(bool flag) { Note(flag ? "yes" : "no"); }
    // An interactable is no component by its type, hence the cast. It throws std::bad_cast for a
    // target that isn't one, while null is noted as "none".
    void NoteTarget(IInteractable* target) {
        NoteObject(target ? &dynamic_cast<engine::Component&>(*target).Object() : nullptr);
    }
    // Gives a flow a refusal to throw at a chosen point; its message is "Storage Full".
    void Refuse() const { throw StorageIsFullException(); }

    std::string text;
};

/// Notes each trial, and answers by the name of its target.
struct Trier final : BaseInfluencer {
    static void Describe(engine::Schema<Trier>& schema) {
        schema.Base<BaseInfluencer>();
        schema.Field("label", &Trier::label);
        schema.Field("accepts", &Trier::accepts);
    }
    bool CanInfluence(IInteractable* target) override {
        const std::string& name = dynamic_cast<engine::Component&>(*target).Object().Name();
        // Noted before any answer or throw, so that a refused trial shows in the journal as well.
        // The target must not be null here.
        GameTest::Get<Journal>("Hero").Note(label + name);
        if (name == "Refuser") throw NotEnoughUpkeep();
        if (name == "Built") throw BuildingAlreadyBuiltException();
        return name == accepts;
    }
    // Does nothing and never reports completion, so a flow must not wait for a Trier to finish.
    void Influence(IInteractable*, Completion) override {}

    std::string label;
    std::string accepts;
};

struct InfluenceNodesTest : GatheringTest {
    // The scenes name both types in their data, so they have to be registered before PlayGraph
    // reads it.
    InfluenceNodesTest() {
        engine::Slot<engine::Types>().Add<Journal>();
        engine::Slot<engine::Types>().Add<Trier>();
    }

    /// The hero gets a sensor and a graph with these nodes. Its flow begins at "go", and each of the nodes
    /// "out", "found", "missed", "caught" and "finally" notes its name.
    void PlayGraph(const std::string& objects, const std::string& influencers, std::string nodes,
                   const std::string& flow) {
        for (const char* name : {"out", "found", "missed", "caught", "finally"})
            nodes += fmt::format(R"(, "{0}": {{ "call": "Journal.Note", "args": ["{0}"] }})", name);
        Play(
            objects,
            fmt::format(
                R"({}, "Journal", {{ "type": "RangeSensor", "range": 9, "layers": ["Interactable", "Enemy"] }},
            {{ "type": "GraphOwner", "graph": {{ "flow": [{}], "nodes": {{
                "go": {{ "type": "OnEvent", "name": "Go" }}, "refuse": {{ "call": "Journal.Refuse" }}, {} }} }} }})",
                influencers, flow, nodes));
        // Gives the sensor time to notice the objects, without which the first search would find
        // no targets.
        RunFor(0.2f);
    }

    // Takes the text and leaves it empty, so each result covers what was noted since the last
    // call. The flow has to finish within SendEvent, because no frame runs before the text is
    // read.
    static std::string Go() {
        Get<engine::GraphOwner>("Hero").SendEvent("Go");
        return std::exchange(Get<Journal>("Hero").text, "");
    }

    static constexpr auto kChoose = R"("choose": { "type": "GetProperInfluencer", "Sensors": ["."],
        "SortedInfluencers": { "type": "GetSortedInfluencers" }, "InfluencerException": "signals/InfluencerException" })";
};

TEST_F(InfluenceNodesTest, EachInfluencerTriesEveryUsableTargetInTheOrderOfPriority) {
    PlayGraph(
        R"({ "extends": "test/tree", "position": [1, 0, 0] }, { "extends": "test/foe", "position": [3, 0, 0] },
                 { "extends": "test/rock", "position": [2, 0, 0] })",
        R"({ "type": "Trier", "label": "b", "accepts": "Tree" }, { "type": "Trier", "label": "c" },
                 { "type": "Trier", "label": "a", "priority": 5 })",
        kChoose, R"("go -> choose.Found -> found", "choose.Not Found -> missed")");
    // An emptied source is no longer usable and drops out of the search, so "Rock" appears in
    // neither line.
    Source("Rock").SetAmount(0);
    // Influencer "a" leads with its priority of 5. The foe comes before the nearer tree, so
    // targets have a priority as well, and it outweighs distance. "c" is never asked, since "b"
    // has accepted the tree.
    EXPECT_EQ(Go(), "aFoe aTree bFoe bTree found");
    Source("Tree").SetAmount(0);
    EXPECT_EQ(Go(), "aFoe bFoe cFoe missed");
}

TEST_F(InfluenceNodesTest, AmongEqualsTheNearestTargetIsTriedFirstWhateverWasSeenFirst) {
    PlayGraph(
        R"({ "extends": "test/tree", "position": [3, 0, 0] }, { "extends": "test/rock", "position": [1, 0, 0] })",
        R"({ "type": "Trier" })", kChoose, R"("go -> choose.Not Found -> missed")");
    EXPECT_EQ(Go(), "Rock Tree missed");
    // From x = 4 the tree at 3 is one unit away and the rock at 1 is three, so the order turns
    // round. The wait lets the sensor catch up with the move.
    Find("Hero").SetPosition({4, 0, 0});
    RunFor(0.2f);
    EXPECT_EQ(Go(), "Tree Rock missed");
}

TEST_F(InfluenceNodesTest, RefusalsAreSignalledAndTheSearchGoesOn) {
    // The names matter, because Trier picks its exception by them.
    PlayGraph(R"({ "name": "Built", "extends": "test/rock", "position": [1, 0, 0] },
                 { "name": "Refuser", "extends": "test/rock", "position": [2, 0, 0] }, { "extends": "test/tree", "position": [3, 0, 0] })",
              R"({ "type": "Trier", "accepts": "Tree" })", kChoose,
              R"("go -> choose.Found -> found -> refuse", "choose.Not Found -> missed")");
    std::vector<std::string> shown;
    engine::LoadAsset<engine::Signal>("signals/InfluencerException")
        ->Observe()
        .Subscribe(Hero().Lifetime(), [&](const engine::SignalRaise& raise) {
            EXPECT_EQ(raise.Receiver.Get(), &Find("Hero"));
            shown.push_back(raise.Args.at(0).As<CanNotInfluenceException*>()->Message());
        });
    // The throw after "found" goes back into the choosing node, which treats it like a refused
    // trial. It goes on, has no target left and ends in "missed".
    EXPECT_EQ(Go(), "Built Refuser Tree found missed");
    // Two refusals are shown, one from a trial and one from the flow behind Found. "Built" was
    // refused too, but that kind is passed over in silence.
    EXPECT_THAT(shown, ElementsAre("Not enough upkeep", "Storage Full"));
}

TEST_F(InfluenceNodesTest, ThePlayersInfluencerIsFetchedByItsExactClass) {
    PlayGraph(
        R"({ "extends": "test/rock", "position": [1, 0, 0] })",
        R"({ "type": "MultipleResourceInfluencer", "interactableSensor": "." }, "MeleeAttackInfluencer")",
        R"("base": { "type": "GetPlayerInfluencerFor", "T": "ResourceInfluencer", "Interactable": "Rock" },
                 "step": { "type": "Influence", "Influencer": { "from": "base.Influencer" } },
                 "melee": { "type": "GetPlayerInfluencerFor", "T": "MeleeAttackInfluencer", "Interactable": "Rock" },
                 "why": { "call": "Journal.Note", "args": [
                     { "get": "CanNotInfluenceException.Message", "on": { "from": "melee.Thrown Exception" } }] })",
        R"("go -> base -> step.Completed -> out", "base.Finally -> melee -> found", "melee.Exception -> why",
                 "melee.Finally -> finally")");
    // "out" appears although the stone pick is missing, while the melee node refuses the same rock
    // for that reason. So the hero's MultipleResourceInfluencer was not taken for a
    // ResourceInfluencer, and the Influence step completed without one.
    EXPECT_EQ(Go(), "out Need Stone Pick! finally");
    Hero().EnableTool(Kind("Stone"));
    EXPECT_EQ(Go(), "out found finally");
}

TEST_F(InfluenceNodesTest, ACatchLetsOtherRefusalsPassAfterItsFinally) {
    PlayGraph(
        {}, R"("Trier")",
        R"("outer": { "type": "CatchCannotInfluenceException", "T": "CanNotInfluenceException" },
                 "inner": { "type": "CatchCannotInfluenceException", "T": "NotEnoughUpkeep" })",
        R"("go -> outer.Try -> inner.Try -> refuse", "inner.Catch -> missed", "inner.Finally -> finally",
                 "outer.Catch -> caught", "outer.Finally -> out")");
    // The inner node catches another kind, so "missed" is absent. Its Finally still runs before
    // the refusal travels on to the outer Catch, and the outer Finally comes last.
    EXPECT_EQ(Go(), "finally caught out");
}

TEST_F(InfluenceNodesTest, TheSmallNodesReadTheWorld) {
    PlayGraph(
        R"({ "extends": "test/tree", "position": [1, 0, 0] }, { "extends": "test/foe", "position": [3, 0, 0] },
                 { "layer": "Ground", "position": [20, 0, 0], "components": ["BoxCollider"] },
                 { "name": "Stack", "extends": "test/rock", "position": [0, 0, 30],
                   "children": [{ "name": "Empty", "extends": "test/tree" }] },
                 { "name": "Lone", "extends": "test/tree", "position": [0, 0, -30] })",
        R"("Trier")",
        R"("sensed": { "call": "Journal.NoteObject", "args": [{ "type": "DetectedObject", "FarSensor": "." }] },
                 "under": { "call": "Journal.NoteFlag", "args": [{ "type": "IsOnGround", "position": [20, -5, 0] }] },
                 "above": { "call": "Journal.NoteFlag", "args": [{ "type": "IsOnGround", "position": [20, 80, 0] }] },
                 "beside": { "call": "Journal.NoteFlag", "args": [{ "type": "IsOnGround", "position": [0, 0, 0] }] },
                 "usable": { "call": "Journal.NoteTarget", "args": [{ "type": "GetInteractiveInteractable", "gameObject": "Tree/A" }] },
                 "passed": { "call": "Journal.NoteTarget", "args": [{ "type": "GetInteractiveInteractable", "gameObject": "Stack/Empty/A" }] },
                 "unusable": { "call": "Journal.NoteTarget", "args": [{ "type": "GetInteractiveInteractable", "gameObject": "Lone/A" }] },
                 "wipe": { "type": "UpgradeSaveData", "fromVersion": 1, "toVersion": 1 }, "tool": { "type": "OnToolEnabled" })",
        R"("go -> sensed -> under -> above -> beside -> usable -> passed -> unusable -> wipe", "tool.Enabled -> found")");
    engine::Preferences::SetInt("Old", 1);
    // The graph hears this at once and notes "found" before Go is called, which is why that word
    // leads the line.
    Hero().EnableTool(Kind("Stone"));
    // With "Empty" used up, the lookup from its child passes on to the parent "Stack". "Lone" has
    // no such parent, so it gives "none".
    Source("Stack/Empty").SetAmount(0);
    Source("Lone").SetAmount(0);
    // The sensor reports the foe over the nearer tree. The ground check ignores height: 5 below
    // and 80 above the box both count as on it, while a spot 20 units to the side doesn't.
    EXPECT_EQ(Go(), "found Foe yes yes no Tree Stack none");
    // The wipe node ran last in the flow and took the stored number with it.
    EXPECT_EQ(engine::Preferences::GetInt("Old"), std::nullopt);
}

}  // namespace
}  // namespace gathering
