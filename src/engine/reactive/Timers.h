#pragma once

#include "engine/core/Runtime.h"
#include "engine/reactive/Stream.h"

/// Streams of the frame loop. Times are seconds of game time and count from the subscription; nothing here
/// delivers during the subscription itself.
namespace engine {

/// One unit, then completion.
Stream<> Timer(float seconds);
/// A unit every `period`, at most one in a frame. Add `StartWith()` for one at once.
Stream<> Interval(float period);
/// One unit in the given phase of the `frames`-th frame after this one, then completion.
Stream<> AfterFrames(int frames, Phase phase = Phase::Update);
inline Stream<> NextFrame() {
    return AfterFrames(1);
}

/// A unit each time the phase runs.
Stream<> Every(Phase phase);
inline Stream<> EveryFrame() {
    return Every(Phase::Update);
}
inline Stream<> EveryPhysicsStep() {
    return Every(Phase::PhysicsTick);
}
inline Stream<> EveryLateFrame() {
    return Every(Phase::LateUpdate);
}

/// How many timers wait; for finding leaks.
int PendingTimers();

}  // namespace engine
