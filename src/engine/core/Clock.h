#pragma once

#include <cstdint>

#include "engine/core/Runtime.h"

namespace engine {

/// The runtime's time, in seconds. It moves only when the runtime is stepped.
class Clock {
public:
    static constexpr float kPhysicsStep = 0.02f;
    /// A stall counts as no more than this much game time.
    static constexpr float kLongestFrame = 0.25f;

    /// Game time: it follows the time scale.
    static double Time();
    static float DeltaTime();

    /// Time since the start of the runtime, whatever the time scale.
    static double RealTime();
    static float RealDeltaTime();

    static std::int64_t Frame();
    static DateTime Now();

    /// 0 holds the game; frames go on.
    static void SetTimeScale(float scale);
    static float TimeScale();

    /// How far game time has run past the last physics step, from 0 to 1 of a step.
    static float PhysicsStepFraction();

private:
    friend class Runtime;
    /// Begins a frame and returns the number of physics steps that are due in it.
    static int Advance(float seconds);
};

}  // namespace engine
