/*
 * Keeps a staged island going in three ways, by hours of work, by repeated loads and by random
 * touches, and throws when something grows, slackens or breaks. The first two settle an island and
 * compare later figures with early ones of the same run. A census counts what could pile up, and
 * the storages, emptied at intervals, show whether the servants still work. The third run has no
 * such measure. All three look for faults and damaged saves last, once their rounds are through.
 */
#include <malloc.h>

#include "autoplay/Survey.h"
#include "buildings/sites/Building.h"
#include "buildings/usable/Storage.h"
#include "endurance/Endurance.h"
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

namespace endurance {

using namespace staging;
using engine::Error;
using engine::Scenes;

namespace {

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
            // Whole-number arithmetic: 1000 earlier allows up to 1160 now, and 1161 throws. The 60
            // gives small counts room, as a tenth of 5 timers would be nothing. Only growth is
            // refused; a figure that falls passes.
            if (this->*count > earlier.*count * 11 / 10 + 60) throw Error("something piles up");
        }
    }

    // Take fills these by position, so a new order here must be followed there; as all are int,
    // the compiler would not notice a mix-up.
    int objects, subscriptions, timers, kibibytes;
};

}  // namespace

void RequireNoTrouble() {
    if (engine::Faults::Count() > 0) throw Error("the game had faults");
    if (!engine::Faults::TakeNotices().empty()) throw Error("the game had to cope with a damaged save");
}

/// Takes what the storages hold, by kind; a storage that holds nothing still names its kind.
void EmptyStoragesInto(std::map<std::string, int>& delivered) {
    for (auto* stored : Scenes::FindAll<buildings::StoredResource>()) {
        delivered[stored->Key().ToString()] += stored->CurrentAmount();
        stored->SetAmount(0);
    }
}

void Hours(int hours) {
    const GameRuntime game;
    SettleLargeIsland(8);
    std::optional<Census> first;
    std::map<std::string, int> firstDelivered;
    // A round is 30 × 12 × 5 s = 1800 s, half a game hour, so 4 hours make 8 rounds.
    for (int half = 0; half < 2 * hours; ++half) {
        std::map<std::string, int> delivered;
        for (int minute = 0; minute < 30; ++minute) {
            // Something that comes and goes on the servants' way has the surface rebuilt under them.
            Scenes::Find("WoodenWall_Bend_lvl1 6/Finished")->SetActive(minute % 2 != 0);
            // The wall is away in even minutes and back in odd ones, so each round ends, at minute
            // 29, with it in place, and every census is taken in the same state. The rebuild must
            // follow the switch to take it in.
            engine::NavigationSurface::RebuildScene();
            // Emptied long before they fill, so that a full storage never hides a servant who idles.
            for (int twelfth = 0; twelfth < 12; ++twelfth) {
                RunFor(5);
                EmptyStoragesInto(delivered);
            }
        }
        // The first round sets the pace and is then held against itself, so it can fail only by an
        // amount of 0. Later, a kind that began with 200 passes with 180 and throws with 179.
        if (half == 0) firstDelivered = delivered;
        for (const auto& [kind, amount] : delivered) {
            fmt::print("{} {}; ", amount, kind);
            // One servant of four who stops costs a quarter of the kind; the pace wobbles by 2 %.
            if (amount == 0 || amount < firstDelivered[kind] * 9 / 10)
                throw Error("the servants deliver less {} than at first", kind);
        }
        const Census census = Census::Take();
        // In the first round emplace returns the census it has just stored, which passes against
        // itself. The baseline then stays put, so slow growth adds up over the rounds instead of
        // hiding in small steps.
        census.RequireFlatSince(first ? *first : first.emplace(census));
    }
    RequireNoTrouble();
}

void Reloads(int count) {
    const GameRuntime game;
    SettleLargeIsland(8);
    std::optional<Census> early;
    for (int reload = 1; reload <= count; ++reload) {
        gathering::Persistency::TriggerSave();
        engine::LoadAsset<engine::Signal>("signals/PlayerFell")->Raise({.IsGlobal = true});
        AwaitPlay();
        // Emptied before and after the 40 seconds, so the second sum holds only what came in after
        // this load, and old stock cannot pass for work.
        EmptyStorages();
        RunFor(40);
        if (EmptyStorages() == 0) throw Error("the servants have stopped");
        // Growth during the first two loads is left out of the comparison. With a count below 3
        // there is no baseline, and the census check is skipped.
        if (reload == 3) early = Census::Take();
    }
    if (early) Census::Take().RequireFlatSince(*early);
    RequireNoTrouble();
}

void Monkey(int minutes) {
    const GameRuntime game;
    BeginOnIsland(3, false);
    Tune("Persistents", "CompletedSmallIslands", true);
    Tune("GoldenToolConfigs", "Chance_Axe", 0.2);
    Launch();
    Build("Tower1");
    for (const char* kind : {"Wood", "Stone", "Blood", "Meat", "Fish"}) GiveTool(kind);

    // The fixed seed gives the same sequence of draws in every run.
    engine::Random random(7);
    const auto anywhere = [&] {
        return engine::Vec2{random.Value(), random.Value()} * engine::Vec2(engine::Screen::Size());
    };
    for (int frame = 0; frame < minutes * 3600; ++frame) {
        const int finger = random.Below(3);
        const float dice = random.Value();
        const bool down = std::ranges::count(engine::Touch::Fingers(), finger, &engine::Finger::id) > 0;
        // One throw decides for one finger of three: a raised one goes down in 3 % of cases, a
        // lowered one moves in 1 % and lifts in 15 %. As `down` is read beforehand, a finger never
        // lands and lifts in the same turn.
        if (!down && dice < 0.03f) engine::Touch::Press(finger, anywhere());
        if (down && dice < 0.01f) engine::Touch::Move(finger, anywhere());
        if (down && dice > 0.85f) engine::Touch::Release(finger);
        // No frame runs between pause and return, so the game meets both at once. Frame 0 counts
        // too.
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
            // The figure goes to the point of the surface nearest the site, not to the site
            // itself; value() throws if there is none.
            PlaceFigure(engine::NavigationSurface::Find()->NearestPoint(site).value());
        }
        RunFor(kFrame);
    }
    RequireNoTrouble();
}

}  // namespace endurance
