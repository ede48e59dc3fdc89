/*
 * Shows, hides and fades the loading screen through two values that go together, the canvas's
 * enabled flag and the group's alpha. `Show` and `Hide` set both at once, while the fades hand
 * over to `Fade`, which moves the alpha over time and can disable the canvas at the end. `Prepare`
 * fills in handles that the data left empty, and the other methods use them unchecked. Static
 * callers reach the screen through a handle kept in a slot.
 */
#include "framework/loading/Loading.h"

#include "engine/animation/Tween.h"
#include "engine/data/Schema.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/state/Singletons.h"

namespace framework {

using engine::Stream;

namespace {

engine::Handle<Loading>& Stored() {
    return engine::Slot<engine::Handle<Loading>>();
}

}  // namespace

void Loading::Describe(engine::Schema<Loading>& schema) {
    schema.Field("canvas", &Loading::canvas);
    schema.Field("canvasGroup", &Loading::canvasGroup);
    schema.Required("progress", &Loading::progress);
    schema.Field("fadeDuration", &Loading::fadeDuration);
    schema.Field("KeepAcrossSceneLoads", &Loading::keepAcrossSceneLoads);
    schema.Method("Instance", &Loading::Instance);
    schema.Method("Show", &Loading::Show);
    schema.Method("Hide", &Loading::Hide);
    schema.Method("FadeIn", static_cast<Stream<> (Loading::*)()>(&Loading::FadeIn));
    schema.Method("FadeOut", static_cast<Stream<> (Loading::*)()>(&Loading::FadeOut));
    schema.Method("FadeInOver", static_cast<Stream<> (Loading::*)(float)>(&Loading::FadeIn));
    schema.Method("FadeOutOver", static_cast<Stream<> (Loading::*)(float)>(&Loading::FadeOut));
    schema.Method("SetProgress", &Loading::SetProgress);
    schema.Property("CurrentProgress", &Loading::CurrentProgress);
}

Loading* Loading::Instance() {
    // The stored handle is tested at each call, so a miss is not remembered: while there is no
    // screen, every call searches the scenes again.
    if (!Stored()) Stored() = engine::Scenes::FindFirst<Loading>();
    return Stored().Get();
}

void Loading::Show() {
    canvas->SetEnabled(true);
    canvasGroup->SetAlpha(1);
}

void Loading::Hide() {
    canvasGroup->SetAlpha(0);
    canvas->SetEnabled(false);
}

Stream<> Loading::FadeIn(float duration) {
    canvas->SetEnabled(true);
    return Fade(1, duration, false);
}

Stream<> Loading::FadeOut(float duration) {
    return Fade(0, duration, true);
}

float Loading::CurrentProgress() const {
    return progress->FillAmount();
}

void Loading::SetProgress(float share) {
    progress->SetFillAmount(share);
}

void Loading::Prepare() {
    if (!canvas) canvas = Object().RequireComponent<engine::Canvas>();
    if (!canvasGroup) canvasGroup = Object().RequireComponent<engine::CanvasGroup>();
}

void Loading::Awake() {
    // A screen that is not kept replaces whatever the slot held. A kept one does not enter itself
    // and gets there through the search in `Instance`.
    if (!keepAcrossSceneLoads) Stored() = this;
}

void Loading::Start() {
    if (keepAcrossSceneLoads) {
        engine::Scenes::KeepAcrossLoads(Object());
    } else if (const auto* singleton = Object().GetComponent<SingletonSceneObject>()) {
        singleton->Cancel();
    }
}

Stream<> Loading::Fade(float alpha, float duration, bool hideAtEnd) const {
    // Copies the two handles and does not use `this`, so a running fade does not depend on the
    // component. The handles are tested at each use, since the canvas or the group may be gone
    // before the fade ends.
    return Stream<>::Create([=, canvas = canvas, group = canvasGroup](const engine::Observer<>& observer) {
        const auto get = [group] { return group ? group->Alpha() : 0; };
        const auto set = [group](float value) {
            if (group) group->SetAlpha(value);
        };
        engine::TweenValue(get, set, alpha, {duration}).Subscribe(observer.Lifetime(), [=] {
            // The canvas goes off before the unit is sent, so a subscriber finds the screen
            // already disabled.
            if (hideAtEnd && canvas) canvas->SetEnabled(false);
            observer.Next();
        });
    });
}

}  // namespace framework
