/*
 * Plays the game by touch alone, one errand per call of Act: the errands are tried in a fixed
 * order and the first that finds something to do takes the turn. Errands that need goods go
 * through SaveUpFor and Acquire, which make one trip at a time, so a large purchase is spread over
 * many turns. All of them come down to WalkTo, StandUntil and Tap, which move the hands and run
 * frames. Frame throws Interruption out of an errand while `interruptible` is set, and Act catches
 * it. Things that failed go into `shunned`, which most choices of a target consult.
 */
#include "autoplay/Bot.h"

#include <algorithm>

#include "agents/servants/ServantBehaviour.h"
#include "agents/wildlife/AnimalNest.h"
#include "autoplay/Survey.h"
#include "buildings/sites/Building.h"
#include "buildings/usable/Merchant.h"
#include "buildings/usable/ServantSpawner.h"
#include "buildings/usable/Ship.h"
#include "buildings/usable/Storage.h"
#include "buildings/usable/ToolUpgrader.h"
#include "buildings/usable/UpgradeBuilding.h"
#include "engine/core/Clock.h"
#include "engine/services/Larkspan.h"
#include "framework/blackboards/Accessors.h"
#include "gathering/characters/CollectableTool.h"
#include "gathering/characters/Tool.h"
#include "gathering/resources/Health.h"

namespace autoplay {

using buildings::Merchant;
using engine::Clock;
using engine::GameObject;
using engine::Scenes;
using gathering::CollectableInteractableResource;
using gathering::Resource;

namespace {

// Eating starts below 15 but then goes on towards 140, so the bot does not break off other work
// for every few bites.
constexpr int kHungryBelow = 15;
constexpr int kFedAt = 140;
/// Seconds until what has poured out is in the stock.
constexpr float kPourTime = 1.4f;

// Passed to StandUntil as a condition that is not met, which turns the wait into a plain pause.
bool Never() {
    return false;
}

// Needs both the variable and a button that can be touched, so an offer whose panel is not up yet
// does not count.
bool GoldenOfferIsOpen() {
    const auto* tool = framework::TempVars::Instance().GetVariableValue<GameObject*>("GoldenToolTaken");
    return tool && Touchable("AcceptButton");
}

// An enemy counts only when the bot holds the tool against it: "Blood" for enemies, "Meat" for
// wolves. Other animals are prey and interrupt nothing.
bool EnemyInBowshot() {
    if (InBowshot("Enemy") && OwnedTool("Blood")) return true;
    const GameObject* animal = InBowshot("Animal");
    return animal && animal->Name() == "Wolf" && OwnedTool("Meat");
}

/// The one that `cost` rates lowest of those that it rates at all.
template <class T, class Cost>
T* Cheapest(const std::vector<T*>& things, Cost cost) {
    // Stays null when the list is empty or `cost` rates nothing, so callers must test the result.
    T* best = nullptr;
    float lowest = 0;
    for (T* thing : things) {
        const std::optional<float> price = cost(*thing);
        // The test of `best` lets the first rated thing in whatever its price, as `lowest` starts
        // at 0. Ties keep the earlier one: of prices 5, none, 3, 3 the first 3 wins.
        if (!price || (best && *price >= lowest)) continue;
        best = thing;
        lowest = *price;
    }
    return best;
}

// No path gives no value, which makes Cheapest pass over things that cannot be reached.
std::optional<float> WalkLength(const engine::Component& thing) {
    const auto way = WayTo(thing.Object());
    return way ? std::optional(Length(*way)) : std::nullopt;
}

// Both names must match exactly; null when no such merchant is built.
Merchant* FindMerchant(const std::string& takes, const std::string& gives) {
    for (Merchant* merchant : Built<Merchant>()) {
        if (merchant->DemandedResource()->Name() == takes && merchant->PaymentResource()->Name() == gives)
            return merchant;
    }
    return nullptr;
}

// Lets Cook leave alone raw food that an open site still asks for.
bool AnySiteNeeds(const std::string& kind) {
    return std::ranges::any_of(
        OpenSites(), [&](auto* site) { return site->GetRemainingRequirement(Resource::Create(kind)) > 0; });
}

}  // namespace

void Bot::Act() {
    try {
        // Frame would otherwise throw for the very advert, offer or enemy that AnswerCards and
        // Fight are dealing with.
        interruptible = false;
        if (!AnswerCards() && IsPlaying() && !Fight()) {
            interruptible = true;
            // The order is the priority: each errand runs only if those before it returned false.
            if (!(PickUpTools() || Board() || Eat() || Invest() || Build())) {
                errand = "waiting";
                StandUntil(Never, 0.5f);
            }
        }
    } catch (const Interruption&) {
        // The throw may come in the middle of a walk, with the thumb still down on the stick.
        hands.LetGo();
    }
    // Runs on every path, so a turn takes at least one frame even if no errand ran any.
    frame();
}

// True when a card took up the turn. False leaves the turn to Act, which still starts no errand
// unless the game is playing.
bool Bot::AnswerCards() {
    if (engine::Larkspan::IsAdvertShowing()) {
        errand = "sitting through an advert";
        hands.LetGo();
        StandUntil(Never, 0.5f);
        // On a draw of 0.3 or more the advert is left to end by itself, for at most 30 seconds.
        if (whims.Value() < 0.3f) Tap("CloseAdvertButton");
        StandUntil([] { return !engine::Larkspan::IsAdvertShowing(); }, 30);
    } else if (GoldenOfferIsOpen()) {
        StandUntil(Never, 0.4f);
        Tap(whims.Value() < 0.6f ? "AcceptButton" : "DeclineButton");
    } else if (IsFinished() && Touchable("StayButton")) {
        StandUntil(Never, 1);
        Tap("StayButton");
    } else {
        if (!IsPlaying()) hands.LetGo();
        return false;
    }
    return true;
}

bool Bot::Fight() {
    if (!EnemyInBowshot()) return false;
    errand = "fighting";
    // It only stands still here. After 5 seconds the turn ends even with the enemy near, and the
    // next Act judges anew.
    StandUntil([] { return !IsPlaying() || !EnemyInBowshot(); }, 5);
    return true;
}

bool Bot::PickUpTools() {
    const auto* pickUp = Cheapest(Scenes::FindAll<gathering::CollectableTool>(), [this](const auto& tool) {
        // A golden tool that was taken stays, with its parts hidden.
        return IsShunned(tool.Object()) || !tool.Object().Child(0).IsActive() ? std::nullopt
                                                                              : WalkLength(tool);
    });
    if (!pickUp) return false;
    const Target tool = pickUp->Object();
    errand = "picking up " + tool->Name();
    // The tool counts as picked up once its object is gone or its first child is hidden. The
    // handle is tested first, as the object may vanish during the walk.
    if (!WalkTo(tool, [tool] { return !tool || !tool->Child(0).IsActive(); })) Shun(tool);
    return true;
}

bool Bot::Board() {
    const auto ships = Built<buildings::Ship>();
    if (ships.empty() || IsFinished()) return false;
    errand = "boarding";
    // The walk ends when the game is finished, not when the ship is in reach. Its result is not
    // used, so a failed walk is simply begun again in a later turn.
    WalkTo(ships.front()->Object(), IsFinished);
    return true;
}

bool Bot::Eat() {
    if (Stock("Food") >= kHungryBelow) return false;
    // Stays false when the first Acquire finds nothing, so that a hungry bot without a source of
    // food goes on to the other errands.
    bool ate = false;
    while (Stock("Food") < kFedAt && Acquire("Food", kFedAt)) ate = true;
    return ate;
}

bool Bot::Invest() {
    if (WaveIsOn()) return false;  // The panels stay shut.
    if (Hire() || UpgradeMill()) return true;
    // Four tools reach level 1 before the first two go on to level 2. A tool that is missing,
    // already high enough or out of means returns false and passes the turn on.
    return UpgradeTool("Wood", 1) || UpgradeTool("Stone", 1) || UpgradeTool("Construction", 1) ||
           UpgradeTool("Blood", 1) || UpgradeTool("Wood", 2) || UpgradeTool("Stone", 2);
}

bool Bot::Hire() {
    constexpr int kWanted = 2;
    for (auto* shop : Built<buildings::ServantSpawner>()) {
        // The smaller number rules: a shop with an upkeep of 1 is done at one servant, one with 5
        // at two.
        if (shop->CurrentPopulation() >= std::min(kWanted, shop->UpKeep()) || IsShunned(shop->Object()))
            continue;
        const Target mill = shop->Object();
        errand = "hiring at " + mill->Name();
        return SaveUpFor(shop->Requirements()) || UseButton(mill, "HireButton");
    }
    return false;
}

bool Bot::UpgradeMill() {
    for (const auto* storage : Built<buildings::Storage>()) {
        const auto& levels = storage->Object().RequireComponent<buildings::UpgradeBuilding>();
        // Only storages still at level 0 qualify, so each is upgraded once at most.
        if (levels.CurrentLevel() > 0 || !levels.HasUpgrade() || IsShunned(levels.Object())) continue;
        errand = "upgrading " + levels.Object().Name();
        return SaveUpFor(levels.Requirements()) || PayOrWatch(levels.Object(), "Upgrade");
    }
    return false;
}

bool Bot::UpgradeTool(const std::string& kind, int level) {
    const gathering::Tool* tool = OwnedTool(kind);
    if (!tool || tool->CurrentLevel() >= level) return false;
    const auto forges = Built<buildings::ToolUpgrader>();
    if (forges.empty() || IsShunned(forges.front()->Object())) return false;

    errand = "upgrading the " + tool->Object().Name();
    // Saving up is the whole errand for this turn; the forge is visited in a later one, when the
    // coins are there.
    if (Stock("Coin") < tool->UpgradeRequirement()) return Acquire("Coin", tool->UpgradeRequirement());
    std::string row = tool->Object().Name() + "Row";
    // Panel rows are named without spaces: a tool called "Big Axe" has the row "BigAxeRow".
    std::erase(row, ' ');
    return PayOrWatch(forges.front()->Object(), row);
}

bool Bot::Build() {
    const gathering::Tool* hammer = OwnedTool("Construction");
    // Rates a site by all that it still lacks: 5 wood and 10 stone make 15. The lowest wins, so
    // nearly finished sites are completed first. Without a hammer the required level is not
    // checked.
    auto* site = Cheapest(OpenSites(), [&](buildings::Building& open) -> std::optional<float> {
        if (IsShunned(open.Object()) || !WayTo(open.Object())) return {};
        if (hammer && hammer->CurrentLevel() < open.RequiredToolLevel()) return {};
        int owed = 0;
        for (const auto& entry : open.Requirements()) owed += entry->CurrentAmount();
        return owed;
    });
    if (!site) return false;

    const engine::Handle building(site);
    errand = "building " + site->Object().Name();
    // A trip for goods ends the turn. Delivery begins when the price is held or nothing more could
    // be fetched.
    if (SaveUpFor(site->Requirements())) return true;
    // Part payments count: with 10 wood and 5 stone owed and only 4 wood in stock this holds, and
    // it stops holding when the wood is used up. The same test thus starts the delivery and ends
    // it.
    const auto canPay = [building] {
        return std::ranges::any_of(building->Requirements(), [](const auto& entry) {
            return entry->CurrentAmount() > 0 && Stock(entry->Key().ToString()) > 0;
        });
    };
    if (!canPay()) return false;
    if (!WalkTo(site->Object()) || !StandUntil([&] { return !canPay(); }, 90)) Shun(building->Object());
    return true;
}

bool Bot::SaveUpFor(const gathering::ResourceList& price) {
    // Coins first, since earning them uses up goods; food last, since it does not keep.
    for (const char* kind : {"Coin", "Meat", "Fish", "Stone", "Wood", "Food"}) {
        // The outer loop sets the order of the kinds, whatever order the price lists them in. If
        // Acquire finds no way to get one kind, the next is tried. False therefore means either
        // that all is held or that no trip was possible.
        for (const auto& entry : price) {
            const int wanted = entry && entry->Key().ToString() == kind ? entry->CurrentAmount() : 0;
            if (wanted > 0 && Stock(kind) < wanted && Acquire(kind, wanted)) return true;
        }
    }
    return false;
}

// `amount` is the total wanted in stock, not the shortfall, and matters only for coins: 50 wanted
// with 20 held asks Sell for 30. The other ways make one trip and bring what they bring.
bool Bot::Acquire(const std::string& kind, int amount) {
    if (kind == "Coin") return Sell(amount - Stock(kind));
    if (kind == "Meat") return Hunt();
    if (kind == "Food") return Cook() || Buy(kind) || Gather(kind);
    return Withdraw(kind) || Gather(kind);
}

bool Bot::Withdraw(const std::string& kind) {
    for (auto* storage : Built<buildings::Storage>()) {
        if (!storage->AcceptsResource(Resource::Create(kind)) || IsShunned(storage->Object())) continue;
        const auto walk = WalkLength(*storage);
        // The farther the store, the more it must hold to be worth the way: at a walk of 20 that
        // is 15 + 30 = 45.
        if (!walk || static_cast<float>(storage->StoredResource().CurrentAmount()) < 15 + *walk * 1.5f)
            continue;
        const engine::Handle held(storage);
        // A store that still holds something after 2 seconds is shunned too, so the bot does not
        // stand waiting at one that keeps filling.
        if (!WalkTo(storage->Object()) || !StandUntil([held] { return held->IsEmpty(); }, 2))
            Shun(held->Object());
        StandUntil(Never, 0.5f);
        return true;
    }
    return false;
}

bool Bot::Gather(const std::string& kind) {
    const gathering::Tool* tool = OwnedTool(kind);
    if (!tool) return false;
    // The cost is the walk plus 6, over the yield. A walk of 14 to 5 pieces at level 0 costs 20 /
    // 5 = 4; a walk of 24 to 3 pieces at level 1 costs 30 / 9, about 3.3, and wins. The 6 keeps a
    // source underfoot from costing nothing however little it holds.
    auto* source = Cheapest(
        CollectableInteractableResource::GetByResource(gathering::ResourceKey(kind)),
        [&](const CollectableInteractableResource& candidate) -> std::optional<float> {
            if (candidate.CurrentAmount() <= 0 || candidate.RequiredToolLevel() > tool->CurrentLevel())
                return {};
            const auto walk = IsShunned(candidate.Object()) ? std::nullopt : WalkLength(candidate);
            if (!walk) return {};
            // Sources that need a better tool give more.
            return (*walk + 6) /
                   static_cast<float>(candidate.CurrentAmount() * (1 + 2 * candidate.RequiredToolLevel()));
        });
    if (!source) return false;
    const engine::Handle held(source);
    // `held` is a handle because the source is looked at again over many frames.
    if (!WalkTo(source->Object()) || !StandUntil([held] { return held->CurrentAmount() <= 0; }, 8))
        Shun(held->Object());
    return true;
}

bool Bot::Hunt() {
    if (!OwnedTool("Meat")) return false;
    const auto reachable = [this](const engine::Component& thing) {
        return IsShunned(thing.Object()) ? std::nullopt : WalkLength(thing);
    };
    const auto* prey = Cheapest(Scenes::FindAll<gathering::Health>(), [&](const gathering::Health& health) {
        return health.Object().Tag() == "Animal" && health.CurrentAmount() > 0 ? reachable(health)
                                                                               : std::nullopt;
    });
    // Any animal in bowshot will do, not just the one chosen, since another may cross the way
    // first.
    const auto sighted = [] { return InBowshot("Animal") != nullptr; };
    if (prey) {
        if (WalkTo(prey->Object(), sighted)) StandUntil([&] { return !sighted(); }, 6);
        StandUntil(Never, 0.5f);
        return true;
    }
    // Far from a nest its animals are hidden, and no new ones come.
    const auto* nest = Cheapest(Scenes::FindAll<agents::AnimalNest>(), reachable);
    // An active nest without reachable prey offers nothing to do now. Otherwise the bot walks only
    // until the nest should wake, and a later turn finds the animals.
    if (!nest || nest->ShouldBeActivated()) return false;
    return WalkTo(nest->Object(), [held = engine::Handle(nest)] { return held->ShouldBeActivated(); });
}

bool Bot::Cook() {
    for (const char* raw : {"Meat", "Fish"}) {
        // No raw food in stock, or a site that wants it, leaves `fire` null, and the next kind is
        // tried.
        const Merchant* fire = Stock(raw) > 0 && !AnySiteNeeds(raw) ? FindMerchant(raw, "Food") : nullptr;
        if (!fire || IsShunned(fire->Object())) continue;
        const Target place = fire->Object();
        if (!WalkTo(place) || !StandUntil([raw] { return Stock(raw) <= 0; }, 15)) Shun(place);
        // Eat reads the stock of food right after this returns, so the food must have arrived by
        // then.
        StandUntil(Never, kPourTime);
        return true;
    }
    return false;
}

bool Bot::Sell(int coins) {
    const Merchant* market = WaveIsOn() ? nullptr : FindMerchant("Stone", "Coin");
    // Wood is sold instead when there is no market for stone or when more wood than stone is in
    // stock. During a wave nothing is sold.
    if (!WaveIsOn() && (!market || Stock("Wood") > Stock("Stone"))) market = FindMerchant("Wood", "Coin");
    if (!market || IsShunned(market->Object())) return false;
    const std::string goods = market->DemandedResource()->Name();
    // Rounds up: 10 coins at 3 a trade take 1 + 9 / 3 = 4 trades. The lower bound of 1 keeps the
    // division from being by zero.
    const int trades = 1 + (coins - 1) / std::max(market->PaymentInReturn(), 1);
    const int needed = engine::SaturatingMultiply(trades, market->AmountToBuy());
    // The goods are stone or wood here, so Acquire goes on to Withdraw or Gather and does not come
    // back to Sell.
    if (Stock(goods) < needed) return Acquire(goods, needed);

    if (!UseButton(market->Object(), "SellButton")) return false;
    // UseButton has made the first trade, so counting starts at 1. The loop ends early when the
    // button cannot be touched again within a second.
    for (int done = 1; done < trades && StandUntil([] { return Touchable("SellButton") != nullptr; }, 1);
         ++done)
        Tap("SellButton");
    StandUntil(Never, kPourTime);
    return true;
}

bool Bot::Buy(const std::string& kind) {
    const Merchant* market = WaveIsOn() ? nullptr : FindMerchant(kind, "Coin");
    // Makes a single purchase, and only when the coins for it are already held; it does not earn
    // them.
    if (!market || Stock("Coin") < market->ReverseAmountToBuy() || IsShunned(market->Object())) return false;
    if (!UseButton(market->Object(), "BuyButton")) return false;
    StandUntil(Never, kPourTime);
    return true;
}

bool Bot::PayOrWatch(const Target& building, const std::string& row) {
    return UseButton(building, row + (whims.Value() < 0.25f ? "/AdButton" : "/UpgradeButton"));
}

bool Bot::UseButton(const Target& building, std::string_view button) {
    const auto isOpen = [&] {
        // Panels share button names, so the open one must belong to this building before its
        // button is pressed.
        return framework::TempVars::Instance().GetVariableValue<GameObject*>("ActiveBuilding") == building;
    };
    if (!WalkTo(building) || !StandUntil([&] { return isOpen() && Touchable(button); }, 3)) {
        Shun(building);
        return false;
    }
    StandUntil(Never, 0.4f);
    Tap(button);
    return true;
}

bool Bot::WalkTo(const Target& thing, std::function<bool()> arrived) {
    constexpr int kFramesPerPlan = 20;
    constexpr float kCornerCut = 0.35f;
    // Of things whose reaches overlap, the figure uses the one it faces: it arrives turned towards the thing.
    const auto facing = [&] {
        // Height is left out. Within a distance of 1 any direction will do; beyond it the figure
        // must face the thing to within about 45 degrees.
        const engine::Vec3 way = engine::Flat(CenterOf(*thing) - Figure().Position());
        return glm::length(way) < 1 ||
               glm::dot(engine::Normalized(way), engine::Normalized(engine::Flat(Figure().Forward()))) > 0.7f;
    };
    if (!arrived) arrived = [&] { return thing && InReach(*thing) && facing(); };

    std::optional<double> giveUpAt;
    while (!arrived()) {
        const auto way = thing ? WayTo(*thing) : std::nullopt;
        // Set once, from the first path, so planning anew cannot put off the end: a path of 20
        // allows 4 + 10 = 14 seconds of game time.
        if (way && !giveUpAt) giveUpAt = Clock::Time() + 4 + Length(*way) / 2;
        // Also ends the walk when the thing has vanished, since `way` is then empty.
        if (!way || Clock::Time() > *giveUpAt) {
            hands.LetGo();
            return false;
        }

        // Follows one path for up to 20 frames and then plans again, as the thing or what stands
        // in the way may have moved.
        std::size_t corner = 0;
        for (int i = 0; i < kFramesPerPlan && !arrived(); ++i) {
            const auto toCorner = [&] { return engine::Flat((*way)[corner] - Figure().Position()); };
            while (corner + 1 < way->size() && glm::length(toCorner()) < kCornerCut) ++corner;
            // Paths keep clear of things, so the last step goes on towards the thing itself.
            const bool atEnd = corner + 1 == way->size() && glm::length(toCorner()) < 2 * kCornerCut;
            const bool near = atEnd || (thing && InReach(*thing));
            // Once near, it steers at the thing itself, which also turns the figure to face it as
            // the default `arrived` demands.
            hands.Steer(near && thing ? CenterOf(*thing) - Figure().Position() : toCorner());
            Frame();
        }
    }
    // The thumb stays down on arrival; a StandUntil that follows lifts it.
    return true;
}

bool Bot::StandUntil(const std::function<bool()>& done, float seconds) {
    hands.LetGo();
    // `done` is tested before the first frame and before the clock, so a condition that already
    // holds costs no frame. The limit is in real time, unlike the one in WalkTo.
    for (const double end = Clock::RealTime() + seconds; !done(); Frame()) {
        if (Clock::RealTime() >= end) return false;
    }
    return true;
}

void Bot::Tap(std::string_view path) {
    const engine::Button* button = Touchable(path);
    if (!button) return;
    Hands::Press(*button);
    // Uses the plain `frame`, so no Interruption can come between press and lift and leave the
    // finger down.
    for (int i = 0; i < 4; ++i) frame();
    Hands::Lift();
    for (int i = 0; i < 8; ++i) Frame();
}

void Bot::Frame() {
    frame();
    if (!interruptible) return;
    // These are the things that AnswerCards and Fight look for at the start of the next turn.
    if (!IsPlaying() || engine::Larkspan::IsAdvertShowing() || GoldenOfferIsOpen() || EnemyInBowshot())
        throw Interruption();
}

void Bot::Shun(const Target& thing) {
    constexpr double kSeconds = 12;
    // Dropping what has expired keeps the list short. A thing may be listed twice; the entry that
    // lasts longest decides.
    std::erase_if(shunned, [](const auto& entry) { return entry.second < Clock::Time(); });
    shunned.emplace_back(thing, Clock::Time() + kSeconds);
}

bool Bot::IsShunned(const GameObject& thing) const {
    return std::ranges::any_of(
        shunned, [&](const auto& entry) { return entry.first == &thing && entry.second >= Clock::Time(); });
}

}  // namespace autoplay
