#include <csignal>
#include <thread>

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "autoplay/Run.h"
#include "autoplay/Survey.h"
#include "buildings/sites/Building.h"
#include "endurance/Endurance.h"
#include "engine/core/Random.h"
#include "engine/graph/Signal.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/reactive/Timers.h"
#include "staging/Staging.h"

namespace endurance {

using namespace staging;
using engine::Error;
using engine::Scenes;

namespace {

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
    const GameRuntime game(folder, seed);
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

}  // namespace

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

        const GameRuntime game(folder->Path());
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

}  // namespace endurance
