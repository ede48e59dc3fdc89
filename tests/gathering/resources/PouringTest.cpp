/*
 * Follows what a source pours out, from the splitting of an amount into items to the moment an
 * item is gained. Spring describes the source, Pour triggers it by hand with a given influencer
 * and amount, and Items finds what is on its way. Items then slide to the hero or, as an icon, to
 * the resource panel, and the stock or the health changes only at the end of that trip. The last
 * test covers the particle effects, which are picked by kind.
 */
#include "engine/animation/ParticleSystem.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Scenes.h"
#include "gathering/influence/NullInfluencer.h"
#include "gathering/resources/PourEffect.h"
#include "gathering/resources/PourResources.h"
#include "gathering/resources/PouredResource.h"
#include "support/GatheringTest.h"

namespace gathering {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

struct PouringTest : GatheringTest {
    PouringTest() {
        // The defaults for items that set no slide of their own: towards the character at 5 a
        // second. Only the panel test overrides the type.
        configs = R"("ResourcePouring_SlideType": { "SlideType": "SlideToCharacter" },
                     "ResourcePouring_Speed": 5.0, "ResourcePouring_SlideToUiSpeed": 500.0)";
        // The class is left open and filled in by Spring, so the same item can be a PouredResource
        // or a PouredHealth.
        Define("item", R"({ "layer": "Pickup", "components": [{ "type": "SphereCollider", "trigger": true },
            { "type": "PourTween", "JumpPower": 1, "Radius": 1, "Duration": 0.5 },
            { "type": "${class}", "TagFilter": { "targetTags": ["Player"] } }] })");
    }

    /// "Spring", five metres from the hero, pours the kind and the amount of what it is told.
    static std::string Spring(const std::string& fields, const std::string& item = "PouredResource") {
        // Doubled braces are literal ones for fmt; the two single pairs take the item class and
        // the extra fields.
        return fmt::format(R"({{ "name": "Spring", "position": [5, 0, 0], "components": [
            {{ "type": "AutoPourResources", "useInfluencedResource": true, "useInfluencedAmount": true,
               "itemTemplate": {{ "extends": "item", "with": {{ "class": "{}" }} }}, {} }} ] }})",
                           item, fields);
    }
    void PlayWith(const std::string& objects) { Play(objects, R"("ResourceInfluencer")"); }

    static void Pour(int amount, IInfluencer& by = Get<IInfluencer>("Hero")) {
        Get<AutoPourResources>("Spring").Do(by, nullptr, 0, Kind("Wood"), amount);
    }
    static std::vector<PouredResource*> Items() {
        // Inactive items count as well, since an item is hidden, not destroyed, while its icon
        // flies to the panel.
        return engine::Scenes::FindAll<PouredResource>(engine::Search::IncludeInactive);
    }
};

TEST_F(PouringTest, ItemsShareTheAmountAndTheFirstTakesTheRemainder) {
    struct Case {
        const char* fields;
        int total;
        std::vector<int> shares;
    };
    constexpr auto kByAmount = R"("updatePourCountWithInfluenceAmount": true)";
    PlayWith({});
    // 7 over 3 items is 2 each with 1 left over, so the first holds 3. With an amount of 1 there
    // are still three items, two of them empty. By amount, 14 gives three items of 4, and the
    // whole remainder of 2 goes to the first, which makes 6.
    for (const Case& each : {Case{R"("spawnCount": 3)", 7, {3, 2, 2}},
                             {R"("spawnCount": 3)", 1, {1, 0, 0}},
                             {R"("spawnCount": 0)", 7, {}},
                             {kByAmount, 7, {4, 3}},
                             {kByAmount, 14, {6, 4, 4}},
                             {kByAmount, 0, {}}}) {
        Add(Spring(each.fields));
        Pour(each.total);
        std::vector<int> shares;
        for (PouredResource* item : Items()) {
            shares.push_back(item->Resource().CurrentAmount());
            // Cleared before the next case, because Items searches the whole scene.
            item->Object().DestroyNow();
        }
        EXPECT_EQ(shares, each.shares) << each.fields << " of " << each.total;
        Find("Spring").DestroyNow();
    }
}

TEST_F(PouringTest, ItemsSlideToTheFigureWhileTheGameRunsAndAreGainedAtItsTouch) {
    PlayWith(Spring(R"("slide": true)"));
    const int& feedbacks = CountRaises("PlayFeedbacks");
    // Without a real influencer there is nobody to slide to, so nothing is poured.
    Pour(7, NullInfluencer::Instance());
    EXPECT_THAT(Items(), IsEmpty());

    Pour(7);
    // Longer than the trip would take: five metres at speed 5 is one second, on top of the
    // half-second tween. The items must hold still through the pause and resume after it.
    Raise("GamePause");
    RunFor(2);
    EXPECT_EQ(Held("Wood"), 0);
    Raise("GameUnpause");
    RunFor(2);
    EXPECT_EQ(Held("Wood"), 7);
    EXPECT_EQ(feedbacks, 3);
    EXPECT_THAT(Items(), IsEmpty());
}

TEST_F(PouringTest, AnItemIsGainedOnceHoweverManyContactsItHas) {
    // The player's body has two colliders and stands right at the spring, so an item touches both.
    // The total must be 7, not a multiple of it.
    PlayWith(Spring(R"("slide": true)") + R"(, { "tag": "Player", "layer": "Player", "position": [5, 0, 0],
        "components": [{ "type": "Rigidbody", "kinematic": true }, "SphereCollider", "BoxCollider"] })");
    Pour(7);
    Step(5);
    EXPECT_EQ(Held("Wood"), 7);

    // The 3 is split into items of 1. No step runs before the calls below, so contact cannot gain
    // the item first, and activating it twice adds 1 to the 7.
    Pour(3);
    PouredResource& item = *Items().front();
    item.Activate();
    item.Activate();
    EXPECT_EQ(Held("Wood"), 8);
}

TEST_F(PouringTest, WithThePanelSlideTheStockChangesOnlyWhenTheIconArrives) {
    PlayWith(Spring(R"("slide": true, "useCustomSlide": true, "slideType": "SlideToUI", "spawnCount": 1)") +
             R"(,
        { "position": [5, 0, -10], "components": ["Camera"] },
        { "components": ["Canvas"], "children": [{ "name": "Hud", "rect": { "anchor": "top-right" }, "components": [
          { "type": "PlayerResourcesPanel", "entryParent": ".", "resourceIconsRepository": "ui/resourceIcons",
            "slidingResourceTemplate": { "name": "Flying", "components": ["Image"] },
            "resourceEntryTemplate": { "components": ["Image", "Label",
              { "type": "ResourceEntry", "icon": ".", "amountText": ".", "iconsRepo": "ui/resourceIcons" }] } } ] }] })");
    Pour(7);
    ASSERT_TRUE(RunUntil([] { return engine::Scenes::Find("Flying") != nullptr; }, 1));
    Step(10);
    // In between, the item is hidden and the icon is on its way, but the stock has not moved yet.
    // Paying out here would change the figure before the icon reaches it.
    EXPECT_FALSE(Items().front()->Object().IsActive());
    EXPECT_EQ(Held("Wood"), 0);
    RunFor(3);
    EXPECT_EQ(Held("Wood"), 7);
    EXPECT_THAT(Items(), IsEmpty());
    EXPECT_EQ(engine::Scenes::Find("Flying"), nullptr);
}

TEST_F(PouringTest, AHealthItemHealsAndLeavesTheStockAlone) {
    PlayWith(Spring(R"("slide": true, "spawnCount": 1)", "PouredHealth"));
    Hit("Hero", 8);
    Pour(4);
    RunFor(2);
    EXPECT_EQ(Hero().CurrentHealth(), 7);
    // The item carries the kind Wood, yet the stock must not gain any.
    EXPECT_EQ(Held("Wood"), 0);
}

TEST_F(PouringTest, AnItemThatCannotBeDeliveredStaysWhereItIs) {
    PlayWith(Spring(R"("slide": false, "spawnCount": 1)"));
    Get<AutoPourResources>("Spring").Do(Get<IInfluencer>("Hero"), nullptr, 0, Kind("Fish"), 1);
    RunFor(2);
    PouredResource& item = *Items().at(0);
    EXPECT_EQ(item.Object().Position(), engine::Vec3(5, 0, 0));
    // A delivery that fails must not use the item up: it throws, and the item is still there a
    // step later.
    EXPECT_THROW(item.Activate(), ResourceNotFound);
    Step();
    EXPECT_THAT(Items(), SizeIs(1));
}

TEST_F(PouringTest, TheFirstEnabledEffectOfAKindMovesToTheBurst) {
    Define("effect", R"({ "components": [{ "type": "PourEffect", "resource": "resources/Wood",
        "particleSystem": "Emitter", "yOffset": 1 }],
      "children": [{ "name": "Emitter", "extends": "templates/effects/chips", "position": [2, 0, 0] }] })");
    Add(R"({ "name": "First", "extends": "effect" }, { "name": "Second", "extends": "effect" })");
    // The particles in the air: the scene has nothing else to draw.
    const auto flying = [] { return engine::DrawScenes({.position = {0, 0, -50}}).solids.size(); };
    // The height is the 3 passed here plus the yOffset of 1, and the emitter keeps its own 2 along
    // x, hence (2, 4, 5). Of the 25 particles asked for, 10 appear.
    PourEffect::Play(Kind("Wood"), {0, 0, 5}, 3, 25);
    // No effect handles Stone, so this call neither moves an emitter nor adds particles.
    PourEffect::Play(Kind("Stone"), {9, 9, 9}, 3, 25);
    EXPECT_EQ(Find("First/Emitter").Position(), engine::Vec3(2, 4, 5));
    EXPECT_EQ(flying(), 10u);
    // With First off, the next burst goes to Second, and the 10 particles of First are no longer
    // drawn, so the count is 3 and not 13.
    Find("First").SetActive(false);
    PourEffect::Play(Kind("Wood"), {0, 0, 7}, 0, 3);
    EXPECT_EQ(Find("Second/Emitter").Position(), engine::Vec3(2, 1, 7));
    EXPECT_EQ(flying(), 3u);
}

}  // namespace
}  // namespace gathering
