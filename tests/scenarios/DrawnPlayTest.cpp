#include "autoplay/Run.h"
#include "engine/platform/Offscreen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "staging/Staging.h"
#include "support/GameTest.h"

/// Drawing only reads the game, so a seed plays the same with or without a screen.
namespace {

using DrawnPlayTest = GameTest;

TEST_F(DrawnPlayTest, DrawingEveryFrameChangesNothingOfTheGame) {
    // Every frame's draw list and overlay, as the newcomer reads them, and a real picture now and then: all
    // of them at each frame would take minutes.
    constexpr int kFramesPerPicture = 15;
    engine::Offscreen offscreen;
    const auto play = [&](const char* folder, bool drawn) {
        settings.dataFolder = dataFolder / folder;
        settings.seed = 5;
        Restart();
        if (drawn) {
            engine::Runtime::Current().Attach(engine::Phase::Draw, [&offscreen, frame = 0]() mutable {
                if (++frame % kFramesPerPicture == 0) {
                    offscreen.Screenshot();
                    return;
                }
                if (const engine::Camera* camera = engine::Camera::Main()) engine::DrawScenes(camera->View());
                engine::Overlay::Paint();
            });
        }
        staging::Launch();
        return autoplay::Play({.seed = 5, .minutes = 0.75}).stateHash;
    };
    EXPECT_EQ(play("drawn", true), play("headless", false));
}

}  // namespace
