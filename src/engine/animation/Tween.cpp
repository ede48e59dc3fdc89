/*
 * Builds streams that change something over time and do nothing until subscribed to. `Tween`
 * measures progress from the clock, passes it through the ease and completes after applying the
 * last value. The others wrap it for an object: they note its start at subscription and stop when
 * it is destroyed. Punches apply only the change since the last frame, so they can run beside
 * other movement.
 */
#include "engine/animation/Tween.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/reactive/Timers.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

/// Frame times are floats, so a sum of them may fall just short of a round duration.
constexpr double kTolerance = 1e-4;

/// At each subscription `begin` is given the object, and returns what applies the progress to it.
template <class Begin>
Stream<> TweenObject(Handle<GameObject> object, Timing timing, Begin begin) {
    // An object already gone at subscription yields no tween. The start is read only now, so in a
    // chain it is where the tween before left the object.
    return Just().Filter([object] { return static_cast<bool>(object); }).SwitchMap([=] {
        return Tween(timing, begin(*object)).TakeUntil(object->ObserveDestroyed());
    });
}

}  // namespace

Stream<> Tween(Timing timing, std::function<void(float)> apply) {
    return Just().SwitchMap([timing = std::move(timing), apply = std::move(apply)] {
        // The start belongs to one subscription, so subscribing again runs the whole tween anew.
        const auto advance = [timing, apply, start = Clock::Time()] {
            const double elapsed = Clock::Time() - start;
            // A duration of 0 is over at the first step, before anything is divided by it.
            const bool over = elapsed + kTolerance >= timing.duration;
            apply(timing.ease.Evaluate(over ? 1 : static_cast<float>(elapsed / timing.duration)));
            return over;
        };
        // The filter does the work as well as the test: it applies the progress each frame, and
        // the first true ends the stream.
        return Every(Phase::Tweens).Filter(advance).First();
    });
}

Stream<> TweenMove(Handle<GameObject> object, Vec3 to, Timing timing) {
    return TweenJump(object, to, 0, std::move(timing));
}

Stream<> TweenJump(Handle<GameObject> object, Vec3 to, float height, Timing timing) {
    return TweenObject(object, std::move(timing), [=](const GameObject& start) {
        return [=, from = start.Position()](float t) {
            // The arc is 0 at both ends and reaches `height` halfway: 4 * 2 * 0.5 * 0.5 = 2.
            object->SetPosition(glm::mix(from, to, t) + kUp * (4 * height * t * (1 - t)));
        };
    });
}

Stream<> TweenRotate(Handle<GameObject> object, Quat to, Timing timing) {
    return TweenObject(object, std::move(timing), [=](const GameObject& start) {
        return [=, from = start.Rotation()](float t) {
            object->SetRotation(glm::normalize(Slerp(from, to, t)));
        };
    });
}

AnimationCurve Wobble::Curve(float duration) const {
    constexpr int kMostSwings = 100;
    // At least two, since the shares below divide by one less. A vibrato of 6 over 0.5 seconds
    // makes three swings, which at full elasticity reach 1, -0.5 and 0 at times 0.2, 0.6 and 1.
    const int swings = std::clamp(Truncate(static_cast<float>(vibrato) * duration), 2, kMostSwings);
    std::vector<AnimationCurve::Key> keys(1);
    for (int i = 0; i < swings; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(swings - 1);
        // The way out takes half the time of a whole swing.
        const float time = (static_cast<float>(i) + 0.5f) / (static_cast<float>(swings) - 0.5f);
        const float side = i % 2 == 0 ? 1 : -Clamp01(elasticity);
        keys.push_back({time, side * (1 - share), i == 0 ? Ease::OutQuad : Ease::InOutSine});
    }
    return AnimationCurve(std::move(keys));
}

Stream<> TweenPunchPosition(Handle<GameObject> object, Vec3 offset, Timing timing, Wobble wobble) {
    const AnimationCurve curve = wobble.Curve(timing.duration);
    return TweenObject(object, std::move(timing), [=](const GameObject& start) {
        // Local, because far from the origin the rounding of many small steps would add up.
        const GameObject* parent = start.Parent();
        // The parent's own position maps to its origin, so this turns the offset into a local one
        // without its translation.
        const Vec3 local = parent ? parent->InverseTransformPoint(parent->Position() + offset) : offset;
        return [=, applied = 0.0f](float t) mutable {
            const float share = curve.Evaluate(t);
            // Adding just the difference keeps what others did to the position meanwhile. The
            // curve ends at 0, where the sum of the differences is nothing.
            object->SetLocalPosition(object->LocalPosition() +
                                     local * (share - std::exchange(applied, share)));
        };
    });
}

Stream<> TweenPunchScale(Handle<GameObject> object, Vec3 swell, Timing timing, Wobble wobble) {
    constexpr float kMostSwell = 0.95f;  // A size of zero could not be undone.
    // The curve stays within -1 and 1, so the factor is at least 0.05 and can be divided by.
    const Vec3 held = glm::clamp(swell, -kMostSwell, kMostSwell);
    const AnimationCurve curve = wobble.Curve(timing.duration);
    return TweenObject(object, std::move(timing), [=](const GameObject&) {
        return [=, applied = Vec3(1)](float t) mutable {
            const Vec3 factor = 1.0f + held * curve.Evaluate(t);
            // Takes the last factor out as it puts the new one in, so scaling done by others in
            // the meantime survives.
            object->SetLocalScale(object->LocalScale() * factor / std::exchange(applied, factor));
        };
    });
}

}  // namespace engine
