#include <csignal>
#include <thread>

#include <CLI/CLI.hpp>
#include <malloc.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "autoplay/Run.h"
#include "autoplay/Survey.h"
#include "buildings/sites/Building.h"
#include "engine/core/Clock.h"
#include "engine/core/Faults.h"
#include "engine/core/Random.h"
#include "engine/graph/Signal.h"
#include "engine/input/Touch.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/reactive/Application.h"
#include "engine/reactive/Timers.h"
#include "engine/render/Screen.h"
#include "gathering/persistence/Persistency.h"
#include "staging/Staging.h"

/// Long and rough runs of the shipped game. Each throws when the game does not hold up.
namespace {

using namespace staging;
using engine::Error;
using engine::Scenes;

void RequireNoTrouble() {
    if (engine::Faults::Count() > 0) throw Error("the game had faults");
    if (!engine::Faults::TakeNotices().empty()) throw Error("the game had to cope with a damaged save");
}

/// What must not pile up.
struct Census {
    static Census Take() {
        Census census{0, engine::untyped::Sink::Count(), engine::PendingTimers(),
                      static_cast<int>(mallinfo2().uordblks / 1024)};
        Scenes::Visit(engine::Search::IncludeInactive,
                      [&](const engine::GameObject&) { return ++census.objects; });
        fmt::print("{:8.0f} s: {} objects, {} subscriptions, {} timers, {} KiB\n", engine::Clock::RealTime(),
                   census.objects, census.subscriptions, census.timers, census.kibibytes);
        return census;
    }

    /// Loads on backs and errands under way make the numbers wobble.
    void RequireFlatSince(const Census& earlier) const {
        for (const auto count :
             {&Census::objects, &Census::subscriptions, &Census::timers, &Census::kibibytes}) {
            if (this->*count > earlier.*count * 11 / 10 + 60) throw Error("something piles up");
        }
    }

    int objects, subscriptions, timers, kibibytes;
};

void Hours(int hours) {
    const TemporaryFolder folder;
    const Session session(folder.Path());
    SettleLargeIsland(8);
    std::optional<Census> first;
    for (int half = 0; half < 2 * hours; ++half) {
        int delivered = 0;
        for (int minute = 0; minute < 30; ++minute) {
            // Something that comes and goes on the servants' way has the surface rebuilt under them.
            Scenes::Find("WoodenWall_Bend_lvl1 6/Finished")->SetActive(minute % 2 != 0);
            engine::NavigationSurface::RebuildScene();
            RunFor(60);
            const int stored = EmptyStorages();
            if (stored == 0) throw Error("the servants have stopped");
            delivered += stored;
        }
        fmt::print("{} delivered; ", delivered);
        const Census census = Census::Take();
        census.RequireFlatSince(first ? *first : first.emplace(census));
    }
    RequireNoTrouble();
}

void Reloads(int count) {
    const TemporaryFolder folder;
    const Session session(folder.Path());
    SettleLargeIsland(8);
    std::optional<Census> early;
    for (int reload = 1; reload <= count; ++reload) {
        gathering::Persistency::TriggerSave();
        engine::LoadAsset<engine::Signal>("signals/PlayerFell")->Raise({.IsGlobal = true});
        AwaitPlay();
        EmptyStorages();
        RunFor(40);
        if (EmptyStorages() == 0) throw Error("the servants have stopped");
        if (reload == 3) early = Census::Take();
    }
    if (early) Census::Take().RequireFlatSince(*early);
    RequireNoTrouble();
}

/// Random fingers and trips to the background, on a rich island with its waves still to come.
void Monkey(int minutes) {
    const TemporaryFolder folder;
    const Session session(folder.Path());
    BeginOnIsland(3, false);
    Tune("Persistents", "CompletedSmallIslands", true);
    Tune("GoldenToolConfigs", "Chance_Axe", 0.2);
    Launch();
    Build("Tower1");
    for (const char* kind : {"Wood", "Stone", "Blood", "Meat", "Fish"}) GiveTool(kind);

    engine::Random random(7);
    const auto anywhere = [&] {
        return engine::Vec2{random.Value(), random.Value()} * engine::Vec2(engine::Screen::Size());
    };
    for (int frame = 0; frame < minutes * 3600; ++frame) {
        const int finger = random.Below(3);
        const float dice = random.Value();
        const bool down = std::ranges::count(engine::Touch::Fingers(), finger, &engine::Finger::id) > 0;
        if (!down && dice < 0.03f) engine::Touch::Press(finger, anywhere());
        if (down && dice < 0.01f) engine::Touch::Move(finger, anywhere());
        if (down && dice > 0.85f) engine::Touch::Release(finger);
        if (frame % 700 == 0) {
            engine::Application::SetPaused(true);
            engine::Application::SetPaused(false);
        }
        // Chance alone would seldom find a panel, or have anything to spend in it.
        if (frame % 600 == 0 && autoplay::IsPlaying()) {
            for (const char* kind : {"Wood", "Stone", "Food", "Coin"}) Give(kind, 60);
            const auto sites = Scenes::FindAll<buildings::Building>();
            const engine::Vec3 site =
                sites.at(random.Below(static_cast<int>(sites.size())))->Object().Position();
            PlaceFigure(engine::NavigationSurface::Find()->NearestPoint(site).value());
        }
        RunFor(kFrame);
    }
    RequireNoTrouble();
}

/// What a playing process has last told of itself; it is shared with the process that kills it.
struct Progress {
    static constexpr int kSeconds = 12;

    /// How far the game has come: islands, then the goods paid into the sites of this one.
    static long Now() {
        long paid = 0;
        for (auto* site : Scenes::FindAll<buildings::Building>(engine::Search::IncludeInactive)) {
            for (const auto& pair : site->RequiredResources())
                paid += pair.Amount - site->GetRemainingRequirement(pair.Resource());
        }
        return autoplay::Island() * 1'000'000L + paid;
    }

    /// As it was ten seconds of play before the end, and a second more for the coarseness of the record.
    long Overdue() const {
        return seconds >= kSeconds ? bySecond[(seconds - kSeconds) % bySecond.size()] : 0;
    }

    std::array<long, kSeconds + 2> bySecond;
    int seconds;
};

/// Plays until it is killed; with `fatalFrame`, it kills itself that many frames after its first sailing or
/// its start.
[[noreturn]] void PlayUntilKilled(const std::filesystem::path& folder, int seed, Progress& progress,
                                  std::optional<int> fatalFrame, bool sailing) {
    const Session session(folder, seed);
    const auto& always = engine::Lifespan::OfRuntime();
    Scenes::LoadFirst("Game");
    engine::Interval(1).Filter(autoplay::IsPlaying).Subscribe(always, [&] {
        progress.bySecond[progress.seconds % progress.bySecond.size()] = Progress::Now();
        ++progress.seconds;
    });
    if (fatalFrame) {
        const auto cue =
            sailing ? engine::LoadAsset<engine::Signal>("signals/Sail")->Observe().AsUnit() : engine::Just();
        cue.Delay(
               engine::AfterFrames(*fatalFrame, seed % 2 ? engine::Phase::EndOfFrame : engine::Phase::Input))
            .Subscribe(always, [] { std::raise(SIGKILL); });
    }
    autoplay::Play({.seed = static_cast<std::uint64_t>(seed)});
    _exit(1);
}

void Kills(int count) {
    auto& progress = *static_cast<Progress*>(
        mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    engine::Random random(11);
    std::optional<TemporaryFolder> folder;
    long reached = 0;
    for (int kill = 0; kill < count; ++kill) {
        // Every so often a new game, so that there is always a ship still to sail.
        if (kill % 25 == 0) {
            folder.emplace();
            reached = 0;
        }
        const bool sailing = kill % 4 == 1 && reached < 3'000'000;
        const bool loading = kill % 4 == 3;
        const auto fatalFrame = sailing ? std::optional(random.Below(2) ? random.Below(3) : random.Below(220))
                                : loading ? std::optional(random.Below(50))
                                          : std::nullopt;
        const std::chrono::milliseconds life(random.Below(700));
        progress = {};
        std::fflush(stdout);
        const pid_t child = fork();
        if (child == 0) PlayUntilKilled(folder->Path(), kill, progress, fatalFrame, sailing);
        if (!fatalFrame) {
            std::this_thread::sleep_for(life);
            ::kill(child, SIGKILL);
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) throw Error("the game ended by itself");

        const Session session(folder->Path());
        Launch();
        const long restored = Progress::Now();
        if (restored < std::max(reached, progress.Overdue())) {
            throw Error("kill {} lost play: {} is less than {}", kill, restored,
                        std::max(reached, progress.Overdue()));
        }
        if (!engine::NavigationSurface::Find()->NearestPoint(autoplay::Figure().Position()) ||
            autoplay::Figure().Position().y < -0.2f) {
            throw Error("kill {} left the figure off the island", kill);
        }
        reached = restored;
        RequireNoTrouble();
    }
    fmt::print("{} kills, every save whole\n", count);
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App parser("Long and rough runs of Orvelle.", "endurance");
    parser.require_subcommand(1);
    const auto add = [&](const char* name, const char* what, int usual, void (*run)(int)) {
        const auto count = std::make_shared<int>(usual);
        auto* command = parser.add_subcommand(name, what);
        command->add_option("count", *count)->capture_default_str();
        command->callback([count, run] { run(*count); });
    };
    add("hours", "Servants work for that many game hours, and nothing piles up", 4, Hours);
    add("reloads", "The island is loaded that many times, and nothing piles up", 50, Reloads);
    add("monkey", "Random touches for that many game minutes", 60, Monkey);
    add("kills", "SIGKILL that many times during play, loading and sailing", 200, Kills);
    CLI11_PARSE(parser, argc, argv);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "endurance: {}\n", error.what());
    return 1;
}
