/*
 * Sets off particles, a camera shake and a punch of the subject's scale together. `PlayAt` moves
 * here and punches before it hands over to `Play`, so the particles start at the subject.
 */
#include "engine/animation/FeedbackPlayer.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/animation/Tween.h"
#include "engine/data/Schema.h"
#include "engine/reactive/Timers.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace engine {

void FeedbackPlayer::Describe(Schema<FeedbackPlayer>& schema) {
    schema.Field("shake", &FeedbackPlayer::shake);
    schema.Field("punch", &FeedbackPlayer::punch);
    schema.Field("punchedPart", &FeedbackPlayer::punchedPart);
    schema.Field("duration", &FeedbackPlayer::duration);
    schema.Method("Play", &FeedbackPlayer::Play);
    schema.Method("PlayAt", &FeedbackPlayer::PlayAt);
}

void FeedbackPlayer::Play() {
    for (ParticleSystem* particles : Object().GetComponentsInChildren<ParticleSystem>()) particles->Play();
    // Without a main camera, or with a shake of 0, the particles still play.
    if (Camera* camera = Camera::Main(); camera && shake > 0) camera->Shake(shake, duration);
}

void FeedbackPlayer::PlayAt(GameObject* subject) {
    if (subject) {
        Object().SetPosition(subject->Position());
        Punch(*subject);
    }
    Play();
}

void FeedbackPlayer::Punch(GameObject& subject) {
    // A shower of plays would otherwise pile its punches up.
    if (punch == Vec3(0) || punching.Alive()) return;
    GameObject* part = punchedPart.empty() ? &subject : subject.FindDescendant(punchedPart);
    if (!part) return;
    // On the part's lifespan, so that it gets its size back even if this is destroyed meanwhile.
    TweenPunchScale(part, punch, {duration, Ease::Linear}).Subscribe(part->Lifetime(), [] {});
    // Holds further punches back for one duration. At 0.3 seconds, plays at 0, 0.1 and 0.4 punch
    // at the first and the last. The hold belongs to this player, so it covers other subjects too.
    Timer(duration).Subscribe(punching.Renew(Lifetime()), [this] { punching.Dispose(); });
}

}  // namespace engine
