/*
 * Plays a prepared islet inside the whole game and checks it from outside, through taps, steering
 * and direct calls. The fixture puts the islet in place of the first level and waits for play to
 * begin, so each test body starts in a running scene. Where an effect needs frames, the test steps
 * the clock before it reads components, scene objects or the Notes blackboard.
 */
#include "autoplay/Hands.h"
#include "autoplay/Survey.h"
#include "engine/graph/Blackboard.h"
#include "engine/physics/Sensor.h"
#include "engine/render/Screen.h"
#include "engine/services/Larkspan.h"
#include "engine/ui/Label.h"
#include "gathering/characters/FigureAnimation.h"
#include "gathering/influence/NullInfluencer.h"
#include "gathering/resources/PourResources.h"
#include "gathering/resources/PouredResource.h"
#include "gathering/resources/ResourceBehaviours.h"
#include "support/Files.h"
#include "support/Fingers.h"

namespace {

using namespace engine;
using namespace gathering;
using namespace testing;

/// The shipped game, with the islet of Workshop.json for its first island.
class WorkshopTest : public GameTest {
protected:
    WorkshopTest() {
        // Both definitions must precede LoadFirst, since the second makes the first level extend
        // workshop/scene. The base constructor has already booted the runtime and set the asset
        // folder.
        Define("workshop", ReadFile(canonical(settings.assetFolder) / "../tests/scenarios/Workshop.json"));
        Define("scenes/Level1", R"({ "extends": "workshop/scene" })");
        Scenes::LoadFirst("Game");
        // Polls for at most 300 frames; a miss is recorded as a failure, but the test body still
        // runs.
        EXPECT_TRUE(RunUntil(autoplay::IsPlaying, 5));
        RunFor(1);
    }

    template <class T>
    static T Note(std::string_view name) {
        // A note that was never written reads as T's default, such as 0 or false, so a check
        // proves a write only if it expects something else.
        const Variable* variable = GlobalBlackboard::Named("Notes")->Find(name);
        return variable ? variable->As<T>() : T{};
    }

    static BaseResourceBehaviour& Store(std::string_view path) { return Get<BaseResourceBehaviour>(path); }

    void TapTheWorld() { TapAt(*this, Screen::Size() * Vec2(0.8f, 0.6f)); }

    void WatchAdvertOf(std::string_view button) {
        TapButton(*this, button);
        RunFor(Larkspan::kAdvertSeconds + 0.3f);
    }
};

TEST_F(WorkshopTest, ATapSwingsOnceAtEveryBushInReach) {
    const auto left = [] {
        return std::array{Store("LeftBush").CurrentAmount(), Store("RightBush").CurrentAmount(),
                          Store("FarBush").CurrentAmount()};
    };
    autoplay::Figure().SetPosition({0, 0.02f, 8});
    RunFor(1);
    // The full count is checked after the move, so the later drop from 4 to 3 can only come from
    // the tap or the time after it.
    EXPECT_THAT(left(), ElementsAre(4, 4, 4));
    TapTheWorld();
    RunFor(3);
    EXPECT_THAT(left(), ElementsAre(3, 3, 4));
}

TEST_F(WorkshopTest, StoresAreWatchedLimitedAndPoured) {
    Store("First").Reduce(2);
    Step();
    EXPECT_TRUE(Find("Stores/Empty").IsActive());
    Store("First").Increase(1);
    Step();
    EXPECT_FALSE(Find("Stores/Empty").IsActive());
    // Scenes::Find gives a null pointer for a missing object, whereas the fixture's Find throws,
    // so absence has to be tested this way.
    EXPECT_TRUE(Scenes::Find("Dam"));
    Store("Second").Reduce(2);
    Step(2);
    EXPECT_FALSE(Scenes::Find("Dam"));

    // Both stores are offered 5: Heap takes them all, while Basket stops at 3.
    for (const char* name : {"Heap", "Basket"}) Store(name).Increase(5);
    EXPECT_EQ(Store("Heap").CurrentAmount(), 5);
    EXPECT_EQ(Store("Basket").CurrentAmount(), 3);

    // Pouring 8 yields pieces of 4, 2 and 2, which add up to the whole. The amounts are read
    // before another frame runs.
    std::vector<int> shares;
    for (PouredResource* piece :
         Get<PourResources>("Spout").Do(NullInfluencer::Instance(), Store("Heap").Key(), 8))
        shares.push_back(piece->Resource().CurrentAmount());
    EXPECT_THAT(shares, ElementsAre(4, 2, 2));
    RunFor(1);
}

TEST_F(WorkshopTest, BodiesRestOnAModelAndPassWhatTheyIgnore) {
    // After 30 frames the height bounds catch a body that fell through the model as well as one
    // thrown upwards.
    RunFor(0.5f);
    EXPECT_GT(Find("Resting").Position().y, 0.9f);
    EXPECT_LT(Find("Resting").Position().y, 2);
    EXPECT_NEAR(Find("Passing").Position().y, 0.5f, 0.1f);
    EXPECT_TRUE(Get<RaySensor>("Yard/Eye").Detects(Find("Yard/Crate")));
}

TEST_F(WorkshopTest, ATriggerAnswersOnlyItsOwnMoment) {
    const auto& trigger = Get<AnimationTrigger>("Steps");
    // The foreign event goes first: once the footprint is active, the check that it was ignored
    // could no longer hold.
    trigger.OnTriggered(*LoadAsset<AnimationEvent>("workshop/otherMoment"));
    EXPECT_FALSE(Find("Footprint").IsActive());
    trigger.OnTriggered(*LoadAsset<AnimationEvent>("workshop/footfall"));
    EXPECT_TRUE(Find("Footprint").IsActive());
}

TEST_F(WorkshopTest, WidgetsShowTheirValuesAndButtonsGrantTheirRewards) {
    EXPECT_EQ(Get<Label>("IslandText").Text(), "Level 1");
    EXPECT_EQ(Get<Label>("CountText").Text(), "1");
    EXPECT_EQ(Get<Label>("Board/Price/Text").Text(), "5");
    TapButton(*this, "OpenZoning");
    TapButton(*this, "Zoning/1");
    EXPECT_TRUE(Find("Snowman").IsActive());

    for (const char* button : {"GiftButton", "AddButton", "DoubleButton", "EventButton"})
        WatchAdvertOf(button);
    // These totals are what all four adverts leave behind together, so they are read after the
    // loop.
    EXPECT_EQ(autoplay::Stock("Coin"), 25);
    EXPECT_EQ(Note<int>("Count"), 5);
    EXPECT_EQ(Note<float>("Factor"), 6);
    EXPECT_TRUE(Find("Thanks").IsActive());
}

TEST_F(WorkshopTest, TheErrandGraphRunsToItsEnd) {
    TapTheWorld();
    RunFor(1);
    EXPECT_GT(Get<RectTransform>("Track/Marker").AnchoredPosition().x, 0);
    EXPECT_TRUE(Note<bool>("CompletedConstruction")) << "the feedbacks are on the blackboard";
    autoplay::Hands hands;
    // The steering is held through three frames and released only after Way has been read.
    hands.Steer(kForward);
    Step(3);
    EXPECT_EQ(Note<Vec3>("Way"), kForward);
    hands.LetGo();

    WatchAdvertOf("ChestButton");
    // Only the start of the trace is compared; whatever follows the influencer's name is left
    // open.
    EXPECT_THAT(Note<std::string>("Trace"), StartsWith("chest:influence:MultipleResourceInfluencer:"));
    EXPECT_TRUE(Scenes::Find("Spark"));
    RunFor(1);
    EXPECT_FALSE(Scenes::Find("Spark"));
}

}  // namespace
