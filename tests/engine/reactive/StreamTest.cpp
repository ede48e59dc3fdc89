/*
 * Checks the order in which streams, properties, timers and per-frame callbacks deliver, and that
 * they fall silent when their lifespan ends. Most tests push values, and a marker for completion,
 * into one list and compare the whole of it, so a missing, extra or misplaced call shows up.
 * Lifespans nest under the fixture's own, and disposing an owner ends what was begun within it.
 * Several tests subscribe, dispose or emit from inside a handler, where the order is easiest to
 * break.
 */
#include "engine/core/Error.h"
#include "engine/reactive/Roster.h"
#include "engine/reactive/Subject.h"
#include "engine/reactive/Timers.h"
#include "support/GameTest.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

struct StreamTest : GameTest {
    // Kept in the same list as the values, so that completion has a place in their order.
    static constexpr int kCompleted = -1;

    void Record(const Stream<int>& stream) {
        stream.Subscribe(
            span, [this](int value) { seen.push_back(value); }, [this] { seen.push_back(kCompleted); });
    }

    Subscription subscription;
    // Begun from the subscription declared just above, which therefore has to stay ahead of it.
    Lifespan span = subscription.Begin();
    std::vector<int> seen;
};

/// A member of a crowd, with a place of its own in a phase's work.
struct Walker : Tracked {
    // Join takes a member function as a template argument; this one passes the call on, so that
    // each walker can be given its own action.
    void Tick() const { onTick(); }
    std::function<void()> onTick;
    Beat beat;
};

/// Something of a kind that the runtime lists.
struct Listed {
    int tag;
};

TEST_F(StreamTest, ARosterListsTheLiveInTheOrderInWhichTheyJoined) {
    std::array<Listed, 5> listed{{{0}, {1}, {2}, {3}, {4}}};
    std::array<Subscription, 3> owners;
    const Lifespan outer = owners[0].Renew(span);
    const Lifespan inner = owners[1].Renew(outer);
    const auto tags = [] {
        std::vector<int> found;
        for (const Listed* member : Roster<Listed>::Members()) found.push_back(member->tag);
        return found;
    };
    Roster<Listed>::Join(listed[0], span);
    Roster<Listed>::Join(listed[1], inner);
    Roster<Listed>::Join(listed[2], Lifespan());  // Already over.
    // Nested three deep: the owners' spans lie one inside the other, below the fixture's.
    Roster<Listed>::Join(listed[3], owners[2].Renew(inner));
    Roster<Listed>::Join(listed[4], outer);
    EXPECT_THAT(tags(), ElementsAre(0, 1, 3, 4));
    owners[2].Dispose();
    EXPECT_THAT(tags(), ElementsAre(0, 1, 4));
    owners[0].Dispose();  // And the one nested in it.
    EXPECT_THAT(tags(), ElementsAre(0));
    // An item refused earlier because its span was over may still join under a live one.
    Roster<Listed>::Join(listed[2], span);
    EXPECT_EQ(Roster<Listed>::First(), &listed[0]);
    EXPECT_EQ(Roster<Listed>::Count(), 2);
    subscription.Dispose();
    EXPECT_EQ(Roster<Listed>::First(), nullptr);
    EXPECT_THAT(tags(), ElementsAre());
}

// Emitting 1 records it, disposes the second subscriber before its turn, adds a late one and emits
// 2 from within. Both live handlers hear 2, giving 2 and 102. The late one joined during the
// emission of 1 and must not receive it, so there is no 101.
TEST_F(StreamTest, HandlersMaySubscribeDisposeAndEmit) {
    Subject<int> subject;
    Subscription second;
    subject.Observe().Subscribe(span, [&](int value) {
        seen.push_back(value);
        if (value != 1) return;
        second.Dispose();
        subject.Observe().Subscribe(span, [&](int late) { seen.push_back(100 + late); });
        subject.Emit(2);
    });
    subject.Observe().Subscribe(second.Renew(span), [&] { ADD_FAILURE() << "disposed"; });
    subject.Emit(1);
    EXPECT_THAT(seen, ElementsAre(1, 2, 102));
}

TEST_F(StreamTest, EndingASpanSilencesWhatIsNestedInItAndNothingBesideIt) {
    Subject<int> subject;
    std::array<Subscription, 5> owners;
    const Lifespan outer = owners[0].Renew(span);
    const std::array spans = {outer, owners[1].Renew(outer), owners[2].Renew(outer), owners[3].Renew(outer)};
    const Lifespan deep = owners[4].Renew(spans[2]);
    const auto listen = [&](const Lifespan& in, int tag) {
        subject.Observe().Filter([](int value) { return value > 0; }).Subscribe(in, [this, tag](int value) {
            seen.push_back(10 * value + tag);
        });
    };
    for (int tag = 0; tag < 4; ++tag) {
        listen(spans.at(tag), tag);
        subject.Observe().First().Subscribe(spans.at(tag), [] {});  // Gone before its span ends.
    }
    listen(deep, 4);
    // The filter keeps zero from the listeners, but it uses up the First() subscriptions, which
    // leaves gaps among those of each span before any span ends.
    subject.Emit(0);
    subject.Emit(1);
    owners[2].Dispose();  // Between two siblings, with one nested in it.
    // Subscribing in a span that is over does nothing, so tag 5 is never recorded.
    listen(deep, 5);
    subject.Emit(2);
    owners[0].Dispose();
    listen(spans[3], 6);
    subject.Emit(3);
    EXPECT_FALSE(deep.Alive());
    // A span begun inside one that has ended is over from the start.
    EXPECT_FALSE(owners[2].Renew(spans[1]).Alive());
    EXPECT_THAT(seen, ElementsAre(10, 11, 12, 13, 14, 20, 21, 23));
}

TEST_F(StreamTest, EachSubscriptionKeepsTheStateOfItsOwnStepsSmallOrLarge) {
    Subject<int> subject;
    // The counter lives in the predicate, so a subscription must get its own copy. The ballast
    // makes that state small or large, and reading it keeps it part of the result.
    const auto everySecond = [](auto ballast) {
        return [ballast, count = 0](int) mutable { return ++count % 2 == 0 && ballast[0] == 0; };
    };
    const Stream<int> small = subject.Observe().Filter(everySecond(std::array<char, 1>{}));
    const Stream<int> large = subject.Observe().Filter(everySecond(std::array<char, 200>{}));
    Record(small);
    Record(large.Map([](int value) { return 10 * value; }));
    subject.Emit(1);
    // These two start counting at 2 and so let 3 through, while the earlier pair, which counted
    // from 1, lets 2 and 4 through.
    Record(small);
    Record(large);
    for (const int value : {2, 3, 4}) subject.Emit(value);
    EXPECT_THAT(seen, ElementsAre(2, 20, 3, 3, 4, 40));
}

// The property delivers 5 during the subscribing itself, and the handler then sets 6 before First
// has returned from that delivery. Neither 6 nor the later 7 may arrive, and completion comes
// once.
TEST_F(StreamTest, FirstSurvivesASourceThatFiresWhileSubscribingAndFromItsHandler) {
    Property<int> amount(5);
    amount.Observe().First().Subscribe(
        span,
        [&](int value) {
            seen.push_back(value);
            amount.Set(6);
        },
        [&] { seen.push_back(kCompleted); });
    amount.Set(7);
    EXPECT_THAT(seen, ElementsAre(5, kCompleted));
}

TEST_F(StreamTest, EveryoneSeesACorrectedPropertyInOrder) {
    Property<int> amount;
    // Corrects 15 to 10 while 15 is still being delivered. The recorder subscribed later, yet must
    // see 15 before 10.
    amount.Observe().Subscribe(span, [&](int value) { amount.Set(std::min(value, 10)); });
    Record(amount.Observe());
    amount.Set(15);
    // The property already holds 10, so nothing is emitted.
    amount.Set(10);
    EXPECT_THAT(seen, ElementsAre(0, 15, 10));
}

TEST_F(StreamTest, SwitchMapFollowsTheLatestAndCompletesWithBoth) {
    Subject<int> outer;
    std::array<Subject<int>, 2> inner;
    Record(outer.Observe().SwitchMap([&](int index) { return inner.at(index).Observe(); }));
    outer.Emit(0);
    inner[0].Emit(1);
    outer.Emit(1);
    inner[0].Emit(2);
    // The outer stream ends first, but the inner one it switched to goes on; completion waits for
    // both.
    outer.Complete();
    inner[1].Emit(3);
    inner[1].Complete();
    EXPECT_THAT(seen, ElementsAre(1, 3, kCompleted));
}

TEST_F(StreamTest, WindowsOpenAndClose) {
    Subject<int> values;
    Subject<> open, close;
    Record(values.Observe().SkipUntil(open.Observe()).TakeUntil(close.Observe()));
    values.Emit(1);
    open.Emit();
    for (const int value : {2, 3}) values.Emit(value);
    close.Emit();
    values.Emit(4);
    EXPECT_THAT(seen, ElementsAre(2, 3, kCompleted));
}

TEST_F(StreamTest, TimersKeepTheirRhythmAndLeaveNothingBehind) {
    const int sinksBefore = untyped::Sink::Count();
    int ticks = 0;
    Interval(0.1f).Subscribe(span, [&] { ++ticks; });
    Record(Just(7).Delay(Timer(1)));
    // A second is 60 frames: nothing may come at the 59th.
    Step(59);
    EXPECT_THAT(seen, ElementsAre());
    Step();
    EXPECT_THAT(seen, ElementsAre(7, kCompleted));
    RunFor(99);
    // A hundred seconds in all at ten ticks each. Rounding errors that added up over the frames
    // would lose or add ticks.
    EXPECT_EQ(ticks, 1000);

    subscription.Dispose();
    EXPECT_EQ(PendingTimers(), 0);
    EXPECT_EQ(untyped::Sink::Count(), sinksBefore);
}

// A value passes and closes the gate for nine frames: 1 passes, 2 to 10 are dropped, 11 passes.
TEST_F(StreamTest, ThrottlePassesOneFrameInTen) {
    int frames = 0;
    Record(EveryFrame().Map([&] { return ++frames; }).Throttle(AfterFrames(9)));
    Step(25);
    EXPECT_THAT(seen, ElementsAre(1, 11, 21));
}

// Beats and plain subscribers share one order by time of joining. In the first pass walker 2 moves
// walker 0 to the end, ends walker 1's span and destroys the doomed one, whose turn is still to
// come: 0, 1, 2, 3, 4. The second pass shows the result: 0, 2, 4, 1.
TEST_F(StreamTest, BeatsKeepTheirPlaceAmongAPhasesSubscribersAndReadNobodyGone) {
    const auto record = [this](int tag) { return [this, tag] { seen.push_back(tag); }; };
    const auto join = [](Walker& walker, const Lifespan& in) {
        walker.beat.Join<&Walker::Tick>(Phase::Update, in, walker);
    };
    std::array<Walker, 3> walkers;
    auto doomed = std::make_unique<Walker>();
    Subscription shortLived;
    EveryFrame().Subscribe(span, record(0));
    walkers[0].onTick = record(1);
    join(walkers[0], span);
    EveryFrame().Subscribe(span, record(2));
    walkers[1].onTick = record(3);
    join(walkers[1], shortLived.Renew(span));
    walkers[2].onTick = [&, once = true]() mutable {
        seen.push_back(4);
        if (!std::exchange(once, false)) return;
        join(walkers[0], span);  // To the end, and not in this pass.
        shortLived.Dispose();
        doomed.reset();  // Its place comes later in this pass.
    };
    join(walkers[2], span);
    doomed->onTick = record(5);
    join(*doomed, span);
    Step(2);
    EXPECT_THAT(seen, ElementsAre(0, 1, 2, 3, 4, 0, 2, 4, 1));
    seen.clear();
    // Joining again gives up the old place, so 1 still comes once per pass.
    join(walkers[0], span);  // From a place that moved when the gone were dropped.
    Step(1);
    EXPECT_THAT(seen, ElementsAre(0, 2, 4, 1));
}

// A direct Emit lets the exception out to its caller. Within a frame it ends just the callback
// that threw: the recorder that comes later still gets its value, and each fault is noted under
// the name of the object whose lifetime the callback was tied to.
TEST_F(StreamTest, AnExceptionReachesTheEmitterButEndsOnlyOneCallbackOfAFrame) {
    const auto fail = [] { throw Error("refused"); };
    Subject<> subject;
    subject.Observe().Subscribe(span, fail);
    EXPECT_THROW(subject.Emit(), Error);

    NextFrame().Subscribe(GameObject::Create("Culprit").Lifetime(), fail);
    Walker stumbler;
    stumbler.onTick = fail;
    stumbler.beat.Join<&Walker::Tick>(Phase::Update, GameObject::Create("Stumbler").Lifetime(), stumbler);
    Record(NextFrame().Map([] { return 1; }));
    Step();
    EXPECT_THAT(seen, ElementsAre(1, kCompleted));
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("Culprit: refused"), HasSubstr("Stumbler: refused")));
}

}  // namespace
}  // namespace engine
