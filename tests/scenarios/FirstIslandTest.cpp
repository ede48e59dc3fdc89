#include "autoplay/Survey.h"
#include "buildings/sites/Building.h"
#include "engine/animation/LookAtConstraint.h"
#include "framework/blackboards/Accessors.h"
#include "gathering/characters/MainPlayerCharacter.h"
#include "gathering/resources/CollectableInteractableResource.h"
#include "staging/Staging.h"
#include "support/GameTest.h"

/// What a newcomer meets on the first island.
namespace {

using autoplay::Stock;
using engine::Vec3;
using namespace staging;

struct FirstIslandTest : GameTest {
    static const engine::GameObject* Aim() {
        return Get<engine::LookAtConstraint>("MainPlayerCharacter/Pointer").Source().Get();
    }
    static const engine::GameObject* ObjectiveTarget() {
        const auto* target =
            framework::TempVars::Instance().GetVariableValue<engine::Tracked*>("ObjectiveTarget");
        const auto* part = dynamic_cast<const engine::Component*>(target);
        return part ? &part->Object() : dynamic_cast<const engine::GameObject*>(target);
    }
    /// The figure's pointer leads to the beacon, which stands at the tip of what the objective names.
    static bool LedToObjective() {
        const engine::GameObject* target = ObjectiveTarget();
        const engine::GameObject* tip = target ? target->FindDescendant("Tip") : nullptr;
        return tip && Aim() == &Find("Beacon") &&
               glm::distance(Find("Beacon").Position(), tip->Position()) < 0.01f;
    }
};

TEST_F(FirstIslandTest, ANewcomerStartsWholeAndFedAndThePointerLeadsWhereTheObjectiveSays) {
    Launch();
    RunFor(3);
    const auto& hero = gathering::MainPlayerCharacter::Instance();
    EXPECT_EQ(hero.CurrentHealth(), hero.FullHealth());
    EXPECT_GE(Stock("Food"), 75);
    EXPECT_EQ(ObjectiveTarget(), &Find("AxePickup"));
    EXPECT_EQ(Aim(), &Find("Beacon"));

    GiveTool("Wood");
    RunFor(0.5f);
    EXPECT_TRUE(LedToObjective()) << "to a tree";
    Hold("Wood", 20);
    RunFor(0.5f);
    EXPECT_EQ(Aim(), &Find("CampFire1/PanelPosition/Tip")) << "a site by its own marker";

    // The nearest bush has just begun to grow back.
    gathering::CollectableInteractableResource::GetClosestByResource(gathering::ResourceKey("Food"),
                                                                     autoplay::Figure().Position())
        ->SetAmount(1);
    Build("CampFire1");
    RunFor(1);
    EXPECT_TRUE(LedToObjective()) << "to a bush";
    const auto* bush = ObjectiveTarget()->GetComponent<gathering::CollectableInteractableResource>();
    EXPECT_EQ(bush->CurrentAmount(), bush->InitialAmount()) << "a whole one";
    Hold("Food", 100);
    Hold("Wood", 100);
    RunFor(0.5f);
    EXPECT_EQ(Aim(), &Find("Tent/PanelPosition/Tip"));
}

TEST_F(FirstIslandTest, TheFigureWorksWhatItVisiblyStandsAgainst) {
    Launch();
    GiveTool("Wood");
    // In front of a tree the figure's head must come near its trunk; behind, its crown hides the figure from
    // farther away.
    for (const auto& [z, works] : {std::pair(3.4f, false), {10.3f, true}}) {
        PlaceFigure({6, 0, z});
        RunFor(3);
        EXPECT_EQ(Stock("Wood") > 0, works) << z;
    }

    // The raft rises at the pier's end, and is built from there.
    Build("Tent");
    Hold("Wood", 200);
    Hold("Food", 200);
    PlaceFigure({2, 0, 15.4f});
    EXPECT_TRUE(RunUntil([] { return Get<buildings::Building>("Ship").Built(); }, 20));
}

}  // namespace
