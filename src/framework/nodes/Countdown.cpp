/*
 * Runs a timer from `In` whose ticks first test the value in `GoesOn` and then change it in
 * `Tick`; the first failed test ends the timer and fires `finished`.
 */
#include "framework/nodes/Countdown.h"

#include "engine/reactive/Timers.h"

namespace framework {

void Countdown::Describe(engine::Schema<Countdown>& schema) {
    schema.Field("Start", &Countdown::start);
    schema.Field("Step Change", &Countdown::stepChange);
    schema.Field("Finish", &Countdown::finish);
    schema.Field("Time Between Steps", &Countdown::timeBetweenSteps);
    schema.Output("Update", &Countdown::update);
    schema.Output("Finished", &Countdown::finished);
    schema.Property("Current Time", &Countdown::current);
    schema.Method("In", &Countdown::In);
    schema.Method("Pause", &Countdown::Pause);
    schema.Method("Continue", &Countdown::Continue);
}

void Countdown::In() {
    current = start.Get();
    engine::Interval(timeBetweenSteps.Get())
        .TakeWhile([this] { return GoesOn(); })
        .Subscribe(
            Lifetime(), [this] { Tick(); }, [this] { finished(); });
}

bool Countdown::GoesOn() const {
    const float end = finish.Get();
    // The test comes before the step, so the value goes one step beyond the finish. From 3 to 0 by
    // -1, `update` fires at 2, 1, 0 and -1, and the fifth tick finishes.
    return end > start.Get() ? current <= end : current >= end;
}

void Countdown::Tick() {
    // A pause holds the value but not the timer, so `update` still fires.
    if (!paused) current += stepChange.Get();
    update();
}

}  // namespace framework
