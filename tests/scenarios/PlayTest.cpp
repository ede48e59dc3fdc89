
/*
 * Plays the game with the autoplay bot, or with a scripted thumb, and checks what comes out: wood
 * paid, state hashes, notices, the island reached and the times measured. The tests of prices,
 * seeds and server faults change `settings` first, then call `Restart` and `Launch`, so that the
 * new game starts under them. Where a test plays several games, each gets its own data folder. The
 * last two tests step the game themselves and hand each frame to an `IslandWatch`, whose figures
 * they then read.
 */
#include "agents/behaviours/SoldierBehaviour.h"
#include "agents/waves/EnemyWave.h"
#include "autoplay/Run.h"
#include "autoplay/Survey.h"
#include "buildings/sites/Building.h"
#include "engine/core/Faults.h"
#include "engine/graph/Blackboard.h"
#include "engine/input/Touch.h"
#include "engine/storage/Preferences.h"
#include "gathering/characters/Character.h"
#include "gathering/resources/CollectableInteractableResource.h"
#include "gathering/resources/Health.h"
#include "staging/Staging.h"
#include "support/Files.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

/// The bot on the shipped game.
namespace {

using autoplay::Stock;
using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

struct PlayTest : GameTest {
    /// Plays until the site stands and nothing is in the air, and tells how much wood was paid on the way.
    int WoodPaidFor(const char* site) {
        // The result is what was gained less what is left, so it holds only for a figure that
        // starts without wood: 20 gained and 5 left means 15 paid.
        int gained = 0;
        // Declared after `gained`, so the subscription ends before the counter that its handler
        // writes to.
        engine::Subscription counting;
        autoplay::Figure().RequireComponent<gathering::Character>().ObserveGainedResource().Subscribe(
            counting.Begin(), [&](const engine::Handle<gathering::IResource>& packet) {
                if (packet->Key().ToString() == "Wood") gained += packet->CurrentAmount();
            });
        const auto& building = Get<buildings::Building>(site);
        autoplay::Play({.minutes = 2, .until = [&] { return building.Built(); }});
        EXPECT_TRUE(building.Built());
        return gained - Stock("Wood");
    }
};

TEST_F(PlayTest, GoodsAreConservedInEachConstructionModeAndSlide) {
    for (const bool pouring : {false, true}) {
        // A folder for each mode, so the camp fire built in the first pass is not already standing
        // in the second.
        settings.dataFolder = dataFolder / (pouring ? "pouring" : "hammer");
        Restart();
        staging::Tune("GameConfigs", "ConstructWithResourcePouring", pouring);
        staging::Tune("GameConfigs", "ResourcePouring_SlideType",
                      engine::Json::Object{{"SlideType", pouring ? "SlideToCharacter" : "SlideToUI"}});
        staging::Launch();
        EXPECT_EQ(WoodPaidFor("CampFire1"), 15) << pouring;
    }
}

TEST_F(PlayTest, TheSameSeedPlaysTheSameGame) {
    const auto play = [this](const char* folder, std::uint64_t seed) {
        // Both runs of seed 5 start from folders of their own; sharing one would let the second
        // resume what the first had saved.
        settings.dataFolder = dataFolder / folder;
        settings.seed = seed;
        Restart();
        staging::Launch();
        return autoplay::Play({.seed = seed, .minutes = 3}).stateHash;
    };
    const std::uint64_t first = play("a", 5);
    EXPECT_EQ(play("b", 5), first);
    // Without this, a hash that never changed would pass the check above.
    EXPECT_NE(play("c", 6), first);
}

TEST_F(PlayTest, TheBotPaysTheServedPrice) {
    LoopbackServer server;
    server.Serve(ReadFile(std::filesystem::canonical(settings.assetFolder) / "../docs/remote-config.json"));
    settings.configUrl = server.Url();
    settings.waitForServer = true;
    Restart();
    staging::Launch();
    // The built-in price is 15, as the construction test shows, so 6 can only come from the served
    // document.
    EXPECT_EQ(WoodPaidFor("CampFire1"), 6);
}

TEST_F(PlayTest, AServedPriceThatCouldNeverBePaidLeavesTheBuiltInOne) {
    const auto assets = std::filesystem::canonical(settings.assetFolder);
    // Read from the shipped tuning, so the expectation follows when that price is changed.
    const int builtIn = engine::Json::Parse(ReadFile(assets / "tuning/BuildingRequirements.json"), "costs")
                            .At("Build_CampFire1_fire")
                            .At("Wood")
                            .AsInt();
    // The example changed in its one price, the first camp fire's.
    const std::string example = ReadFile(assets / "../docs/remote-config.json");
    // Text to find in the example, what replaces it, and the reason that the notice must give.
    const std::tuple<std::string, std::string, const char*> faults[] = {
        {R"("ResourceKey": "Wood")", R"("ResourceKey": "Gold")", "\"Gold\" is not a kind"},
        {R"("Amount": 6)", R"("Amount": 0)", "\"Wood\" is 0, not above 0"},
        {R"("Amount": 6)", R"("Amount": -5)", "\"Wood\" is -5, not above 0"},
    };
    LoopbackServer server;
    settings.configUrl = server.Url();
    settings.waitForServer = true;
    int run = 0;
    for (const auto& [written, changed, reason] : faults) {
        SCOPED_TRACE(reason);
        // A fresh copy each time, since `replace` changes the string in place and the faults would
        // otherwise add up.
        std::string served = example;
        const std::size_t at = served.find(written);
        ASSERT_NE(at, std::string::npos) << written;
        server.Serve(served.replace(at, written.size(), changed));
        settings.dataFolder = dataFolder / std::to_string(++run);
        Restart();
        staging::Launch();

        // `ElementsAre` with one matcher demands exactly one notice, so a second complaint about
        // the document fails too.
        EXPECT_THAT(
            engine::Faults::TakeNotices(),
            ElementsAre(AllOf(HasSubstr("\"Level1_BuildingRequirements\" is skipped"), HasSubstr(reason))));
        // The rest of the document applies.
        EXPECT_EQ(engine::GlobalBlackboard::Named("GameConfigs")->Find("Player_MovementSpeed")->As<float>(),
                  6.5f);
        EXPECT_EQ(WoodPaidFor("CampFire1"), builtIn);
    }
}

TEST_F(PlayTest, TheGameStartsWhateverTheServerAndTheStoredListAre) {
    LoopbackServer server;
    server.ServeRaw("");
    settings.configUrl = server.Url();
    // The list breaks off inside its first entry, so it is not valid JSON. It is flushed before
    // the restart that has to cope with it.
    engine::Preferences::SetString("Persistents", "[{\"name\": ");
    engine::Preferences::Flush();
    Restart();
    staging::Launch();
    // `Contains` leaves room for other notices, such as one about the server.
    EXPECT_THAT(engine::Faults::TakeNotices(), Contains(HasSubstr("could not all be read")));
    EXPECT_EQ(autoplay::Island(), 1);
}

TEST_F(PlayTest, DebtsAndFelledTreesAreNoDeadEnd) {
    staging::Launch();
    staging::Give("Food", -600);
    staging::Give("Wood", -30);
    for (auto* source : engine::Scenes::FindAll<gathering::CollectableInteractableResource>())
        source->SetAmount(0);
    autoplay::Play({.minutes = 8, .until = [] { return autoplay::Island() == 2; }});
    EXPECT_EQ(autoplay::Island(), 2);
}

}  // namespace

/// The figure stands for 10 s, walks for 1 s and stands for 4 s more: only the first stretch counts.
TEST_F(PlayTest, StandingStillIsTimedFromTheLastChange) {
    staging::Launch();
    std::map<int, autoplay::IslandFigures> islands;
    engine::Subscription watching;
    autoplay::IslandWatch watch(islands, watching.Begin());
    const auto play = [&](float seconds) {
        // Rounded, because a quotient just under a whole number would lose a frame when cut: 10 s
        // must give 600 frames, not 599.
        for (int frame = 0; frame < static_cast<int>(std::round(seconds / kFrame)); ++frame) {
            Step();
            watch.Sample(kFrame);
        }
    };
    play(10);
    engine::Touch::Press(0, {270, 300});
    for (int frame = 0; frame < 60; ++frame) {
        // The thumb drifts right by a pixel a frame, from 270 to 329, so the joystick is not yet
        // deflected on the first frame.
        engine::Touch::Move(0, {270 + static_cast<float>(frame), 300});
        Step();
        watch.Sample(kFrame);
    }
    engine::Touch::Release(0);
    play(4);

    // The figure sets off a few frames after the thumb.
    EXPECT_NEAR(islands[1].still.Longest(), 10.1, 0.15);
    // 600 frames standing, 60 walking and 240 standing make 900, or 15 s. Every one is sampled,
    // whether the figure moves or not.
    EXPECT_NEAR(islands[1].seconds, 15, 0.05);
    EXPECT_EQ(islands[1].firstChop, std::nullopt);
}

/// The figure stands and shoots the raiders that come at it: each hit is work done, and so is each raider
/// that lands.
TEST_F(PlayTest, StandingToShootIsNotStandingStill) {
    staging::BeginOnIsland(3);
    staging::Launch();
    staging::GiveTool("Blood");
    // Food falls by one a second, and the wait and the fight last at most 120 s each, so 500
    // outlasts both.
    staging::Hold("Food", 500);
    staging::PlaceFigure({1, 0, -5.5f});
    Get<agents::EnemyWave>("Assault").StartTimer();
    ASSERT_TRUE(RunUntil(autoplay::WaveIsOn, 120));
    // The watch starts only once the wave is on; the idle wait before it would count as standing
    // still.
    std::map<int, autoplay::IslandFigures> islands;
    engine::Subscription watching;
    autoplay::IslandWatch watch(islands, watching.Begin());
    // The raiders' life left, all told.
    const auto standing = [] {
        int life = 0;
        for (const auto* raider : engine::Scenes::FindAll<agents::SoldierBehaviour>())
            life += std::max(raider->Object().RequireComponent<gathering::Health>().CurrentAmount(), 0);
        return life;
    };
    double played = 0;
    std::optional<double> firstHit;
    // `all` keeps the life at the start, against which the first hit is noticed. The limit of 120
    // s ends a fight that is not being won.
    for (const auto all = standing(); standing() > 0 && played < 120; played += kFrame) {
        Step();
        watch.Sample(kFrame);
        if (!firstHit && standing() < all) firstHit = played;
    }
    ASSERT_EQ(standing(), 0);
    // Also fails if no raider had any life to begin with, when the loop never runs and the check
    // above passes by itself.
    ASSERT_TRUE(firstHit);
    EXPECT_LT(islands[3].still.Longest(), 3) << "beaten after " << played << " s";
    // The fight must outlast the first hit by more than the 3 s allowed above; a shorter one could
    // meet that limit even if hits did not count as work.
    EXPECT_GT(played, *firstHit + 5) << "too few hits to tell";
}
