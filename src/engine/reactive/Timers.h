#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

#include "engine/core/Handle.h"
#include "engine/core/Runtime.h"
#include "engine/reactive/Stream.h"

/// Streams of the frame loop. Times are seconds of game time and count from the subscription; nothing here
/// delivers during the subscription itself.
namespace engine {

class PhaseRound;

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

/// A member's own place in a phase's work, for what a crowd does in every frame. `Join` calls one of the
/// member's functions each time the phase runs, as a subscription to `Every` would, in the same order among
/// the phase's subscribers, until `span` is over or the beat joins again. The beat lives in the member, so
/// that a frame's pass reads the member's own memory instead of a subscriber record for each.
///
///     beat.Join<&Animator::Tick>(Phase::Animation, WhileEnabled(), *this);
class Beat {
public:
    Beat();
    Beat(const Beat&) = delete;
    Beat& operator=(const Beat&) = delete;
    ~Beat();

    /// `member` owns this beat.
    template <auto Work, std::derived_from<Tracked> T>
    void Join(Phase phase, const Lifespan& span, T& member) {
        JoinPhase(phase, span, member, [](Tracked& target) { (static_cast<T&>(target).*Work)(); });
    }
    /// From `Join` until its span is over; it reads only the beat.
    bool Alive() const { return node.Alive(); }

private:
    friend class PhaseRound;

    /// Its span, which gives up the beat's place as it ends.
    struct Span : Lifespan::Node {
        Beat* beat = nullptr;
    };

    void JoinPhase(Phase phase, const Lifespan& span, Tracked& member, void (*work)(Tracked&));
    void Leave();

    Span node;
    std::weak_ptr<PhaseRound> round;  ///< Where it holds a place.
    std::size_t place = 0;            ///< Its index in the round's list.
};

/// How many timers wait; for finding leaks.
int PendingTimers();

}  // namespace engine
