/*
 * Times the whole game at work: frames under load, a frame after a building is completed, saving,
 * drawing and starting up. Each benchmark makes its own runtime and brings it to the wanted state
 * off the clock. Most then go through Measure, which times only the work itself and reports that
 * time by hand, so they have to be registered with manual timing, as Add does. A run in which the
 * game had faults is reported as an error, not as a time.
 */
#include <algorithm>
#include <chrono>

#include <benchmark/benchmark.h>

#include "agents/behaviours/SoldierBehaviour.h"
#include "autoplay/Survey.h"
#include "buildings/sites/Building.h"
#include "engine/core/Faults.h"
#include "engine/platform/Offscreen.h"
#include "engine/reactive/Application.h"
#include "engine/storage/Preferences.h"
#include "gathering/characters/MainPlayerCharacter.h"
#include "gathering/persistence/Persistency.h"
#include "staging/Staging.h"

/// The shipped game, on its large island.
namespace {

using namespace staging;
using Milliseconds = std::chrono::duration<double, std::milli>;

template <class Work>
Milliseconds Timed(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::steady_clock::now() - start;
}

/// Times `work` once for each iteration, after `prepare`, and adds the 99th percentile and the worst.
template <class Prepare, class Work>
void Measure(benchmark::State& state, Prepare prepare, Work work) {
    std::vector<double> times;
    for ([[maybe_unused]] const auto iteration : state) {
        // Off the clock: only `work` is timed.
        prepare();
        times.push_back(Timed(work).count());
        // The library wants seconds: 16 ms goes in as 0.016.
        state.SetIterationTime(times.back() / 1000);
    }
    std::ranges::sort(times);
    // Needs the times sorted, and at least one of them. Of 200 this takes index 198, the second
    // slowest; of 25 it takes index 24, the same as the worst.
    state.counters["p99_ms"] = times[times.size() * 99 / 100];
    state.counters["worst_ms"] = times.back();
}

void RefuseFaults(benchmark::State& state) {
    if (engine::Faults::Count() > 0) state.SkipWithError("the game had faults");
}

/// Keeps servants at work and a wave of 30 in the field, by replacing the fallen once a second.
class Pressure {
public:
    explicit Pressure(int soldiers) : soldiers(soldiers) {}

    void operator()() {
        // Set before each frame, so that the wave does not wear the figure down over a long run.
        gathering::MainPlayerCharacter::Instance().SetCurrentHealth(1000);
        // The first call passes, so the field is filled before the first timed frame.
        if (frame++ % 60 != 0) return;
        EmptyStorages();
        // Signed, so that a surplus of soldiers gives a negative difference and not a huge one.
        // With 30 wanted and 26 present, 4 are added.
        const auto present = std::ssize(engine::Scenes::FindAll<agents::SoldierBehaviour>());
        Populate("templates/enemies/soldier", soldiers - static_cast<int>(present), {0, 0, -18}, 6);
    }

private:
    int soldiers;
    int frame = 0;
};

void Frames(benchmark::State& state, int servants, int soldiers) {
    const GameRuntime game;
    SettleLargeIsland(servants);
    GiveTool("Blood");
    Measure(state, Pressure(soldiers), [] { RunFor(kFrame); });
    RefuseFaults(state);
}

void NavigationRebuild(benchmark::State& state) {
    const GameRuntime game;
    BeginOnIsland(3);
    Launch();
    // The sites are listed anew each time, since one that is built drops out. at(0) throws when
    // none is left, so the island must offer enough for all iterations.
    Measure(
        state, [] { autoplay::OpenSites().at(0)->Complete(); }, [] { RunFor(kFrame); });
    RefuseFaults(state);
}

void Save(benchmark::State& state) {
    const GameRuntime game;
    SettleLargeIsland(20);
    // A second of play between saves gives the next one something new to write. The flush is timed
    // along with the save.
    Measure(
        state, [] { RunFor(1); },
        [] {
            gathering::Persistency::TriggerSave();
            engine::Preferences::Flush();
        });
    RefuseFaults(state);
}

void Draw(benchmark::State& state) {
    const GameRuntime game;
    SettleLargeIsland(20);
    engine::Offscreen offscreen;
    Pressure pressure(30);
    // 300 frames, or five seconds, to get the fight going. Measure then takes a copy of `pressure`
    // whose count stands at 300, a multiple of 60, so the first timed frame starts with a refilled
    // wave.
    for (int frame = 0; frame < 300; ++frame) {
        pressure();
        RunFor(kFrame);
    }
    offscreen.Screenshot();  // The first picture compiles the shaders and draws the icons.
    Measure(state, pressure, [&] {
        RunFor(kFrame);
        benchmark::DoNotOptimize(offscreen.Screenshot());
    });
    state.counters["draw_calls"] = offscreen.DrawCalls();
    // A rate is divided by the time reported by hand: 200 pictures in 4 seconds give 50.
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    RefuseFaults(state);
}

/// Each frame is drawn, and lasts as long as it took or a sixtieth of a second, as in the window.
void Startup(benchmark::State& state) {
    const TemporaryFolder folder;
    {
        // Leaves a save in the folder for the timed starts to load. The block ends this runtime
        // before the next one is made.
        const GameRuntime earlier(folder.Path());
        SettleLargeIsland(8);
        engine::Application::Quit();
    }
    for ([[maybe_unused]] const auto iteration : state) {
        // Optional, so that both can be made inside the timed part and still live through the loop
        // below. They are destroyed with each iteration, the screen before the game.
        std::optional<GameRuntime> game;
        std::optional<engine::Offscreen> offscreen;
        Milliseconds total = Timed([&] {
            game.emplace(folder.Path());
            offscreen.emplace();
            engine::Scenes::LoadFirst("Game");
        });
        // Each step is told how long the frame before it lasted. A frame that took 40 ms adds 40
        // to the total and makes the next step 0.04 s; one that took 5 ms counts as a sixtieth of
        // a second.
        for (Milliseconds last(1000 * kFrame); !autoplay::IsPlaying(); total += last) {
            last = std::max(Milliseconds(1000 * kFrame), Timed([&] {
                                engine::Runtime::Current().Step(static_cast<float>(last.count() / 1000));
                                offscreen->Screenshot();
                            }));
        }
        state.SetIterationTime(total.count() / 1000);
        RefuseFaults(state);
    }
}

template <class... Args>
void Add(const char* name, int iterations, Args... arguments) {
    // The extra arguments are passed on to the function after its state, as the servants and
    // soldiers of Frames.
    benchmark::RegisterBenchmark(name, arguments...)
        ->Iterations(iterations)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

// Initialised before main runs, which is what registers the benchmarks; the value itself is not
// read.
[[maybe_unused]] const bool kRegistered = [] {
    Add("Frame/Settled", 3600, Frames, 20, 30);
    Add("Frame/Servants/50", 1800, Frames, 50, 0);
    Add("Frame/Servants/200", 1800, Frames, 200, 0);
    Add("Frame/Servants/800", 1800, Frames, 800, 0);
    Add("NavigationRebuild", 25, NavigationRebuild);
    Add("Save", 200, Save);
    Add("Draw/Settled", 200, Draw);
    Add("Startup", 3, Startup);
    return true;
}();

}  // namespace
