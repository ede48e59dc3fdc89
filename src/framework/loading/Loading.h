#pragma once

#include "engine/reactive/Stream.h"
#include "engine/scene/Component.h"

namespace engine {
class Canvas;
class CanvasGroup;
class Image;
}  // namespace engine

namespace framework {

/// The loading screen. Its object also carries a `SingletonSceneObject`.
class Loading final : public engine::Component {
public:
    static void Describe(engine::Schema<Loading>& schema);

    /// Null when the loaded scenes have none.
    static Loading* Instance();

    void Show();
    void Hide();

    /// Each subscription runs a fade and gets one unit at its end; the streams never complete. `FadeIn`
    /// enables the canvas as it is called, `FadeOut` disables it at the end.
    engine::Stream<> FadeIn(float duration);
    engine::Stream<> FadeOut(float duration);
    engine::Stream<> FadeIn() { return FadeIn(fadeDuration); }
    engine::Stream<> FadeOut() { return FadeOut(fadeDuration); }

    /// From 0 to 1.
    float CurrentProgress() const;
    void SetProgress(float share);

private:
    void Prepare() override;
    void Awake() override;
    void Start() override;
    engine::Stream<> Fade(float alpha, float duration, bool hideAtEnd) const;

    engine::Handle<engine::Canvas> canvas;
    engine::Handle<engine::CanvasGroup> canvasGroup;
    engine::Handle<engine::Image> progress;
    float fadeDuration = 0.5f;  ///< Seconds.
    bool keepAcrossSceneLoads = false;
};

}  // namespace framework
