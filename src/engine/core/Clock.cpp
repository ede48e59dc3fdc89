/*
 * Keeps game time, real time and the physics steps owed, in one state per runtime. Advance moves
 * them all at the start of a frame, and the getters give the same answers until the next one.
 */
#include "engine/core/Clock.h"

#include <algorithm>

namespace engine {

namespace {

struct ClockState {
    double time = 0;
    double realTime = 0;
    double unsimulated = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    std::int64_t frame = 0;
};

ClockState& State() {
    return Slot<ClockState>();
}

}  // namespace

double Clock::Time() {
    return State().time;
}

float Clock::DeltaTime() {
    return State().delta;
}

double Clock::RealTime() {
    return State().realTime;
}

float Clock::RealDeltaTime() {
    return State().realDelta;
}

std::int64_t Clock::Frame() {
    return State().frame;
}

DateTime Clock::Now() {
    using namespace std::chrono;
    if (const auto& calendar = Runtime::Current().Settings().calendar) return calendar(RealTime());
    // Without a calendar from the settings, the date starts at a fixed day and follows real time,
    // so that runs can be repeated.
    return sys_days(2025y / January / 1) + round<milliseconds>(duration<double>(RealTime()));
}

void Clock::SetTimeScale(float scale) {
    State().scale = std::max(scale, 0.0f);
}

float Clock::TimeScale() {
    return State().scale;
}

float Clock::PhysicsStepFraction() {
    return std::clamp(static_cast<float>(State().unsimulated) / kPhysicsStep, 0.0f, 1.0f);
}

int Clock::Advance(float seconds) {
    ClockState& clock = State();
    ++clock.frame;
    clock.realDelta = std::max(seconds, 0.0f);
    clock.realTime += clock.realDelta;
    // The cap comes before the scale: a stall of 1 s at scale 2 gives 0.5 s of game time.
    clock.delta = std::min(clock.realDelta, kLongestFrame) * clock.scale;
    clock.time += clock.delta;
    clock.unsimulated += clock.delta;
    // A frame of 0.05 s owes 2 steps and carries 0.01 s over. The small addition keeps rounding
    // from delaying a step that is due; it can leave `unsimulated` just below 0, hence the clamp
    // in PhysicsStepFraction.
    const int steps = static_cast<int>(clock.unsimulated / kPhysicsStep + 1e-4);
    clock.unsimulated -= steps * double{kPhysicsStep};
    return steps;
}

}  // namespace engine
