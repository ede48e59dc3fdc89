#include "engine/reactive/Timers.h"

#include <algorithm>
#include <array>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Faults.h"

namespace engine {

namespace {

/// Frame times are floats, so a sum of them may fall just short of a round time.
constexpr double kTolerance = 1e-4;

class TimerQueue {
public:
    TimerQueue() {
        Runtime::Current().Attach(Phase::Timers, [this] { Fire(); });
    }

    void Add(untyped::SinkPtr sink, double due, std::optional<float> period) {
        if (heap.size() >= pruneAt) Prune();
        heap.push_back({due, nextOrder++, period, std::move(sink)});
        std::ranges::push_heap(heap, Later);
    }

    int Count() {
        Prune();
        return static_cast<int>(heap.size());
    }

private:
    struct Entry {
        double due;
        std::uint64_t order;
        std::optional<float> period;
        untyped::SinkPtr sink;
    };

    static bool Later(const Entry& a, const Entry& b) {
        return std::tie(a.due, a.order) > std::tie(b.due, b.order);
    }

    void Fire() {
        const double now = Clock::Time();
        // Taken out first: a timer that a handler sets waits for the next frame, however short it is.
        std::vector<Entry> due;
        while (!heap.empty() && heap.front().due <= now + kTolerance) {
            std::ranges::pop_heap(heap, Later);
            due.push_back(std::move(heap.back()));
            heap.pop_back();
        }
        const Unit unit;
        for (const Entry& entry : due) {
            Guard(entry.sink->owner,
                  [&] { entry.period ? entry.sink->Next(&unit) : entry.sink->Last(&unit); });
            if (entry.period && entry.sink->Alive()) {
                Add(entry.sink, std::max(entry.due + *entry.period, now), entry.period);
            }
        }
    }

    void Prune() {
        std::erase_if(heap, [](const Entry& entry) { return !entry.sink->Alive(); });
        std::ranges::make_heap(heap, Later);
        pruneAt = heap.size() * 2 + 64;
    }

    std::vector<Entry> heap;
    std::uint64_t nextOrder = 0;
    std::size_t pruneAt = 64;
};

Stream<> Schedule(float seconds, std::optional<float> period) {
    return Stream<>([seconds, period](const untyped::SinkPtr& sink) {
        Slot<TimerQueue>().Add(sink, Clock::Time() + (seconds > 0 ? seconds : 0), period);
    });
}

}  // namespace

/// The subscribers of one phase and the beats that have joined it, in the order in which they came. Like a
/// subject's, a pass visits only those who were there when it began and are still alive.
class PhaseRound {
public:
    explicit PhaseRound(Phase phase) {
        Runtime::Current().Attach(phase, [this] { Run(); });
    }

    void Add(untyped::SinkPtr sink) {
        Entry entry{.sink = sink.get()};
        Add(entry, Holder{.sink = std::move(sink)});
    }
    void Add(Beat& beat, Tracked& member, void (*work)(Tracked&)) {
        Add(Entry{.member = &member, .work = work}, Holder{.beat = &beat, .owner = beat.node.owner});
        beat.place = entries.size() - 1;
    }

    /// The beat's place is left: it has ended, joined again or is gone.
    void Forget(const Beat& beat) {
        if (beat.place >= entries.size() || holders[beat.place].beat != &beat) return;
        entries[beat.place].member = nullptr;
        holders[beat.place].beat = nullptr;
    }

private:
    /// What a pass reads of a subscriber or a beat, and no more, so that the list takes few lines of memory:
    /// a beat's member and what it does there. Neither once the beat has left.
    struct Entry {
        untyped::Sink* sink = nullptr;
        Tracked* member = nullptr;
        void (*work)(Tracked&) = nullptr;
    };
    /// Beside each entry, what keeps it and what a fault is laid at.
    struct Holder {
        untyped::SinkPtr sink;
        Beat* beat = nullptr;
        Handle<const Tracked> owner;
    };

    void Add(Entry entry, Holder holder) {
        if (running == 0 && entries.size() >= pruneAt) Prune();
        entries.push_back(entry);
        holders.push_back(std::move(holder));
    }

    void Run() {
        ++running;
        bool metDead = false;
        const Unit unit;
        // By index, and with what is needed taken out first: a handler that subscribes moves the entries.
        for (std::size_t i = 0, end = entries.size(); i < end; ++i) {
            const Entry entry = entries[i];
            if (entry.sink) {
                if (entry.sink->Alive()) {
                    Guard(entry.sink->owner, [&] { entry.sink->Next(&unit); });
                } else {
                    metDead = true;
                }
            } else if (entry.member) {
                try {
                    entry.work(*entry.member);
                } catch (const std::exception& error) {
                    Faults::Report(holders[i].owner.Get(), error.what());
                }
            } else {
                metDead = true;
            }
        }
        if (--running == 0 && metDead) Prune();
    }

    void Prune() {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const Entry& entry = entries[i];
            if (entry.sink ? !entry.sink->Alive() : !entry.member) continue;
            entries[kept] = entry;
            holders[kept] = std::move(holders[i]);
            if (holders[kept].beat) holders[kept].beat->place = kept;
            ++kept;
        }
        entries.resize(kept);
        holders.resize(kept);
        pruneAt = kept * 2 + 4;
    }

    std::vector<Entry> entries;
    std::vector<Holder> holders;  ///< One for each entry.
    std::size_t pruneAt = 4;
    int running = 0;  ///< Passes under way.
};

namespace {

struct PhaseRounds {
    std::array<std::shared_ptr<PhaseRound>, kPhaseCount> rounds;
};

const std::shared_ptr<PhaseRound>& RoundOf(Phase phase) {
    auto& round = Slot<PhaseRounds>().rounds.at(static_cast<std::size_t>(phase));
    if (!round) round = std::make_shared<PhaseRound>(phase);
    return round;
}

}  // namespace

Beat::Beat() {
    node.beat = this;
    node.whenEnded = [](Lifespan::Node& ended) { static_cast<Span&>(ended).beat->Leave(); };
}

Beat::~Beat() {
    Leave();
}

void Beat::Leave() {
    if (const auto held = round.lock()) held->Forget(*this);
    round.reset();
}

void Beat::JoinPhase(Phase phase, const Lifespan& span, Tracked& joining, void (*doing)(Tracked&)) {
    Leave();
    span.Adopt(node);
    if (!node.Alive()) return;
    const std::shared_ptr<PhaseRound>& into = RoundOf(phase);
    round = into;
    into->Add(*this, joining, doing);
}

Stream<> Timer(float seconds) {
    return Schedule(seconds, std::nullopt);
}

Stream<> Interval(float period) {
    return Schedule(period, period > 0 ? period : 0);
}

Stream<> AfterFrames(int frames, Phase phase) {
    return Stream<>([frames, phase](const untyped::SinkPtr& out) {
        Every(phase).Subscribe(Lifespan(out),
                               [out = out.get(), due = Clock::Frame() + frames](const Unit& unit) {
                                   if (Clock::Frame() >= due) out->Last(&unit);
                               });
    });
}

Stream<> Every(Phase phase) {
    return Stream<>([weak = std::weak_ptr(RoundOf(phase))](const untyped::SinkPtr& sink) {
        if (const auto round = weak.lock()) round->Add(sink);
    });
}

int PendingTimers() {
    return Slot<TimerQueue>().Count();
}

}  // namespace engine
