#pragma once

#include <functional>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/reactive/Stream.h"

/// Tweens are streams. Subscribing starts one, and the end of the subscription's lifespan kills it where it
/// stands. At its end it delivers one unit and completes, never during the subscription itself.
///
///     TweenJump(Object(), landing, 2, {0.5f, Ease::Linear}).Subscribe(Lifetime(), [this] { Slide(); });
///
/// The tweens of an object start from where it is at the subscription. When it is destroyed they complete
/// without a unit.
namespace engine {

class GameObject;

struct Timing {
    /// Seconds of game time.
    float duration = 0;
    AnimationCurve ease = Ease::OutQuad;
};

/// Calls `apply` once a frame with the eased progress, which runs from 0 to 1.
Stream<> Tween(Timing timing, std::function<void(float)> apply);

/// For a float or a vector, such as an alpha or an anchored position. `get` is read at the subscription.
template <class T, class Get, class Set>
Stream<> TweenValue(Get get, Set set, T to, Timing timing) {
    return Just().SwitchMap(
        [=] { return Tween(timing, [set, to, from = T(get())](float t) { set(from * (1 - t) + to * t); }); });
}

/// Positions and rotations are in the world.
Stream<> TweenMove(Handle<GameObject> object, Vec3 to, Timing timing);
/// One arc that rises `height` above the straight way.
Stream<> TweenJump(Handle<GameObject> object, Vec3 to, float height, Timing timing);
/// By the shortest way.
Stream<> TweenRotate(Handle<GameObject> object, Quat to, Timing timing);

/// A knock that dies away.
struct Wobble {
    /// Swings per second; there are at least two.
    int vibrato = 10;
    /// How far it swings to the other side, from 0 to 1.
    float elasticity = 1;

    /// Over a progress from 0 to 1: out to 1, then back and forth to 0.
    AnimationCurve Curve(float duration) const;
};

/// Punches come on top of whatever else changes the object, so that they may overlap.
/// `offset` is a direction in the world.
Stream<> TweenPunchPosition(Handle<GameObject> object, Vec3 offset, Timing timing, Wobble wobble = {});
/// `swell` is a share of the size, between -1 and 1.
Stream<> TweenPunchScale(Handle<GameObject> object, Vec3 swell, Timing timing, Wobble wobble = {});

}  // namespace engine
