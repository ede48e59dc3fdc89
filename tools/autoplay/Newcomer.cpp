#include "autoplay/Newcomer.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>

#include "engine/core/Clock.h"

namespace autoplay {

using engine::Clock;

namespace {

/// Seconds before each new errand, as a person takes in the screen.
constexpr float kThink = 0.5f;
/// Seconds that it waits for an answer before it steps closer.
constexpr float kPatience = 2;
/// Seconds of one step towards a thing that does not answer.
constexpr float kStep = 0.2f;
constexpr int kSteps = 6;
/// Seconds for which a thing that let it down is passed over.
constexpr double kShunned = 20;
/// Seconds for which the way that the star last pointed is kept in mind.
constexpr double kStarMemory = 20;
/// The screen is looked at every this many frames.
constexpr int kFramesPerLook = 3;

constexpr std::array kCounters{"wood", "stone", "food", "meat", "fish", "coin"};

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return lower;
}

bool Says(const std::string& line, std::initializer_list<std::string_view> words) {
    return std::ranges::any_of(words,
                               [&](std::string_view word) { return line.find(word) != std::string::npos; });
}

/// What a line asks to gather, by its verb, or by what it names first.
std::optional<Kind> SourceNamed(const std::string& line) {
    const std::string verb(line.begin(), std::ranges::find(line, ' '));
    if (verb == "chop") return Kind::Tree;
    if (verb == "mine") return Kind::Rock;
    if (verb == "catch") return Kind::Fish;
    if (verb == "hunt") return Kind::Animal;
    std::optional<Kind> first;
    std::size_t earliest = std::string::npos;
    for (const auto& [word, kind] : {std::pair{"tree", Kind::Tree},
                                     {"wood", Kind::Tree},
                                     {"stone", Kind::Rock},
                                     {"rock", Kind::Rock},
                                     {"berr", Kind::Bush},
                                     {"food", Kind::Bush},
                                     {"fish", Kind::Fish},
                                     {"meat", Kind::Animal}}) {
        const std::size_t at = line.find(word);
        if (at < earliest) {
            earliest = at;
            first = kind;
        }
    }
    return first;
}

/// The part of a line that says what to do: "Food has run out: pick berries" asks to pick berries, while
/// "Chop wood: the upgrade costs coins" asks to chop wood.
std::string Instruction(const std::string& line) {
    constexpr std::array kVerbs{"pick", "take",    "stand", "chop", "mine",  "hunt",  "catch", "sell",
                                "hire", "upgrade", "build", "walk", "board", "drive", "set"};
    for (std::size_t start = 0; start < line.size();) {
        std::size_t end = line.find(':', start);
        if (end == std::string::npos) end = line.size();
        std::string clause = line.substr(start, end - start);
        clause.erase(0, clause.find_first_not_of(' '));
        if (std::ranges::any_of(kVerbs, [&](std::string_view verb) { return clause.rfind(verb, 0) == 0; }))
            return clause;
        start = end + 1;
    }
    return line;
}

/// What one gathers for each icon of a price.
std::optional<Kind> SourceOf(std::string_view sprite) {
    if (sprite == "wood") return Kind::Tree;
    if (sprite == "stone") return Kind::Rock;
    if (sprite == "food") return Kind::Bush;
    if (sprite == "fish") return Kind::Fish;
    if (sprite == "meat") return Kind::Animal;
    return std::nullopt;
}

/// The counter that gathering from a kind of source fills; empty for the rest.
std::string_view CounterFor(Kind kind) {
    switch (kind) {
        case Kind::Tree: return "wood";
        case Kind::Rock: return "stone";
        case Kind::Bush: return "food";
        case Kind::Fish: return "fish";
        case Kind::Animal: return "meat";
        default: return {};
    }
}

/// Where the figure's feet are on screen, or the middle.
Vec2 FeetOf(const Sight& sight) {
    return sight.figure ? sight.figure->foot : sight.screen * 0.5f;
}

/// Whether the figure's feet touch the picture, as the eye judges it.
bool Touches(const Sight& sight, const Picture& thing) {
    const Vec2 feet = FeetOf(sight);
    const Rect& box = thing.box;
    // The lower part of a picture is where it stands; its top is seen behind it.
    const float low = box.position.y - sight.metre * 0.3f;
    const float high = box.position.y + std::min(box.size.y * 0.5f, sight.metre * 1.5f);
    const float margin = sight.metre * 0.3f;
    return feet.x > box.position.x - margin && feet.x < box.Max().x + margin && feet.y > low && feet.y < high;
}

struct Counts {
    std::array<std::optional<int>, kCounters.size()> amounts;

    static Counts Of(const Sight& sight) {
        Counts counts;
        for (std::size_t i = 0; i < kCounters.size(); ++i) counts.amounts[i] = sight.Counter(kCounters[i]);
        return counts;
    }
    /// Whether `now` shows some work done since: food falls by itself, so only its rise counts.
    /// With a `watched` counter, only that one counts, as when gathering one kind while others come in.
    bool Answered(const Counts& now, std::string_view watched = {}) const {
        for (std::size_t i = 0; i < kCounters.size(); ++i) {
            if (!amounts[i] || !now.amounts[i] || (!watched.empty() && watched != kCounters[i])) continue;
            if (std::string_view(kCounters[i]) == "food" ? *now.amounts[i] > *amounts[i]
                                                         : *now.amounts[i] != *amounts[i])
                return true;
        }
        return false;
    }
    /// Follows food down, so that a rise after a fall still shows.
    void Follow(const Counts& now) {
        const std::size_t food = 2;
        if (amounts[food] && now.amounts[food]) amounts[food] = std::min(*amounts[food], *now.amounts[food]);
    }
};

}  // namespace

void Newcomer::Act() {
    try {
        interruptible = false;
        changedAt.reset();
        See();
        if (AnswerCards()) return;
        if (!sight.figure) {
            errand = "waiting for the island";
            hands.LetGo();
            Pause(0.5f);
            return;
        }
        Pause(kThink);
        objective = Lower(sight.Objective());
        interruptible = true;
        if (!FollowObjective() && !Explore()) {
            errand = "looking around";
            Pause(0.5f);
        }
    } catch (const Interruption&) {
        hands.LetGo();
    }
    interruptible = false;
    frame();
}

bool Newcomer::AnswerCards() {
    // The closing card, an advert and the golden offer each cover the play.
    for (const char* words : {"go on living here", "no thanks"}) {
        if (sight.Text(words)) {
            errand = "answering a card";
            hands.LetGo();
            Pause(1);
            return Tap(words);
        }
    }
    if (sight.Text("placeholder advert")) {
        errand = "sitting through an advert";
        hands.LetGo();
        Pause(1);
        for (const Icon& icon : sight.icons) {
            if (icon.sprite == "close") {
                Hands::Press(icon.rect.Center());
                for (int i = 0; i < 4; ++i) frame();
                Hands::Lift();
                break;
            }
        }
        return true;
    }
    return false;
}

bool Newcomer::FollowObjective() {
    const std::string line = Instruction(objective);
    row.clear();
    good.clear();
    if (line.empty()) return false;
    const std::string verb(line.begin(), std::ranges::find(line, ' '));
    if (line.rfind("pick up", 0) == 0 || verb == "take") return GoToArrow(Kind::Tool);
    if (verb == "drive") return Fight();
    if (verb == "board" || verb == "walk" || verb == "set") return GoToArrow(Kind::Other);
    if (verb == "sell") {
        // "Sell wood at the wood market": only that market's panel will do.
        if (const auto source = SourceNamed(line.substr(4))) good = CounterFor(*source);
        return UseBuilding("Sell");
    }
    if (verb == "hire") return UseBuilding("Hire");
    if (verb == "upgrade") {
        // "Upgrade the axe at the forge": the panel has a row for each tool, named.
        const std::size_t named = line.find("the ");
        const std::size_t at = line.find(" at ");
        if (named != std::string::npos && at != std::string::npos && at > named)
            row = line.substr(named + 4, at - named - 4);
        return UseBuilding("Upgrade");
    }
    if (verb == "build" || Says(line, {"site"})) return Work(Kind::Site, true);
    if (const auto source = SourceNamed(line)) return Work(*source, true);
    return GoToArrow(Kind::Other);
}

bool Newcomer::Work(Kind kind, bool nearArrow) {
    if (TakeFromStore(CounterFor(kind))) return true;
    const Picture* thing = Choose(kind, nearArrow);
    // Some sites, such as a bridge, show whole from the start: the arrow and the price over them tell.
    if (!thing && kind == Kind::Site) {
        const Picture* arrow = sight.First(Kind::Arrow);
        thing = Choose(Kind::Building, true);
        if (!arrow || !thing || !thing->box.Contains(arrow->foot)) thing = nullptr;
        if (thing) kind = Kind::Building;
    }
    // A source that the guidance points at let it down before: look elsewhere.
    if (!thing) {
        // The marker of what it seeks, or the star, shows where more lies: a person walks that way.
        // When that way has been barred for a while, as by water, it wanders instead.
        constexpr int kBarred = 4;
        // When what the guidance shows was out of reach, it goes back to where it gathered such last.
        constexpr float kFar = 8;  ///< Metres.
        const auto known = gatheredAt.find(std::string(CounterFor(kind)));
        if (known != gatheredAt.end() && (outOfReach || detour >= 2) && sight.figure &&
            glm::distance(engine::Flat(known->second), engine::Flat(sight.figure->place)) > kFar) {
            const Vec3 apart = known->second - sight.figure->place;
            return Explore(true, Vec2(apart.x, apart.z));
        }
        if (const auto way = Toward(CounterFor(kind)); way && detour < kBarred) return Explore(true, way);
        return Explore(CounterFor(kind).empty() || !sight.First(kind));
    }
    Aim aim{kind, thing->place};
    errand = kind == Kind::Site || kind == Kind::Building ? "building at a site"
                                                          : "gathering from " + thing->model;
    const std::string family = thing->model;
    const bool reached = WalkTo(aim);
    // A thing that went out of sight on the way, as a rock that is used up, let nothing down.
    if (!reached && !Find(aim)) return true;
    // Held back short of it, it tries only briefly.
    const Picture* there = reached ? Find(aim) : nullptr;
    constexpr int kFewSteps = 2;
    if (!reached || !WorkAt(aim, there && Touches(sight, *there) ? kSteps : kFewSteps)) {
        const bool source = !CounterFor(kind).empty();
        // A source that could not be walked to, as one across water, stays out of reach for a good while.
        constexpr double kOutOfReach = 120;
        if (aim.place) Shun(*aim.place, !reached && source ? kOutOfReach : kShunned);
        outOfReach = !reached && source;
        // Twice out of reach or silent, and never of use: sources that look like this are for later.
        constexpr int kFailures = 2;
        constexpr double kForgetAfter = 180;
        if (source && !answeredLooks.contains(family) && ++failures[family] >= kFailures) {
            failures[family] = 0;
            shunnedLooks[family] = Clock::Time() + kForgetAfter;
        }
    }
    return true;
}

bool Newcomer::TakeFromStore(std::string_view goods) {
    if (goods.empty()) return false;
    // A store shows a bar over it with what it holds, as "18 / 60" or "Full: 60", beside the icon of its
    // goods.
    constexpr int kWorthAWalk = 15;
    const Picture* store = nullptr;
    for (const Icon& icon : sight.icons) {
        if (icon.sprite != goods || icon.rect.Center().x < sight.screen.x * 0.3f) continue;
        for (const Writing& writing : sight.texts) {
            const Vec2 offset = writing.rect.Center() - icon.rect.Center();
            int held = 0;
            int room = 0;
            if (offset.x <= 0 || offset.x > icon.rect.size.x * 3 ||
                std::abs(offset.y) > icon.rect.size.y * 0.5f ||
                (std::sscanf(writing.text.c_str(), "%d / %d", &held, &room) != 2 &&
                 std::sscanf(writing.text.c_str(), "Full: %d", &held) != 1) ||
                held < kWorthAWalk)
                continue;
            // The building under the bar.
            for (const Picture& thing : sight.things) {
                if (thing.kind != Kind::Building || IsShunned(thing.place) ||
                    thing.foot.y > writing.rect.Center().y ||
                    writing.rect.Center().x < thing.box.position.x ||
                    writing.rect.Center().x > thing.box.Max().x)
                    continue;
                if (!store || glm::distance(thing.foot, writing.rect.Center()) <
                                  glm::distance(store->foot, writing.rect.Center()))
                    store = &thing;
            }
        }
    }
    if (!store) return false;
    errand = "taking from a store";
    Aim aim{Kind::Building, store->place};
    if (!WalkTo(aim)) {
        if (aim.place) Shun(*aim.place, kShunned);
        return true;
    }
    // It pours out while the figure stands by, and the servants keep filling it: it does not wait for them.
    constexpr int kFewSteps = 2;
    constexpr double kLongest = 20;
    int silent = 0;
    for (const double stop = Clock::RealTime() + kLongest; Clock::RealTime() < stop;) {
        if (StandForAnswer(kPatience, goods)) {
            silent = 0;
            continue;
        }
        const Picture* seen = Find(aim);
        if (!seen || ++silent > kFewSteps) break;
        StepToward(*seen);
    }
    if (aim.place) Shun(*aim.place, kShunned);
    return true;
}

bool Newcomer::UseBuilding(std::string_view verb) {
    errand = "pressing " + std::string(verb);
    if (Press(verb)) return true;
    // The building is the one under the arrow; without an arrow in sight, the markers lead to it.
    const Picture* arrow = sight.First(Kind::Arrow);
    const Picture* building = arrow ? Choose(Kind::Building, true) : nullptr;
    // Only the one under the arrow will do: a wall or a tent beside it has no such button.
    if (building && !building->box.Contains(arrow->foot)) building = nullptr;
    if (!building && verb == "Sell") return SellAtMarket();
    if (!building) return Explore();
    Aim aim{Kind::Building, building->place};
    if (!WalkTo(aim)) {
        if (aim.place) Shun(*aim.place, kShunned);
        // Something bars the way to it, as a wall round a town: the next walk looks for a way round.
        detour = std::max(detour, 1);
        return true;
    }
    hands.LetGo();
    // The panel opens a moment after the figure stops beside the building.
    for (int step = 0; step <= kSteps; ++step) {
        const double until = Clock::RealTime() + kPatience;
        while (Clock::RealTime() < until) {
            if (Press(verb)) return true;
            Frame();
        }
        const Picture* seen = Find(aim);
        if (!seen) break;
        StepToward(*seen);
    }
    if (aim.place) Shun(*aim.place, kShunned);
    return true;
}

bool Newcomer::Press(std::string_view verb) {
    const Writing* button = nullptr;
    if (!FindButton(verb, button)) return false;
    const Rect pressed = button->rect;
    const Counts before = Counts::Of(sight);
    Tap(verb);
    for (const double end = Clock::RealTime() + 1.5; Clock::RealTime() < end;) {
        Frame();
        if (before.Answered(Counts::Of(sight))) return true;
    }
    // Nothing happened: the price beside the button tells what is missing.
    errand = "earning the price of " + std::string(verb);
    // Selling brings coins in: a coin beside a Sell button belongs to the price of the one next to it.
    const std::string lacking = Lacking(pressed, verb == "Sell" ? "coin" : "");
    if (lacking == "coin") return SellAtMarket();
    if (const auto source = SourceOf(lacking)) return Work(*source, false);
    return Explore();
}

std::string Newcomer::Lacking(const Rect& button, std::string_view never) const {
    for (const Icon& icon : sight.icons) {
        if (icon.sprite == never || std::abs(icon.rect.Center().y - button.Center().y) > button.size.y * 2)
            continue;
        const auto has = sight.Counter(icon.sprite);
        if (!has) continue;
        for (const Writing& writing : sight.texts) {
            const Vec2 offset = writing.rect.Center() - icon.rect.Center();
            if (offset.x <= 0 || offset.x > icon.rect.size.x * 3 ||
                std::abs(offset.y) > icon.rect.size.y * 0.6f)
                continue;
            const int price = std::atoi(writing.text.c_str());
            if (price > *has) return icon.sprite;
        }
    }
    return {};
}

bool Newcomer::SellAtMarket() {
    if (FindButtonNamed("Sell")) return Press("Sell");
    // A market looks like one: a stall with goods on it.
    const Picture* market = nullptr;
    for (const Picture& thing : sight.things) {
        if (thing.kind != Kind::Building || thing.model.find("Market") == std::string::npos ||
            IsShunned(thing.place))
            continue;
        // The line names the goods; without a name, any stall but the one that sells food.
        const bool sellsFood = thing.model.find("food") != std::string::npos;
        if (good.empty() ? !sellsFood : thing.model.find(good) != std::string::npos) market = &thing;
    }
    if (!market) return Explore();
    Aim aim{Kind::Building, market->place};
    if (!WalkTo(aim)) {
        if (aim.place) Shun(*aim.place, kShunned);
        return true;
    }
    for (const double end = Clock::RealTime() + kPatience; Clock::RealTime() < end;) {
        if (FindButtonNamed("Sell")) return Press("Sell");
        Frame();
    }
    if (aim.place) Shun(*aim.place, kShunned);
    return true;
}

bool Newcomer::GoToArrow(Kind kind) {
    errand = kind == Kind::Tool ? "picking up a tool" : "going where the arrow points";
    // A tool is picked up by walking onto the ring that it hovers over: on from beside its picture until the
    // feet are under it. Once the figure is so near that the tool looks as if in hand, the arrow over it
    // still marks the place.
    const auto stepOnto = [this](const Aim& aim) {
        for (const double stop = Clock::RealTime() + 0.6; Clock::RealTime() < stop;) {
            const Picture* tool = Find(aim);
            const Picture* mark = tool ? tool : sight.First(Kind::Arrow);
            if (!mark) break;
            const Vec2 way = mark->foot - FeetOf(sight);
            if (glm::length(way) < sight.metre * 0.3f) break;
            hands.Push(way);
            Frame();
        }
    };
    if (const Picture* thing = kind != Kind::Other ? Choose(kind, true) : nullptr) {
        Aim aim{kind, thing->place};
        WalkTo(aim);
        stepOnto(aim);
        Pause(0.5f);
        return true;
    }
    const Picture* arrow = sight.First(Kind::Arrow);
    if (!arrow) return Explore();
    Aim aim{Kind::Arrow, arrow->place};
    WalkTo(aim);
    if (kind == Kind::Tool) {
        stepOnto(aim);
        hands.LetGo();
    }
    return true;
}

bool Newcomer::Fight() {
    errand = "fighting";
    const Picture* raider = sight.Nearest(Kind::Raider);
    if (!raider) return GoToArrow(Kind::Other);
    // Metres on screen at which it stops to let the bow work: short of its reach, since distances up the
    // screen look shorter than they are.
    constexpr float kBowshot = 5;
    const float metres = glm::distance(raider->foot, FeetOf(sight)) / sight.metre;
    if (metres > kBowshot) {
        hands.Push(raider->foot - FeetOf(sight));
        for (const double stop = Clock::RealTime() + 0.5; Clock::RealTime() < stop;) Frame();
    }
    hands.LetGo();
    StandForAnswer(1.5f);
    return true;
}

std::optional<Vec2> Newcomer::Toward(std::string_view sprite) const {
    // The marker with the icon of what is sought leads to the nearest, which may lie beyond water; after
    // a barred walk or two the star, which leads to the goal, is tried first.
    const std::string_view first = detour < 2 ? sprite : std::string_view("star");
    for (const std::string_view wanted : {first, sprite, std::string_view("star")}) {
        if (wanted.empty()) continue;
        const auto marker = std::ranges::find(sight.markers, wanted, &Icon::sprite);
        if (marker != sight.markers.end()) return marker->rect.Center() - FeetOf(sight);
    }
    return std::nullopt;
}

bool Newcomer::Explore(bool guided, std::optional<Vec2> toward) {
    errand = "exploring";
    Vec2 way;
    if (toward) {
        way = *toward;
    } else if (!guided) {
        const float angle = whims.Value() * 6.2832f;
        way = {std::cos(angle), std::sin(angle)};
    } else if (const Picture* pointer = sight.First(Kind::Pointer);
               pointer && glm::length(pointer->heading) > 0) {
        way = pointer->heading;
    } else if (const Picture* arrow = sight.First(Kind::Arrow)) {
        way = arrow->foot - FeetOf(sight);
    } else if (const auto star = std::ranges::find(sight.markers, std::string("star"), &Icon::sprite);
               star != sight.markers.end()) {
        // The star is the goal's; the others mark places of their own.
        way = star->rect.Center() - FeetOf(sight);
    } else if (starWay && starWay->objective == objective && Clock::Time() - starWay->seen < kStarMemory) {
        // The star goes as soon as the goal's place comes on screen, though it may lie under the line at the
        // top or the counters: a person keeps going the way it led.
        way = starWay->way;
    } else if (!sight.markers.empty()) {
        way = sight.markers.front().rect.Center() - FeetOf(sight);
    } else {
        const float angle = whims.Value() * 6.2832f;
        way = {std::cos(angle), std::sin(angle)};
    }
    // A bridge is tried between walks round, each time from where the last walk left off.
    if (detour > 0 && !std::exchange(bridgeFailed, false) && (CrossBridge(way) || PassGate(way))) return true;
    // After a walk that got nowhere, it tries further and further to one side, as round a cliff or a hull.
    if (detour > 0) {
        const float turn =
            glm::radians(40.0f) * static_cast<float>((detour + 1) / 2) * (detour % 2 ? 1.0f : -1.0f);
        way = {way.x * std::cos(turn) - way.y * std::sin(turn),
               way.x * std::sin(turn) + way.y * std::cos(turn)};
    }
    const Vec2 start = FlatPlace();
    for (const double stop = Clock::RealTime() + 2.5; Clock::RealTime() < stop;) {
        hands.Push(way);
        Frame();
    }
    constexpr float kProgress = 1.5f;  ///< Metres that count as getting somewhere.
    const float gone = glm::dot(FlatPlace() - start, glm::length(way) > 0 ? glm::normalize(way) : Vec2());
    detour = gone < kProgress ? std::min(detour + 1, 8) : 0;
    if (detour == 0) bridgeFailed = false;
    hands.LetGo();
    return true;
}

bool Newcomer::CrossBridge(Vec2 way) {
    const auto bridge = std::ranges::find_if(sight.things, [](const Picture& thing) {
        return thing.kind == Kind::Building && thing.model.find("bridge") != std::string::npos;
    });
    if (bridge == sight.things.end() || glm::length(way) == 0) return false;
    // A bridge runs along the longer side of its picture; it helps only when the way lies along it.
    Vec2 along = bridge->box.size.x > bridge->box.size.y ? Vec2(1, 0) : Vec2(0, 1);
    if (glm::dot(along, way) < 0) along = -along;
    if (glm::dot(along, glm::normalize(way)) < 0.5f) return false;
    errand = "crossing a bridge";
    // It is stepped onto from the path that leads to it: on the line through where it stands, short of its
    // near end. Its picture reaches down to the water, so only that line tells where the deck runs. The
    // view follows the figure, so that place is read afresh from the bridge's picture at each look.
    Aim aim{Kind::Building, bridge->place};
    const auto nearEnd = [&](const Picture& seen) {
        const float half = std::max(seen.box.size.x, seen.box.size.y) * 0.5f;
        return seen.foot + along * (glm::dot(seen.box.Center() - seen.foot, along) - half - sight.metre);
    };
    // Pixels from the figure's feet across to the line of the deck.
    const auto offLine = [&](const Picture& seen) {
        const Vec2 apart = seen.foot - FeetOf(sight);
        return apart - along * glm::dot(apart, along);
    };
    const Vec2 start = FlatPlace();
    float closest = 1e9f;
    double closerAt = Clock::RealTime();
    double sidestepUntil = 0;
    Vec2 sidestep;
    for (const double stop = Clock::RealTime() + 3; Clock::RealTime() < stop;) {
        const Picture* seen = Find(aim);
        if (!seen) break;
        const Vec2 left = nearEnd(*seen) - FeetOf(sight);
        const float metres = glm::length(left) / sight.metre;
        if (metres < 0.5f) break;
        if (metres < closest - 0.3f) {
            closest = metres;
            closerAt = Clock::RealTime();
        } else if (Clock::RealTime() - closerAt > 1 && Clock::RealTime() > sidestepUntil) {
            // Something stands between it and the bridge: go round it.
            sidestep = whims.Value() < 0.5f ? Vec2(-left.y, left.x) : Vec2(left.y, -left.x);
            sidestepUntil = Clock::RealTime() + 0.6;
            closerAt = Clock::RealTime() + 0.6;
        }
        hands.Push(Clock::RealTime() < sidestepUntil ? sidestep : left);
        Frame();
    }
    // Along the deck, keeping to its middle.
    for (const double stop = Clock::RealTime() + 4; Clock::RealTime() < stop;) {
        const Picture* seen = Find(aim);
        hands.Push(along + (seen ? offLine(*seen) / sight.metre : Vec2()));
        Frame();
    }
    hands.LetGo();
    // A bridge crossed is some metres gone its way; otherwise the next walk goes round instead.
    constexpr float kAcross = 3;
    if (glm::dot(FlatPlace() - start, along) >= kAcross) {
        detour = 0;
    } else {
        bridgeFailed = true;
    }
    return true;
}

bool Newcomer::PassGate(Vec2 way) {
    // Of the gateways in sight, the one nearest the way; one well behind is no help.
    const Picture* gate = nullptr;
    const auto off = [&](const Picture& thing) {
        return glm::dot(glm::normalize(thing.foot - FeetOf(sight)), glm::normalize(way));
    };
    for (const Picture& thing : sight.things) {
        if (thing.kind != Kind::Building || !thing.model.ends_with("/gate") || IsShunned(thing.place) ||
            glm::distance(thing.foot, FeetOf(sight)) < sight.metre || off(thing) < -0.3f)
            continue;
        if (!gate || off(thing) > off(*gate)) gate = &thing;
    }
    if (!gate) return false;
    errand = "going through a gate";
    const Vec2 start = FlatPlace();
    Aim aim{Kind::Building, gate->place};
    const bool reached = WalkTo(aim);
    // On through it, the way it was walked to.
    const Vec2 through = FlatPlace() - start;
    for (const double stop = Clock::RealTime() + 1.5; reached && Clock::RealTime() < stop;) {
        hands.Push(glm::length(through) > 0 ? through : way);
        Frame();
    }
    hands.LetGo();
    if (aim.place) Shun(*aim.place, kShunned);
    bridgeFailed = true;
    return true;
}

Vec2 Newcomer::FlatPlace() const {
    // On screen, right is x and up is z on the ground.
    return sight.figure ? Vec2(sight.figure->place.x, sight.figure->place.z) : Vec2();
}

const Picture* Newcomer::Find(const Aim& aim) const {
    if (!aim.place) return nullptr;
    const Picture* best = nullptr;
    float nearest =
        aim.kind == Kind::Raider || aim.kind == Kind::Animal || aim.kind == Kind::Arrow ? 3.0f : 0.6f;
    for (const Picture& thing : sight.things) {
        if (thing.kind != aim.kind) continue;
        const float apart = glm::distance(engine::Flat(thing.place), engine::Flat(*aim.place));
        if (apart < nearest) {
            nearest = apart;
            best = &thing;
        }
    }
    return best;
}

const Picture* Newcomer::Choose(Kind kind, bool nearArrow) const {
    const Picture* arrow = nearArrow ? sight.First(Kind::Arrow) : nullptr;
    Vec2 from = arrow ? arrow->foot : FeetOf(sight);
    // Without the arrow in sight, the star at the screen's edge shows which way the goal lies.
    const auto star = std::ranges::find(sight.markers, std::string("star"), &Icon::sprite);
    if (nearArrow && !arrow && star != sight.markers.end()) from = star->rect.Center();
    const Picture* best = nullptr;
    // A source with more pieces on it has more to give.
    const auto cost = [&](const Picture& thing) {
        return glm::distance(thing.foot, from) *
               (kind == Kind::Site ? 1.0f : 2.0f / (1 + std::min(thing.parts, 4)));
    };
    const auto isShunnedLook = [&](const Picture& thing) {
        const auto look = shunnedLooks.find(thing.model);
        return look != shunnedLooks.end() && look->second > Clock::Time();
    };
    for (const Picture& thing : sight.things) {
        if (thing.kind != kind || IsShunned(thing.place)) continue;
        // The arrow over a thing says that this one will answer, whatever others like it did.
        if (arrow && thing.box.Contains(arrow->foot)) return &thing;
        if (isShunnedLook(thing)) continue;
        if (!best || cost(thing) < cost(*best)) best = &thing;
    }
    return best;
}

std::optional<Newcomer::Ring> Newcomer::RingInSight() const {
    // Seen from above at a slant, the ring is an ellipse on screen, wider than it is tall. Through the
    // pieces' feet: x² + a y² + d x + e y + f = 0, fitted by least squares, as only an arc may show.
    std::array<std::array<double, 5>, 4> sums{};
    int pieces = 0;
    for (const Picture& seen : sight.things) {
        if (seen.kind != Kind::Building || !seen.model.starts_with("buildings/wall")) continue;
        const double x = seen.foot.x / sight.metre;
        const double y = seen.foot.y / sight.metre;
        const std::array<double, 4> row{y * y, x, y, 1};
        for (std::size_t i = 0; i < 4; ++i) {
            for (std::size_t j = 0; j < 4; ++j) sums[i][j] += row[i] * row[j];
            sums[i][4] -= row[i] * x * x;
        }
        ++pieces;
    }
    constexpr int kFewest = 4;  ///< Fewer pieces make no ring.
    if (pieces < kFewest) return std::nullopt;
    for (std::size_t column = 0; column < 4; ++column) {
        std::size_t pivot = column;
        for (std::size_t i = column + 1; i < 4; ++i)
            if (std::abs(sums[i][column]) > std::abs(sums[pivot][column])) pivot = i;
        if (std::abs(sums[pivot][column]) < 1e-9) return std::nullopt;
        std::swap(sums[column], sums[pivot]);
        for (std::size_t i = 0; i < 4; ++i) {
            if (i == column) continue;
            const double factor = sums[i][column] / sums[column][column];
            for (std::size_t j = column; j < 5; ++j) sums[i][j] -= factor * sums[column][j];
        }
    }
    const double a = sums[0][4] / sums[0][0];
    const double d = sums[1][4] / sums[1][1];
    const double e = sums[2][4] / sums[2][2];
    const double f = sums[3][4] / sums[3][3];
    // Pieces that lie nearly on a line fit no ellipse of the ring's shape.
    constexpr double kFlattest = 0.2;
    constexpr double kSmallest = 3;  ///< Metres across.
    if (a < kFlattest || a > 1 / kFlattest) return std::nullopt;
    Ring ring;
    const double x = -d / 2;
    const double y = -e / (2 * a);
    const double wide = x * x + a * y * y - f;
    if (wide < kSmallest * kSmallest) return std::nullopt;
    ring.middle = Vec2(static_cast<float>(x), static_cast<float>(y)) * sight.metre;
    ring.size =
        Vec2(static_cast<float>(std::sqrt(wide)), static_cast<float>(std::sqrt(wide / a))) * sight.metre;
    return ring;
}

bool Newcomer::Ring::Inside(Vec2 point) const {
    const Vec2 apart = (point - middle) / size;
    return glm::dot(apart, apart) < 1;
}

std::optional<std::pair<const Picture*, Vec2>> Newcomer::Gateway(const Picture& thing) const {
    const auto ring = RingInSight();
    const Vec2 feet = FeetOf(sight);
    // Only from inside: a ring has no wall between a point within it and any gateway. A piece of the ring is
    // reached from either side.
    if (!ring || !ring->Inside(feet) || ring->Inside(thing.foot) || thing.model.starts_with("buildings/wall"))
        return std::nullopt;
    const Picture* gate = nullptr;
    const auto detour = [&](const Picture& seen) {
        return glm::distance(feet, seen.foot) + glm::distance(seen.foot, thing.foot);
    };
    for (const Picture& seen : sight.things) {
        if (seen.kind != Kind::Building || !seen.model.ends_with("/gate") || IsShunned(seen.place)) continue;
        if (!gate || detour(seen) < detour(*gate)) gate = &seen;
    }
    if (!gate) return std::nullopt;
    // Out through it across the line of the wall, which runs along the wider side of its picture.
    Vec2 across = gate->box.size.x > gate->box.size.y ? Vec2(0, 1) : Vec2(1, 0);
    if (glm::dot(across, gate->foot - ring->middle) < 0) across = -across;
    return std::pair{gate, across};
}

void Newcomer::GoOutBy(Aim gate, Vec2 through) {
    const Picture* seen = Find(gate);
    if (!seen) return;
    const double giveUpAt =
        Clock::RealTime() + 3 + glm::distance(seen->foot, FeetOf(sight)) / sight.metre / 2;
    constexpr float kAtGate = 1;  ///< Metres.
    while (Clock::RealTime() < giveUpAt && (seen = Find(gate))) {
        const Vec2 way = seen->foot - FeetOf(sight);
        if (glm::length(way) < kAtGate * sight.metre) {
            for (const double stop = Clock::RealTime() + 1.5; Clock::RealTime() < stop;) {
                hands.Push(through);
                Frame();
            }
            break;
        }
        hands.Push(way);
        Frame();
    }
    hands.LetGo();
}

bool Newcomer::WalkTo(Aim& aim) {
    const Picture* first = Find(aim);
    if (!first) return false;
    const float metres = glm::distance(first->foot, FeetOf(sight)) / sight.metre;
    double giveUpAt = Clock::RealTime() + 4 + metres / 2;
    double sidestepUntil = 0;
    Vec2 sidestep;
    float closest = metres;
    double closerAt = Clock::RealTime();
    // Held back by the town's wall from inside, it goes out by a gateway, once a walk; beyond it, it heads
    // the way the thing lay until it comes into sight again.
    bool byGate = false;
    Vec2 lastWay;
    double seekUntil = 0;
    while (true) {
        const Picture* thing = Find(aim);
        if (!thing && Clock::RealTime() < seekUntil) {
            hands.Push(lastWay);
            Frame();
            continue;
        }
        if (!thing) {
            hands.LetGo();
            return false;
        }
        aim.place = thing->place;
        if (aim.kind != Kind::Arrow && Touches(sight, *thing)) break;
        const Vec2 way = thing->foot - FeetOf(sight);
        const float now = glm::length(way) / sight.metre;
        if (aim.kind == Kind::Arrow && now < 0.8f) break;
        if (Clock::RealTime() > giveUpAt) {
            hands.LetGo();
            return false;
        }
        // Held back close by, as at the water's edge by ripples with fish in them: it may be near enough.
        constexpr float kNear = 4;  ///< Metres.
        const bool stalled = Clock::RealTime() - closerAt > 1 && Clock::RealTime() > sidestepUntil;
        if (stalled && now < kNear && !CounterFor(aim.kind).empty()) break;
        if (stalled && !byGate && aim.kind != Kind::Arrow) {
            if (const auto gateway = Gateway(*thing)) {
                byGate = true;
                const Vec2 from = FlatPlace();
                GoOutBy(Aim{Kind::Building, gateway->first->place}, gateway->second);
                // The thing lay that way from where the walk to the gate began.
                lastWay = way / sight.metre - (FlatPlace() - from);
                constexpr double kSeek = 4;
                seekUntil = Clock::RealTime() + kSeek;
                giveUpAt = seekUntil + 4 + glm::length(lastWay) / 2;
                closest = 1e9f;
                closerAt = Clock::RealTime();
                continue;
            }
        }
        if (now < closest - 0.3f) {
            closest = now;
            closerAt = Clock::RealTime();
        } else if (stalled) {
            // Something is in the way: go round it.
            sidestep = whims.Value() < 0.5f ? Vec2(-way.y, way.x) : Vec2(way.y, -way.x);
            sidestepUntil = Clock::RealTime() + 0.6;
            closerAt = Clock::RealTime() + 0.6;
        }
        hands.Push(Clock::RealTime() < sidestepUntil ? sidestep : way);
        Frame();
    }
    hands.LetGo();
    return true;
}

bool Newcomer::WorkAt(Aim& aim, int patience) {
    int steps = 0;
    const Picture* seen = Find(aim);
    const int fullness = seen ? seen->parts : 0;
    const std::string look = seen ? seen->model : std::string();
    while (steps <= patience) {
        if (StandForAnswer(kPatience, CounterFor(aim.kind))) {
            steps = 0;
            if (!look.empty()) answeredLooks.insert(look);
            if (aim.place && !CounterFor(aim.kind).empty()) {
                gatheredAt[std::string(CounterFor(aim.kind))] = *aim.place;
                outOfReach = false;
            }
            // Spent or taken: its picture is gone, or only a last piece grows back on it.
            const Picture* now = Find(aim);
            if (!now) return true;
            if (fullness > 1 && now->parts <= 1 && aim.kind != Kind::Site && aim.kind != Kind::Building) {
                if (aim.place) Shun(*aim.place, kShunned);
                return true;
            }
            continue;
        }
        const Picture* thing = Find(aim);
        if (!thing) return true;
        ++steps;
        StepToward(*thing);
    }
    return false;
}

bool Newcomer::StandForAnswer(float seconds, std::string_view watched) {
    hands.LetGo();
    Counts before = Counts::Of(sight);
    for (const double end = Clock::RealTime() + seconds; Clock::RealTime() < end;) {
        Frame();
        const Counts now = Counts::Of(sight);
        if (before.Answered(now, watched)) return true;
        // Pieces flying off beside the figure are an answer before they reach the counters; those beside a
        // servant at work nearby are the servant's.
        constexpr float kBeside = 3;  ///< Metres.
        const auto servantsOwn = [&](const Picture& piece) {
            const float fromFeet = glm::distance(piece.foot, FeetOf(sight));
            return std::ranges::any_of(sight.things, [&](const Picture& servant) {
                return servant.kind == Kind::Servant && glm::distance(piece.foot, servant.foot) < fromFeet;
            });
        };
        if (std::ranges::any_of(sight.things, [&](const Picture& thing) {
                return thing.kind == Kind::Item &&
                       glm::distance(thing.foot, FeetOf(sight)) < kBeside * sight.metre &&
                       !servantsOwn(thing);
            }))
            return true;
        before.Follow(now);
    }
    return false;
}

bool Newcomer::FindButton(std::string_view words, const Writing*& found) const {
    // A button says a word or two; a longer line is something to read.
    constexpr std::size_t kLongestButton = 24;
    const std::string wanted = Lower(words);
    const std::string line = sight.Objective();
    const Writing* name = nullptr;
    for (const Writing& writing : sight.texts) {
        if (!row.empty() && Lower(writing.text) == row) name = &writing;
    }
    found = nullptr;
    if (wanted == "sell" && !good.empty() && !PanelSells(good)) return false;
    // A line that names the row, as "the hammer", means a panel that shows it: another building's own
    // button of that verb will not do.
    if (!row.empty() && !name) return false;
    for (const Writing& writing : sight.texts) {
        if (Lower(writing.text).rfind(wanted, 0) != 0 || writing.text == line ||
            (writing.text.size() > kLongestButton && wanted.size() <= kLongestButton))
            continue;
        // Of several, the one nearest the name of the row it is meant for.
        const auto apart = [&](const Writing& button) {
            return name ? glm::distance(button.rect.Center(), name->rect.Center()) : 0.0f;
        };
        if (!found || apart(writing) < apart(*found)) found = &writing;
    }
    return found != nullptr;
}

bool Newcomer::PanelSells(const std::string& goods) const {
    // A market's panel is headed with its name, as "Food Market".
    for (const Writing& writing : sight.texts) {
        const std::string title = Lower(writing.text);
        if (title.size() > 7 && title.ends_with(" market")) return title.find(goods) != std::string::npos;
    }
    return true;
}

bool Newcomer::FindButtonNamed(std::string_view words) const {
    const Writing* found = nullptr;
    return FindButton(words, found);
}

bool Newcomer::Tap(std::string_view words) {
    const Writing* writing = nullptr;
    if (FindButton(words, writing)) {
        Hands::Press(writing->rect.Center());
        for (int i = 0; i < 4; ++i) frame();
        Hands::Lift();
        for (int i = 0; i < 8; ++i) frame();
        See();
        return true;
    }
    return false;
}

void Newcomer::StepToward(const Picture& thing) {
    hands.Push(thing.foot - FeetOf(sight));
    for (const double stop = Clock::RealTime() + kStep; Clock::RealTime() < stop;) Frame();
    hands.LetGo();
}

void Newcomer::Pause(float seconds) {
    hands.LetGo();
    for (const double end = Clock::RealTime() + seconds; Clock::RealTime() < end;) Frame();
}

void Newcomer::Frame() {
    frame();
    if (Clock::Frame() % kFramesPerLook != 0) return;
    See();
    if (!interruptible) return;
    // A card, the loading screen or a new objective call for a fresh look; a line is read for a moment
    // before it is acted on.
    constexpr double kReading = 1;
    if (Lower(sight.Objective()) == objective) {
        changedAt.reset();
    } else if (!changedAt) {
        changedAt = Clock::RealTime();
    }
    if (!sight.figure || sight.Text("go on living here") || sight.Text("no thanks") ||
        sight.Text("placeholder advert") || (changedAt && Clock::RealTime() - *changedAt >= kReading))
        throw Interruption();
}

void Newcomer::See() {
    sight = Look();
    const auto star = std::ranges::find(sight.markers, std::string("star"), &Icon::sprite);
    if (star != sight.markers.end())
        starWay = StarWay{star->rect.Center() - FeetOf(sight), Lower(sight.Objective()), Clock::Time()};
}

void Newcomer::Shun(Vec3 place, double seconds) {
    std::erase_if(shunned, [](const auto& entry) { return entry.second < Clock::Time(); });
    shunned.emplace_back(place, Clock::Time() + seconds);
}

bool Newcomer::IsShunned(Vec3 place) const {
    return std::ranges::any_of(shunned, [&](const auto& entry) {
        // A heap of pieces is seen at the place of whichever piece is drawn first.
        constexpr float kSamePlace = 1.5f;  ///< Metres.
        return glm::distance(entry.first, place) < kSamePlace && entry.second >= Clock::Time();
    });
}

}  // namespace autoplay
