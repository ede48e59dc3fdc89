/*
 * Moves, turns and scales its object by a tween given as data. Play and Restart set it going;
 * Advance then turns the elapsed game time into a progress counted in loops, and Show turns that
 * into a pose. Show starts from `rest` every time instead of from the last frame, so that rounding
 * errors do not add up.
 */
#include "engine/animation/TweenAnimation.h"

#include <cmath>

#include "engine/animation/Tween.h"
#include "engine/core/Clock.h"
#include "engine/data/Schema.h"
#include "engine/reactive/Timers.h"
#include "engine/scene/GameObject.h"

namespace engine {

void TweenAnimation::Describe(Schema<TweenAnimation>& schema) {
    schema.Field("move", &TweenAnimation::move);
    schema.Field("turn", &TweenAnimation::turn);
    schema.Field("scale", &TweenAnimation::scale);
    schema.Field("from", &TweenAnimation::from);
    schema.Field("punch", &TweenAnimation::punch);
    schema.Field("duration", &TweenAnimation::duration);
    schema.Field("ease", &TweenAnimation::ease);
    schema.Field("loops", &TweenAnimation::loops);
    schema.Field("yoyo", &TweenAnimation::yoyo);
    schema.Field("playOnEnable", &TweenAnimation::playOnEnable);
    schema.Method("Play", &TweenAnimation::Play);
    schema.Method("Restart", &TweenAnimation::Restart);
}

void TweenAnimation::Prepare() {
    constexpr float kShortest = 0.001f;
    // Advance divides by the duration. The clamp comes before the wobble curve, which is built for
    // the same duration.
    duration = std::max(duration, kShortest);
    if (punch) ease = Wobble().Curve(duration);
}

void TweenAnimation::OnEnable() {
    if (playOnEnable) Restart();
}

void TweenAnimation::Play() {
    if (!IsPlaying()) Restart();
}

void TweenAnimation::Restart() {
    if (!IsActiveAndEnabled()) return;
    // Taken once and kept, so that a restart halfway does not make the half-moved pose the new
    // starting point.
    if (!rest) rest = {Position(), Object().LocalRotation(), Object().LocalScale()};
    elapsed = 0;
    Show(0);
    Every(Phase::Tweens).Subscribe(playing.Renew(WhileEnabled()), [this] { Advance(); });
}

void TweenAnimation::Kill() {
    playing.Dispose();
}

void TweenAnimation::Advance() {
    elapsed += Clock::DeltaTime();
    const double progress = elapsed / duration;
    // With yoyo, progress 1.25 reaches Show as 1.25 and is mirrored there to 0.75; without it, it
    // wraps to 0.25.
    if (loops < 0 || progress < loops) return Show(static_cast<float>(std::fmod(progress, yoyo ? 2 : 1)));
    // The end is shown outright, since the remainder at progress 1 would be 0, the start. An even
    // number of yoyo loops does end at the start.
    Show(yoyo && loops % 2 == 0 ? 0 : 1);
    Kill();
}

void TweenAnimation::Show(float progress) const {
    const float eased = ease.Evaluate(progress > 1 ? 2 - progress : progress);
    const float away = from ? 1 - eased : eased;
    if (move) SetPosition(rest->position + *move * away);
    // The angles are scaled before they become a rotation: 360 degrees as a quaternion is no turn
    // at all, but half of it is 180.
    if (turn) Object().SetLocalRotation(rest->rotation * Euler(*turn * away));
    if (scale) Object().SetLocalScale(rest->scale * glm::mix(Vec3(1), *scale, away));
}

Vec3 TweenAnimation::Position() const {
    const auto* anchored = Object().GetComponent<IAnchored>();
    return anchored ? Vec3(anchored->AnchoredPosition(), 0) : Object().LocalPosition();
}

void TweenAnimation::SetPosition(Vec3 position) const {
    auto* anchored = Object().GetComponent<IAnchored>();
    anchored ? anchored->SetAnchoredPosition(Vec2(position)) : Object().SetLocalPosition(position);
}

}  // namespace engine
