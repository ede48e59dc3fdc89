#include "engine/reactive/Timers.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "engine/core/Clock.h"
#include "engine/core/Faults.h"
#include "engine/reactive/Subject.h"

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

struct PhaseTicks {
    std::array<std::optional<Subject<>>, kPhaseCount> subjects;
};

Stream<> Schedule(float seconds, std::optional<float> period) {
    return Stream<>([seconds, period](const untyped::SinkPtr& sink) {
        Slot<TimerQueue>().Add(sink, Clock::Time() + (seconds > 0 ? seconds : 0), period);
    });
}

}  // namespace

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
    auto& subject = Slot<PhaseTicks>().subjects.at(static_cast<std::size_t>(phase));
    if (!subject) Runtime::Current().Attach(phase, [&ticks = subject.emplace()] { ticks.EmitGuarded(); });
    return subject->Observe();
}

int PendingTimers() {
    return Slot<TimerQueue>().Count();
}

}  // namespace engine
