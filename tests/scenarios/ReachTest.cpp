#include "autoplay/Survey.h"
#include "engine/scene/Template.h"
#include "framework/blackboards/Accessors.h"
#include "gathering/resources/CollectableInteractableResource.h"
#include "staging/Staging.h"
#include "support/GameTest.h"

/// What the figure works, where it stands among the shipped sources and buildings.
namespace {

using engine::GameObject;
using engine::Vec3;
using gathering::CollectableInteractableResource;
using namespace staging;

struct ReachTest : GameTest {
    ReachTest() {
        // The shipped rock waits for a free point of its own before it can be mined.
        Define("test/rock", R"({ "extends": "templates/sources/fractured", "with": { "model": "rock" } })");
    }
    /// A source of that template, standing at `at` and started.
    static CollectableInteractableResource& Put(const std::string& source, Vec3 at) {
        GameObject& made = engine::LoadAsset<engine::Template>(source)->Instantiate(at);
        staging::RunFor(2 * kFrame);
        return made.RequireComponent<CollectableInteractableResource>();
    }
    /// The figure stands there, facing north as it does after walking up the screen.
    static void Stand(Vec3 at) {
        PlaceFigure(at);
        autoplay::Figure().Face({0, 0, 1});
    }
    /// Whether the figure, standing at `at` with wood in hand, pays some into a site within 1.5 s.
    bool BuildsFrom(Vec3 at) {
        Hold("Wood", 100);
        Stand(at);
        return RunUntil([] { return autoplay::Stock("Wood") < 100; }, 1.5f);
    }
    /// Whether the figure works `source` within `seconds`.
    bool Works(const CollectableInteractableResource& source, float seconds = 3) {
        const int before = source.CurrentAmount();
        return RunUntil([&] { return source.CurrentAmount() < before; }, seconds);
    }
};

// A tree on the first island, with room around it, and a place out of reach of anything.
const Vec3 kGlade{-3.6f, 0, -2.6f};
const Vec3 kClearing{0.5f, 0, 2};

TEST_F(ReachTest, OfWhatIsInReachTheFigureWorksTheWholeTreeItStandsAtAndFaces) {
    Launch();
    GiveTool("Wood");
    GiveTool("Stone");
    auto& tree =
        *CollectableInteractableResource::GetClosestByResource(gathering::ResourceKey("Wood"), kGlade);
    const Vec3 foot = tree.Object().Position();
    // Where each neighbour stands, and the figure, from the tree's foot; the figure faces the tree.
    struct Case {
        const char* what;
        const char* source;
        Vec3 neighbour;
        Vec3 figure;
        int pieces;  ///< Of the neighbour; 0 is whole.
    };
    for (const Case& each :
         {Case{"a stump that grows back at the figure's side",
               "templates/sources/tree",
               {1, 0, -2.1f},
               {0, 0, -2.1f},
               1},
          Case{"a rock beside the figure", "test/rock", {1.3f, 0, -2.1f}, {0, 0, -1.8f}, 0}}) {
        // Away from everything first, so that nothing is being worked when the figure arrives.
        Stand(kClearing);
        RunFor(0.2f);
        tree.Replenish();
        auto& neighbour = Put(each.source, foot + each.neighbour);
        if (each.pieces > 0) neighbour.SetAmount(each.pieces);
        const int left = neighbour.CurrentAmount();
        Stand(foot + each.figure);
        RunFor(0.2f);
        ASSERT_TRUE(autoplay::InReach(neighbour.Object()) && neighbour.InteractionEnabled()) << each.what;
        // The tree is felled whole before the figure turns to anything else.
        for (int hit = 0; hit < tree.InitialAmount(); ++hit) {
            EXPECT_TRUE(Works(tree)) << each.what << ", hit " << hit;
            EXPECT_GE(neighbour.CurrentAmount(), left) << each.what << ", hit " << hit;
        }
        neighbour.Object().DestroyNow();
    }
}

TEST_F(ReachTest, TheFigureWorksWhatItsPictureMeetsAndNothingAcrossAGap) {
    Launch();
    GiveTool("Wood");
    GiveTool("Stone");
    auto& tree =
        *CollectableInteractableResource::GetClosestByResource(gathering::ResourceKey("Wood"), kGlade);
    const Vec3 foot = tree.Object().Position();
    // From the tree's foot: against the crown's edge aside and behind, the head at the crown's lower edge in
    // front; and a stride of grass aside or a step in front.
    for (const auto& [where, works] : {std::pair(Vec3(1.9f, 0, 0), true),
                                       {Vec3(-1.9f, 0, 1.2f), true},
                                       {Vec3(0, 0, -2.1f), true},
                                       {Vec3(0, 0, 3), true},
                                       {Vec3(-2.4f, 0, 1.2f), false},
                                       {Vec3(0, 0, -2.7f), false}}) {
        tree.Replenish();
        Stand(foot + where);
        EXPECT_EQ(Works(tree), works) << "tree " << where.x << ", " << where.z;
    }
    tree.Object().SetActive(false);

    // A pine 2.1 m wide, from its lower left, where the figure meets the shadow of its trunk.
    auto& pine = Put("templates/sources/pine", foot);
    for (const auto& [where, works] :
         {std::pair(Vec3(-1.6f, 0, -1.8f), true), {Vec3(-2.4f, 0, -1.8f), false}}) {
        pine.Replenish();
        Stand(foot + where);
        EXPECT_EQ(Works(pine), works) << "pine " << where.x << ", " << where.z;
    }
    pine.Object().SetActive(false);

    // A low rock 1.8 m wide, aside and in front, after it came back elsewhere and turned, as rocks do.
    auto& rock = Put("test/rock", kClearing);
    rock.Object().SetPosition(foot);
    rock.Object().SetRotation(engine::Yaw(90));
    RunFor(2 * kFrame);
    for (const auto& [where, works] : {std::pair(Vec3(1.7f, 0, 0), true),
                                       {Vec3(0, 0, -2), true},
                                       {Vec3(2.4f, 0, 0), false},
                                       {Vec3(0, 0, -2.6f), false}}) {
        Stand(foot + where);
        EXPECT_EQ(Works(rock), works) << "rock " << where.x << ", " << where.z;
    }
}

TEST_F(ReachTest, ASiteIsBuiltByTheFigureWhoseHeadMeetsItsFront) {
    Launch();
    Build("CampFire1");
    // The ghost of the tent stands 1.5 m in front of the site's middle.
    EXPECT_TRUE(BuildsFrom(Find("Tent").Position() + Vec3(0, 0, -3.6f)));
}

TEST_F(ReachTest, ALaterIslandsFireIsBuiltFromWhereTheFiguresHeadMeetsItsStones) {
    BeginOnIsland(3);
    Launch();
    EXPECT_TRUE(BuildsFrom(Find("CampFire1").Position() + Vec3(0, 0, -2.4f)));
}

TEST_F(ReachTest, ABuildingOpensItsPanelToTheFigureAgainstItsFront) {
    BeginOnIsland(2);
    Launch();
    Build("Lumbermill");
    const GameObject& mill = Find("Lumbermill");
    const auto open = [&] {
        return framework::TempVars::Instance().GetVariableValue<GameObject*>("ActiveBuilding") == &mill;
    };
    // The figure's head meets the saw bench, which stands 1.5 m in front of the mill's middle.
    Stand(mill.Position() + Vec3(0.6f, 0, -3.4f));
    EXPECT_TRUE(RunUntil(open, 1.5f));
}

TEST_F(ReachTest, TheFigureBoardsFromAnywhereOnTheGangwaysRing) {
    // The ring is 1.7 m across; a figure whose body overlaps it stands on it, and one a stride off does not.
    struct Case {
        Vec3 from;  ///< The figure's feet, from the ring's middle.
        bool boards;
    };
    int run = 0;
    for (int island : {1, 2, 3}) {
        for (const auto& [from, boards] :
             {Case{{0, 0, -1.1f}, true}, Case{{0, 0, 1.1f}, true}, Case{{1.1f, 0, 0}, true},
              Case{{0, 0, 0}, true}, Case{{0, 0, -2.2f}, false}}) {
            // A new game for each, since boarding ends the island.
            settings.dataFolder = dataFolder / std::to_string(++run);
            Restart();
            BeginOnIsland(island);
            Launch();
            BuildEverything();
            const Vec3 ring = Find("Gangway").Position();
            Stand(ring + from);
            // The last island's ship ends the game, which goes on playing behind the closing card.
            const auto gone = [] { return !autoplay::IsPlaying() || autoplay::IsFinished(); };
            EXPECT_EQ(RunUntil(gone, 1.5f), boards)
                << "island " << island << ", " << from.x << ", " << from.z;
        }
    }
}

}  // namespace
