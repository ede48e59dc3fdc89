/*
 * Plays scripted situations on the islands and checks what becomes of towers, raids, servants,
 * saved games and the figure's movement. A scenario may pick an island and tune data, then
 * launches, sets the scene by building, giving goods or placing the figure, runs frames and reads
 * the world back. Tuning comes before Launch throughout. The fixture's helpers look variables and
 * objects up at the moment of asking, so they go on working after a restart in mid-story. Movement
 * scenarios steer through autoplay::Hands frame by frame and judge by the figure's position.
 */
#include "agents/behaviours/SoldierBehaviour.h"
#include "agents/servants/ServantBehaviour.h"
#include "agents/waves/EnemyWave.h"
#include "agents/waves/EnemyWaveTimer.h"
#include "autoplay/Crowding.h"
#include "autoplay/Hands.h"
#include "autoplay/Run.h"
#include "autoplay/Survey.h"
#include "buildings/sites/Building.h"
#include "buildings/usable/Storage.h"
#include "buildings/usable/UpgradeBuilding.h"
#include "engine/core/Clock.h"
#include "engine/physics/Physics.h"
#include "engine/reactive/Application.h"
#include "framework/blackboards/Accessors.h"
#include "framework/blackboards/Persistents.h"
#include "gathering/characters/MainPlayerCharacter.h"
#include "gathering/characters/Player.h"
#include "gathering/resources/Health.h"
#include "staging/Staging.h"
#include "support/GameTest.h"

/// Stories on the shipped islands.
namespace {

using namespace staging;
using agents::ServantBehaviour;
using autoplay::Stock;
using autoplay::WaveIsOn;
using engine::Vec3;
using gathering::MainPlayerCharacter;

struct IslandTest : GameTest {
    static bool Flag(const char* name) {
        return framework::Persistents::Instance().GetVariableValue<bool>(name);
    }
    // The timer is found through its variable at each call, so ask again after a restart instead
    // of keeping the reference. The pointer is dereferenced at once: the variable must already be
    // set.
    static const agents::EnemyWaveTimer& Countdown() {
        return *framework::TempVars::Instance().GetVariableValue<agents::EnemyWaveTimer*>(
            "CurrentEnemyWaveTimer");
    }
    static int Stored(const char* mill) { return Get<buildings::StoredResource>(mill).CurrentAmount(); }

    /// Living raiders whose middle is inside something solid.
    static int RaidersInWalls() {
        return static_cast<int>(std::ranges::count_if(
            engine::Scenes::FindAll<agents::SoldierBehaviour>(), [](const agents::SoldierBehaviour* raider) {
                // One metre up from the raider's position, with a sphere of only 5 cm: a raider
                // whose side brushes a wall does not count, one whose middle is in it does. The
                // health check leaves out the fallen.
                const engine::Vec3 middle = raider->Object().Position() + engine::Vec3(0, 1, 0);
                return raider->Object().RequireComponent<gathering::Health>().CurrentAmount() > 0 &&
                       !engine::Physics::OverlapSphere(middle, 0.05f, {1u << engine::kObstacleLayer}).empty();
            }));
    }

    /// Whether the figure, dragged from `start` towards `heading` (degrees clockwise from north), is where
    /// `past` holds within `seconds`.
    bool GetsPast(Vec3 start, float heading, const std::function<bool(Vec3)>& past, float seconds) {
        // The frames between placing and dragging keep the start of the drag apart from the jump
        // to the new place.
        PlaceFigure(start);
        Step(3);
        return GetsOnPast(heading, past, seconds);
    }
    /// The same from where the figure stands.
    bool GetsOnPast(float heading, const std::function<bool(Vec3)>& past, float seconds) {
        // Sine goes to x and cosine to z, so 0 is +z (north), 90 is +x (east), and -45 is up and
        // to the left.
        const float turn = glm::radians(heading);
        autoplay::Hands hands;
        bool through = false;
        // The condition is tested after each frame and the first success ends the drag, so passing
        // through the target area is enough; the figure need not stay there. A condition that
        // never holds makes the drag last the whole time.
        for (int frame = 0; frame < seconds / kFrame && !through; ++frame) {
            hands.Steer({std::sin(turn), 0, std::cos(turn)});
            Step();
            through = past(autoplay::Figure().Position());
        }
        // The drag is released and one more frame run, so that the next case does not start with
        // this one's push.
        hands.LetGo();
        Step();
        return through;
    }

    /// Dragged toward a pier from either side of its foot, the middle of where its rails begin, the figure
    /// gets onto it.
    void ExpectOntoThePierFromBesideItsFoot(Vec3 foot) {
        // On the pier means within 1.1 m of its middle line and more than 0.9 m beyond the foot,
        // so standing at the foot or outside a rail does not pass.
        const auto onPier = [&](Vec3 at) { return std::abs(at.x - foot.x) < 1.1f && at.z > foot.z + 0.9f; };
        struct Case {
            float right;  ///< Metres right of the pier's middle line, and back from its foot.
            float back;
            float heading;
        };
        for (const auto& [right, back, heading] :
             {Case{-2.3f, 0.9f, 45}, Case{-2.8f, 1, 45}, Case{-1.7f, 0.9f, 30}, Case{-2, 2, 30},
              Case{-2.6f, 1.8f, 45}, Case{-1.5f, 1.6f, 20}, Case{-3, 0.9f, 60}, Case{2.3f, 0.9f, -45},
              Case{2.8f, 1, -45}, Case{3, 0.9f, -60}, Case{1.5f, 1.6f, -20}}) {
            EXPECT_TRUE(GetsPast(foot + Vec3(right, 0, -back), heading, onPier, 2.5f))
                << right << ", " << back << ", " << heading << "° ends at " << autoplay::Figure().Position().x
                << ", " << autoplay::Figure().Position().z;
        }
    }

    /// From now on, at the end of every frame.
    void WatchCrowding() {
        // Sampling starts with this call, so call it once the situation to be measured has been
        // reached; what went before stays out of the figures. The callback holds on to the fixture
        // and adds to its `crowding`.
        engine::Runtime::Current().Attach(engine::Phase::LateUpdate,
                                          [this] { crowding.Sample(engine::Clock::DeltaTime()); });
    }

    // The orderly way out: Quit runs before the restart. A story about a game that is killed calls
    // Restart without it.
    void QuitAndResume() {
        engine::Application::Quit();
        Restart();
        Launch();
    }

    autoplay::Crowding crowding;
};

TEST_F(IslandTest, ATowerShootsOnlyOnceBuiltAndBeatsAWaveAlone) {
    BeginOnIsland(2, false);
    Launch();
    Build("Lumbermill");
    PlaceFigure({5, 0, 7});
    // Health enough to outlast fifteen seconds beside a soldier.
    MainPlayerCharacter::Instance().SetCurrentHealth(1000);
    Populate("templates/enemies/soldier", 1, {8, 0, -6}, 0);
    RunFor(15);
    // The two checks belong together: the player's loss shows that the soldier did come and fight,
    // and the soldier's untouched 30 shows that the unbuilt tower did not shoot meanwhile.
    EXPECT_EQ(Get<gathering::Health>("Soldier").CurrentAmount(), 30);
    EXPECT_LT(MainPlayerCharacter::Instance().CurrentHealth(), 1000);

    Build("Tower1");
    ASSERT_TRUE(RunUntil(WaveIsOn, 60));
    EXPECT_TRUE(RunUntil([] { return Flag("PassedFirstEnemyWave"); }, 60));
    EXPECT_FALSE(WaveIsOn());

    QuitAndResume();
    // As long as the first wave was given to appear, so a wave that was wrongly scheduled again
    // has time to show itself.
    RunFor(60);
    EXPECT_TRUE(Countdown().IsDummyTimer() && !WaveIsOn()) << "a beaten wave came again";
}

TEST_F(IslandTest, AnUpgradedTowerShootsAtItsLevelsPaceWithOneArcher) {
    BeginOnIsland(2);
    Tune("BaseBuildingStats", "Tower_FireIntervalDec", engine::Json::Array{1, 4});
    // The soldier has to survive the whole ten seconds, or its remaining health could not tell how
    // often it was hit.
    Tune("GameConfigs", "Soldiers_MeleeHealth", 1000);
    Launch();
    Build("Tower1");
    for (const char* kind : {"Wood", "Stone"}) Give(kind, 500);
    PlaceFigure({5, 0, 7});
    Get<buildings::UpgradeBuilding>("Tower1").Consume(gathering::Player::Instance(), nullptr);
    Populate("templates/enemies/soldier", 1, {6, 0, 7}, 0);
    RunFor(10);
    // An exact count: 1000 less two times 15 leaves 970. One hit too few (985) fails just as one
    // too many (955) does.
    EXPECT_EQ(Get<gathering::Health>("Soldier").CurrentAmount(), 1000 - 2 * 15);
}

TEST_F(IslandTest, AChainOfWavesFindsItsWayRoundTheWallsAndSurvivesARestart) {
    BeginOnIsland(3, false);
    Tune("Persistents", "RepelledScouts", true);
    Launch();
    Build("Tower3");
    PlaceFigure({1, 0, -5.5f});
    int inWalls = 0;
    // Waits for a flag while keeping the player alive: the condition has side effects, restoring
    // health to 100 and adding up raiders in walls whenever it is tested. Two raiders inside walls
    // at one test add 2 to the sum. It holds no game object, so it serves after the restart too.
    const auto wins = [&](const char* flag) {
        return RunUntil(
            [&] {
                MainPlayerCharacter::Instance().SetCurrentHealth(100);
                inWalls += RaidersInWalls();
                return Flag(flag);
            },
            330);
    };
    GiveTool("Blood");
    EXPECT_TRUE(wins("ClearedArea"));
    EXPECT_TRUE(wins("SecuredArea"));
    QuitAndResume();
    EXPECT_TRUE(wins("BrokeSiege"));
    EXPECT_EQ(inWalls, 0) << "frames of a raider inside a wall, a building or a tree";
}

TEST_F(IslandTest, AHuntYieldsMeatAndTheNestRefills) {
    BeginOnIsland(3);
    Launch();
    GiveTool("Meat");
    // Counts by object name among everything that has health, so the player and other creatures
    // are left out.
    const auto deer = [] {
        return std::ranges::count(engine::Scenes::FindAll<gathering::Health>(), "Deer",
                                  [](auto* health) { return health->Object().Name(); });
    };
    PlaceFigure({-14.5f, 0, 8.5f});
    ASSERT_TRUE(RunUntil([] { return Stock("Meat") >= 3; }, 60));
    PlaceFigure({0, 0, 4});
    // Seeing fewer than three first is what gives the next check its meaning: with no deer
    // missing, a count of three would hold at once without any refill.
    ASSERT_TRUE(RunUntil([&] { return deer() < 3; }, 3));
    EXPECT_TRUE(RunUntil([&] { return deer() == 3; }, 120));
}

TEST_F(IslandTest, WolvesKillAnUnarmedPlayerWhoStartsAgainWithoutGoods) {
    BeginOnIsland(3);
    Launch();
    Build("Bridge2");
    Give("Wood", 50);
    gathering::Player::Instance().Spend(gathering::ResourceKey("Food"), 100);
    PlaceFigure({-9, 0, 41});
    ASSERT_TRUE(RunUntil([] { return !autoplay::IsPlaying(); }, 90));
    AwaitPlay();

    EXPECT_EQ(Stock("Wood"), 0);
    EXPECT_EQ(MainPlayerCharacter::Instance().CurrentHealth(), 100);
    // Checked before autoplay takes over below, since that moves the figure away from the arrival
    // place.
    EXPECT_LT(glm::distance(autoplay::Figure().Position(), Find("ArrivalPosition").Position()), 0.1f);
    EXPECT_TRUE(Get<buildings::Building>("Bridge2").Built());
    EXPECT_FALSE(framework::TempVars::Instance().GetVariableValue<bool>("PlayerDied"));
    // Twelve seconds of play, enough to show that the game can be carried on after a death and a
    // tool be had again.
    autoplay::Play({.minutes = 0.2});
    EXPECT_TRUE(autoplay::OwnedTool("Wood"));
}

TEST_F(IslandTest, ServantsWaitAtAFullStorageAndGoOnWhenThereIsRoom) {
    BeginOnIsland(2);
    Launch();
    Build("Lumbermill");
    Populate("templates/servants/woodcutter", 6, {-7, 0, -1}, 1);
    // The storage must be full before the watch on crowding starts, so that only the waiting is
    // measured and not the work before it.
    ASSERT_TRUE(RunUntil([] { return Stored("Lumbermill") == 60; }, 200));
    // They queue at the storage, each in a place of its own.
    WatchCrowding();
    RunFor(40);
    EXPECT_EQ(Find("Woodcutter/Back").ChildCount(), 1u + 6) << "the second stack, and a full load";
    EXPECT_LT(crowding.Share(), 0.001) << crowding.CloseFrames() << " of " << crowding.PairFrames();
    EXPECT_LE(crowding.LongestHuddle(), 1);
    EmptyStorages();
    // More than 12 is more than two full loads of 6, so the storage has to be served by several
    // deliveries and not just by the first in the queue.
    EXPECT_TRUE(RunUntil([] { return Stored("Lumbermill") > 12; }, 40));
}

TEST_F(IslandTest, ARestartFindsEverythingAsItWas) {
    BeginOnIsland(3, false);
    Tune("GameConfigs", "Player_AutoRegenerate", false);
    Launch();
    Build("Tower1");
    auto& stock = gathering::Player::Instance();
    for (const char* kind : {"Wood", "Stone", "Coin"}) Give(kind, 500);
    Get<buildings::UpgradeBuilding>("Lumbermill").Consume(stock, nullptr);
    const gathering::Resource swing(gathering::ResourceKey("Construction"), 25);
    Get<buildings::Building>("WoodenDoor1").Consume(stock, &swing);
    RunFor(25);
    // Set after the long run and only one frame before the quit, so that the amount expected later
    // is not changed by work in between.
    Get<buildings::StoredResource>("Lumbermill").SetAmount(80);
    Populate("templates/servants/stonecutter", 3, {15, 0, -9}, 2);
    PlaceFigure({-3, 0, 16});
    MainPlayerCharacter::Instance().SetCurrentHealth(37);
    Step();
    // Taken at the last moment before the quit, after all spending and waiting, because the
    // countdown runs on with each frame.
    const int wood = Stock("Wood");
    const float remaining = Countdown().remaining.Get();
    engine::Application::Quit();

    // A quit while loading must not save the empty scene over it.
    Restart();
    engine::Scenes::LoadFirst("Game");
    Step(15);
    // This supplies the quit in the middle of loading, then a proper start. The values compared
    // below date from before the first quit, so they have to come through both.
    QuitAndResume();

    EXPECT_EQ(Stock("Wood"), wood);
    EXPECT_EQ(
        Get<buildings::Building>("WoodenDoor1").GetRemainingRequirement(gathering::Resource::Create("Wood")),
        25);
    EXPECT_EQ(Get<buildings::UpgradeBuilding>("Lumbermill").CurrentLevel(), 1);
    EXPECT_EQ(Stored("Lumbermill"), 80);
    EXPECT_EQ(ServantBehaviour::CountOfResource(gathering::Resource::Create("Stone")), 3);
    EXPECT_LT(glm::distance(autoplay::Figure().Position(), Vec3(-3, 0, 16)), 0.1f);
    EXPECT_EQ(MainPlayerCharacter::Instance().CurrentHealth(), 37);
    EXPECT_FALSE(Find("Tower2").IsActive());
    // After loading, the countdown may at first be the dummy; its remaining time is compared only
    // once the real one is in place.
    ASSERT_TRUE(RunUntil([] { return !Countdown().IsDummyTimer(); }));
    EXPECT_NEAR(Countdown().remaining.Get(), remaining, 0.1f);
}

TEST_F(IslandTest, AKillWhileSailingLeavesThePlayerWhollyOnTheNextIsland) {
    BeginOnIsland(2);
    Launch();
    BuildEverything();
    Give("Stone", 33);
    PlaceFigure(Find("Gangway").Position());
    // Play stops when the figure boards, and the restart follows without a Quit: what is checked
    // below must have been saved by then.
    ASSERT_TRUE(RunUntil([] { return !autoplay::IsPlaying(); }, 1));
    Restart();
    Launch();
    EXPECT_EQ(autoplay::Island(), 3);
    EXPECT_EQ(Stock("Stone"), 33);
    EXPECT_TRUE(Flag("CompletedSmallIslands"));
    EXPECT_LT(glm::distance(autoplay::Figure().Position(), Find("ArrivalPosition").Position()), 0.1f);
}

TEST_F(IslandTest, TheFigureCannotLeaveTheShoreOrCrossAnUnbuiltBridge) {
    BeginOnIsland(2);
    Launch();
    // In every stage: a site that is not on offer yet must not leave a gap.
    for (const char* stage : {"", "Lumbermill"}) {
        if (*stage) Build(stage);
        PlaceFigure({4, 0, 9});
        autoplay::Hands hands;
        for (int frame = 0; frame < 240; ++frame) {
            hands.Steer(engine::kForward);
            Step();
        }
        hands.LetGo();
        Step();
        // The lower bound shows that the figure did walk from z = 9 to the water, the upper that
        // it got no further, and the height that it did not sink.
        EXPECT_GT(autoplay::Figure().Position().z, 10.5f);
        EXPECT_LT(autoplay::Figure().Position().z, 13.5f);
        EXPECT_GT(autoplay::Figure().Position().y, -0.05f);
    }
}

TEST_F(IslandTest, TheFigureSlidesAlongWhatItIsPushedAgainstAndStepsRoundWhatIsNarrowButNeverThrough) {
    BeginOnIsland(2);
    Launch();
    Build("Tower1");
    Build("Bridge1");
    struct Case {
        const char* against;
        Vec3 start;
        float heading;  ///< Degrees clockwise from north.
        float slowest;  ///< Metres a second, most of the push: along what it slides on, or on past it.
    };
    // The fences meet at a bend; the lamp stands where the bridge begins. Pushed straight at the end of the
    // bridge's rail or of a fence, the figure steps round it.
    for (const auto& [against, start, heading, slowest] :
         {Case{"the fences", {2.8f, 0, -10.6f}, 30, 2.8f}, Case{"the fences", {6.4f, 0, -10.4f}, -40, 2},
          Case{"the tower", {4.4f, 0, 1.5f}, 20, 1.6f}, Case{"the tower", {2.5f, 0, 4.6f}, 110, 1.6f},
          Case{"the lamp", {3, 0, 11.15f}, -90, 2}, Case{"the rail's end", {2.6f, 0, 10.8f}, 0, 3},
          Case{"a fence's end", {2.7f, 0, -11.5f}, 0, 3}, Case{"a fence's end", {6.5f, 0, -7.5f}, 180, 3},
          Case{"the tower's middle", {5, 0, 0.5f}, 0, -1}}) {
        // Runs 45 frames of steady pushing per case. Speed is taken from frame 15 on, leaving out
        // the start, and as the straight distance between two places, so movement sideways along a
        // wall counts as well.
        PlaceFigure(start);
        Step(3);
        const float turn = glm::radians(heading);
        autoplay::Hands hands;
        Vec3 mark;
        std::optional<int> inside;
        for (int frame = 0; frame < 45; ++frame) {
            hands.Steer({std::sin(turn), 0, std::cos(turn)});
            Step();
            const Vec3 at = autoplay::Figure().Position();
            // A little thinner than the figure, which may sink into what it presses against by a hair.
            const auto met = engine::Physics::OverlapCapsule(
                at + Vec3(0, 0.5f, 0), at + Vec3(0, 1.3f, 0), 0.3f,
                {(1u << engine::kObstacleLayer) | (1u << engine::kShoreLayer)});
            // Only the first frame of an overlap is kept, so that a failure tells when the figure
            // went in.
            if (!met.empty() && !inside) inside = frame;
            if (frame == 15) mark = at;
        }
        // From the mark after frame 15 to the end of frame 44 are 29 frames; change this number
        // along with the loop's length or the mark.
        const float speed =
            glm::distance(engine::Flat(mark), engine::Flat(autoplay::Figure().Position())) / (29 * kFrame);
        hands.LetGo();
        Step();
        EXPECT_GT(speed, slowest) << against << " " << heading;
        EXPECT_EQ(inside, std::nullopt) << against << " " << heading;
        // A negative `slowest` marks the case where the figure should be stopped: any speed
        // exceeds -1, so the place decides instead. Started at z = 0.5 and pushed north, it must
        // stay short of 2.2.
        if (slowest < 0) {
            EXPECT_LT(autoplay::Figure().Position().z, 2.2f) << "what is wide stops the figure";
        }
    }
}

TEST_F(IslandTest, TheFigureIsNotHeldBesideTheHeadsOfTheBridgeAndPierWhereTheDragPointsOn) {
    BeginOnIsland(2);
    Launch();
    Build("Tower1");
    Build("Bridge1");
    struct Case {
        const char* where;
        Vec3 start;
        float heading;
        // A plain function pointer, so the conditions below cannot capture anything.
        bool (*past)(Vec3);
    };
    // The bridge runs along x = 4 from z = 12 to 21, 3 m wide; the pier's rails begin at z = 34.6, 2.7 m
    // apart.
    const auto onBridge = [](Vec3 at) { return at.x > 2.6f && at.x < 5.4f && at.z < 20.5f && at.z > 12.5f; };
    const auto pastLamp = [](Vec3 at) { return at.x > 2.5f; };
    // The rails stand 1.35 m either side of x = 4, at 2.65 and 5.35, so 2.8 to 5.2 lies between
    // them, and z = 35 is 0.4 m past where they begin.
    const auto onPier = [](Vec3 at) { return at.x > 2.8f && at.x < 5.2f && at.z > 35; };
    for (const auto& [where, start, heading, past] :
         {Case{"on the sand right of the bridge's north head", {6.3f, 0, 21.75f}, 225, onBridge},
          Case{"on the sand right of the bridge's north head", {5.9f, 0, 22.2f}, 200, onBridge},
          Case{"on the sand right of the bridge's north head", {7, 0, 21.75f}, 245, onBridge},
          Case{"at the water's edge right of the bridge's north head", {6.2f, 0, 22.2f}, -1, onBridge},
          Case{"on the islet, down beside the bridge's left rail", {2.6f, 0, 23}, 180, onBridge},
          Case{"on the shore, up-right to the bridge's south foot", {0, 0, 10.8f}, 45, onBridge},
          Case{"at the lamp by the bridge's south foot", {0.1f, 0, 11.1f}, 70, pastLamp},
          Case{"at the lamp by the bridge's south foot", {0.1f, 0, 10.4f}, 90, pastLamp},
          Case{"at the lamp by the pier", {1, 0, 33.7f}, 45, onPier},
          Case{"at the lamp by the pier", {1.7f, 0, 32.6f}, 45, onPier},
          Case{"at the lamp by the pier", {0.3f, 0, 32.6f}, 45, onPier},
          Case{"up beside the pier's left rail", {2.8f, 0, 32.5f}, 0, onPier},
          Case{"up beside the pier's right rail", {5.2f, 0, 32.5f}, 0, onPier}}) {
        // A heading below 0: the figure first walks down beside the rail to the water's edge, then down-left.
        const bool got = heading >= 0 ? GetsPast(start, heading, past, 2.5f)
                                      : (GetsPast(
                                             start, 180, [](Vec3) { return false; }, 1),
                                         GetsOnPast(225, past, 2.5f));
        // For a negative heading the first drag's condition never holds, so it lasts its full
        // second and its result is dropped. The second goes on from where the figure then stands;
        // GetsPast would put it back at the start.
        EXPECT_TRUE(got) << where << ", " << start.x << ", " << start.z << ", " << heading << "°";
    }
}

TEST_F(IslandTest, TheFigureIsNotHeldBesideTheFootOfThePierWhereTheDragPointsOn) {
    // The pier's rails begin at z = 11.6, either side of x = 2; a lamp stands left of its foot, a signpost
    // right.
    Launch();
    ExpectOntoThePierFromBesideItsFoot({2, 0, 11.6f});
}

TEST_F(IslandTest, OnTheSecondIslandTheFigureIsNotHeldBesideTheFootOfThePierWhereTheDragPointsOn) {
    BeginOnIsland(2);
    Launch();
    // The same pier that the bridge scenario approaches, here from eleven starts and with a
    // stricter goal: z beyond 35.5 instead of 35.
    ExpectOntoThePierFromBesideItsFoot({4, 0, 34.6f});
}

TEST_F(IslandTest, OnTheLastIslandTheFigureIsNotHeldBesideTheFootOfThePierWhereTheDragPointsOn) {
    BeginOnIsland(3);
    Launch();
    // A lamp stands left of the pier's foot, a stack of timber right.
    ExpectOntoThePierFromBesideItsFoot({0, 0, 53.6f});
}

TEST_F(IslandTest, TheFigureStepsRoundAPostAgainstTheShoreOnTheSideThatIsOpen) {
    BeginOnIsland(2);
    Launch();
    // On the beach where the figure lands, a lamp 0.6 m from the shore wall, which the figure cannot pass.
    Add(R"({ "extends": "templates/scenery/lantern", "position": [1.5, 0, -15.9] })");
    Step(3);
    // Pushed at the lamp a hair nearer the water, from either side.
    EXPECT_TRUE(GetsPast(
        {0.5f, 0, -16}, 90, [](Vec3 at) { return at.x > 2.5f; }, 1.5f))
        << "eastwards";
    EXPECT_TRUE(GetsPast(
        {2.5f, 0, -16}, 270, [](Vec3 at) { return at.x < 0.5f; }, 1.5f))
        << "westwards";
}

TEST_F(IslandTest, TheFigureStepsRoundABushItIsDraggedStraightAt) {
    Launch();
    const Vec3 bush{8, 0, 1.8f};
    for (const float heading : {0.0f, 20.0f, 45.0f, 90.0f}) {
        const float turn = glm::radians(heading);
        const Vec3 way{std::sin(turn), 0, std::cos(turn)};
        // Touching the bush, whose middle lies straight ahead.
        const auto beyond = [&](Vec3 at) { return glm::dot(at - bush, way) > 1.2f; };
        // Progress is measured along the drag alone, so stepping aside does not count. At 90° the
        // figure starts at x = 6.94 and must get beyond 9.2, about 2.3 m in 1.5 s with the bush in
        // between.
        EXPECT_TRUE(GetsPast(bush - 1.06f * way, heading, beyond, 1.5f)) << heading << "°";
    }
}

}  // namespace
