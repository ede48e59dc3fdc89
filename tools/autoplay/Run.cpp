/*
 * Plays the loaded game with one of two players and measures how it went. `Play` hands the player
 * a callable that runs one frame, so the player decides when time passes, while that callable
 * samples the figures after the frame and throws once the game time is used up. Event
 * subscriptions count waves and defeats along the way, and the stock, buildings and state hash are
 * read from the scene only after the last frame.
 */
#include "autoplay/Run.h"

#include <chrono>

#include "agents/behaviours/SoldierBehaviour.h"
#include "agents/servants/ServantBehaviour.h"
#include "agents/waves/EnemyWave.h"
#include "autoplay/Bot.h"
#include "autoplay/Crowding.h"
#include "autoplay/Newcomer.h"
#include "autoplay/Survey.h"
#include "buildings/sites/Building.h"
#include "engine/core/Clock.h"
#include "engine/core/Faults.h"
#include "engine/input/Touch.h"
#include "engine/reactive/Timers.h"
#include "framework/blackboards/Accessors.h"
#include "framework/state/GameStateObservables.h"
#include "gathering/characters/Player.h"
#include "gathering/resources/Health.h"

namespace autoplay {

using engine::Clock;
using engine::Json;

namespace {

// Fixed, however long a frame takes to compute: the default 90 minutes come to about 324,000
// frames.
constexpr float kFrame = 1.0f / 60;

// Frames run deep inside a player's `Act`, so an exception is what unwinds from there to `Play`.
struct TimeIsUp {};

/// FNV-1a.
void Mix(std::uint64_t& hash, std::string_view bytes) {
    // Without the cast, a byte above 127 would be sign-extended where `char` is signed, and the
    // hash would differ between platforms.
    for (const char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3;
}

std::uint64_t HashState(const Report& report) {
    std::uint64_t hash = 0xcbf29ce484222325;
    Mix(hash, fmt::format("{} {} {}", Clock::Frame(), report.island, report.wavesWon));
    for (const auto& [kind, amount] : report.stock) Mix(hash, fmt::format("{} {}", kind, amount));
    engine::Scenes::Visit(engine::Search::ActiveOnly, [&](const engine::GameObject& object) {
        // Roots only: limbs are posed only where a camera sees them.
        const engine::Vec3 at = object.Position();
        if (!object.Parent()) Mix(hash, fmt::format("{} {} {} {}", object.Name(), at.x, at.y, at.z));
        return true;
    });
    return hash;
}

// The callbacks keep a reference to `orders`, which must outlive `span`. They call `onMilestone`
// without testing it, and an empty one would throw, so call this only when it is set.
void WatchMilestones(const Orders& orders, const engine::Lifespan& span) {
    const auto tell = [&](const engine::Stream<std::string>& names, float delay) {
        names.Delay(engine::Timer(delay)).Subscribe(span, [&orders](const std::string& name) {
            orders.onMilestone(name);
        });
    };
    const auto& game = framework::GameStateObservables::Instance();
    // The closure keeps just the pointer, so pass string literals.
    const auto named = [](const char* name) { return [name] { return std::string(name); }; };
    tell(game.ObserveGameStart().Map(named("arrival")), 1);
    tell(game.ObserveGameFail().Map(named("defeat")), 1);
    tell(game.ObserveGameSuccess().Map(named("success")), 0.9f);
    tell(
        buildings::Building::OnBuildingComplete().Map([](const auto& site) { return site->Object().Name(); }),
        0.5f);
    // The condition is tested every frame and would hold for many in a row; the throttle thins
    // these out before the delay.
    tell(engine::EveryFrame()
             .Filter([] { return WaveIsOn() && IsPlaying() && InBowshot("Enemy"); })
             .Throttle(engine::Timer(60))
             .Map(named("fight")),
         2);
}

void Summarise(Report& report) {
    report.island = Island();
    report.finished = IsFinished();
    for (const auto& entry : gathering::Player::Instance().OwnedResources()) {
        report.stock[entry->Key().ToString()] = entry->CurrentAmount();
    }
    for (const auto* site : Built<buildings::Building>()) report.built.push_back(site->Object().Name());
    report.servants = agents::ServantBehaviour::Count();
    report.faults = engine::Faults::Count();
    // Comes last, since the hash reads the island and the stock filled in above.
    report.stateHash = HashState(report);
}

}  // namespace

// The figures are written straight into the caller's map, and the subscription captures `this`, so
// the watch must stay in place while games can start.
IslandWatch::IslandWatch(std::map<int, IslandFigures>& islands, const engine::Lifespan& span)
    : islands(islands) {
    framework::GameStateObservables::Instance().ObserveGameStart().Subscribe(span, [this] {
        // A restart on the same island keeps the first start. Started at 100 s, lost, started
        // again at 400 s and first wood at 460 s gives 360 s, not 60.
        if (!startedOn.contains(Island())) startedOn[Island()] = played;
    });
}

void IslandWatch::Sample(double seconds) {
    played += seconds;
    const int island = Island();
    IslandFigures& here = islands[island];
    here.seconds += seconds;
    // The time still counts for the island, but the stand ends and the baselines go. Otherwise a
    // different stock on the next island could pass for wood gained.
    if (island != lastIsland || !IsPlaying() || !engine::Scenes::Find("MainPlayerCharacter")) {
        here.still.Break();
        lastIsland = island;
        lastPlace.reset();
        lastWood.reset();
        return;
    }
    const int wood = Stock("Wood");
    const int food = Stock("Food");
    const auto started = startedOn.find(island);
    if (started != startedOn.end() && lastWood && wood > *lastWood && !here.firstChop)
        here.firstChop = played - started->second;
    lastWood = wood;
    here.lowestFood = std::min(here.lowestFood.value_or(food), food);

    const engine::Vec3 place = Figure().Position();
    constexpr float kStandingSpeed = 0.3f;  ///< Metres a second.
    // Scaled by the sample's length: at 60 frames a second the limit is 5 mm a frame. With no
    // earlier place the figure counts as moving.
    const bool standing = lastPlace && glm::distance(*lastPlace, place) < kStandingSpeed * seconds;
    lastPlace = place;
    here.still.Sample(played, standing, State(food));
}

// Not a pure reading: it must see each food level in turn to count rises. Food going 5, 4, 6, 5
// changes the hash once, at the 6.
std::uint64_t IslandWatch::State(int food) {
    if (lastFood && food > *lastFood) ++foodRises;
    lastFood = food;
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const auto& entry : gathering::Player::Instance().OwnedResources()) {
        if (entry->Key().ToString() != "Food")
            Mix(hash, fmt::format("{} {}", entry->Key().ToString(), entry->CurrentAmount()));
    }
    Mix(hash, fmt::format("fed {}", foodRises));
    for (const auto* site : engine::Scenes::FindAll<buildings::Building>()) {
        int owed = 0;
        for (const auto& entry : site->Requirements()) owed += entry->CurrentAmount();
        Mix(hash, fmt::format("{} {}", site->Object().Name(), owed));
    }
    Mix(hash, framework::TempVars::Instance().GetVariableValue<std::string>("Objective"));
    // Shooting raiders is work too: each hit shows on their bars.
    int raiders = 0;
    // Clamped so that a raider below zero does not offset another's life: 30 and -5 sum to 30.
    for (const auto* raider : engine::Scenes::FindAll<agents::SoldierBehaviour>())
        raiders += std::max(raider->Object().RequireComponent<gathering::Health>().CurrentAmount(), 0);
    Mix(hash, fmt::format("raiders {}", raiders));
    return hash;
}

// Here `seconds` is the time played so far, not the length of a sample. Moving, a changed state or
// a missing start begins a new stretch at this moment.
void Stillness::Sample(double seconds, bool standing, std::uint64_t state) {
    if (!standing || !since || state != last) {
        since = seconds;
        last = state;
        return;
    }
    const double stood = seconds - *since;
    longest = std::max(longest, stood);
    if (stood <= kLong) return;
    // The start identifies a stand, so one entry grows instead of a new one each sample: begun at
    // 40 s, it is added just after 55 s and reads (40, 20) at 60 s.
    if (stands.empty() || stands.back().first != *since) stands.emplace_back(*since, stood);
    stands.back().second = stood;
}

// The hash goes out as 16 hex digits because a JSON number read as a double is exact only up to 53
// bits.
std::string Report::ToJson() const {
    return Json(Json::Object{{"island", island},
                             {"finished", finished},
                             {"game_seconds", std::round(gameSeconds * 10) / 10},
                             {"wall_seconds", std::round(wallSeconds * 100) / 100},
                             {"stock", engine::Write(stock)},
                             {"built", engine::Write(built)},
                             {"servants", servants},
                             {"waves_won", wavesWon},
                             {"faults", faults},
                             {"crowding", std::round(crowding * 1e6) / 1e6},
                             {"state_hash", fmt::format("{:016x}", stateHash)},
                             {"islands", IslandsToJson()}})
        .Dump();
}

// Null marks what never happened or was never sampled, as distinct from a real 0.
engine::Json Report::IslandsToJson() const {
    const auto tenths = [](double value) { return std::round(value * 10) / 10; };
    Json::Object all;
    for (const auto& [number, figures] : islands) {
        all.emplace_back(
            std::to_string(number),
            Json::Object{{"minutes", tenths(figures.seconds / 60)},
                         {"first_chop", figures.firstChop ? Json(tenths(*figures.firstChop)) : Json()},
                         {"longest_still", tenths(figures.still.Longest())},
                         {"lowest_food", figures.lowestFood ? Json(*figures.lowestFood) : Json()}});
    }
    return all;
}

Report Play(const Orders& orders) {
    const auto began = std::chrono::steady_clock::now();
    Report report;
    engine::Subscription watches;
    const engine::Lifespan span = watches.Begin();
    agents::EnemyWave::OnWaveFinished().Subscribe(span, [&] { ++report.wavesWon; });
    framework::GameStateObservables::Instance().ObserveGameFail().Subscribe(span, [&] { ++report.deaths; });
    if (orders.onMilestone) WatchMilestones(orders, span);

    IslandWatch watch(report.islands, span);
    Crowding crowding;
    // The limit is checked before the frame, so zero minutes runs none. Both samplers see the
    // scene as the frame left it.
    const auto step = [&] {
        if (report.gameSeconds >= orders.minutes * 60) throw TimeIsUp();
        engine::Runtime::Current().Step(kFrame);
        crowding.Sample(kFrame);
        report.gameSeconds += kFrame;
        watch.Sample(kFrame);
    };
    const auto play = [&](auto& player) {
        try {
            while (!orders.until || !orders.until()) {
                player.Act();
                // `exchange` stores the new errand and returns the old, so the comparison tells
                // whether it changed. It stands first so that `lastErrand` is kept even without a
                // listener.
                if (std::exchange(report.lastErrand, player.Errand()) != player.Errand() && orders.onErrand)
                    orders.onErrand(player.Errand());
            }
        } catch (const TimeIsUp&) {
            // The throw skipped the update in the loop, so the errand that was cut short is
            // recorded here.
            report.lastErrand = player.Errand();
        }
    };
    if (orders.newcomer) {
        Newcomer newcomer(orders.seed, step);
        play(newcomer);
    } else {
        Bot bot(orders.seed, step);
        play(bot);
    }
    // Time may run out in the middle of a touch, and the game is not quit here, so no finger is
    // left down.
    engine::Touch::CancelAll();

    Summarise(report);
    report.crowding = crowding.Share();
    report.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    return report;
}

}  // namespace autoplay
