/*
 * Runs the game in real time on one thread. Each round drains SDL's events, then either steps the
 * runtime and sleeps until the next frame is due, or idles while paused. Painting is not called
 * from the round itself but hangs on the runtime's draw phase. Mouse and touch input both end up
 * as `Touch` calls in screen pixels with the origin at the lower left.
 */
#include "engine/platform/MainLoop.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <thread>

#include <SDL.h>

#include "engine/core/Runtime.h"
#include "engine/input/Touch.h"
#include "engine/platform/Painter.h"
#include "engine/platform/Window.h"
#include "engine/reactive/Application.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

using RealClock = std::chrono::steady_clock;

// Whole microseconds: the division gives 16,666.
constexpr std::chrono::microseconds kShortestFrame{1'000'000 / 60};
/// How long a paused game may take to notice a signal.
constexpr std::chrono::milliseconds kIdleWait{100};
// Finger numbers are masked to be zero or more, so the mouse can never be taken for one of them.
constexpr int kMouseFinger = -1;

/// A signal handler can reach nothing but a global.
volatile std::sig_atomic_t quitSignalled = 0;

class MainLoop {
public:
    explicit MainLoop(const Window& window) : window(window) {}

    void Run() {
        Runtime::Current().Attach(Phase::Draw, [this] {
            painter.DrawGame();
            painter.CopyToWindow();
            window.Present();
        });
        // Checked once a round, so a close request that arrives while the game runs still lets
        // that round's frame finish.
        while (!closed && !quitSignalled) {
            for (SDL_Event event; SDL_PollEvent(&event);) Receive(event);
            if (paused) {
                std::this_thread::sleep_for(kIdleWait);
            } else {
                RunFrame();
            }
        }
        Application::Quit();
    }

private:
    void RunFrame() {
        const RealClock::time_point now = RealClock::now();
        // Compared before each step, so the step already sees the new size and no resize event is
        // needed.
        if (const glm::ivec2 size = window.Size(); Vec2(size) != Screen::Size()) Screen::Resize(size);
        // `now` was taken before the step, so the time this step takes is part of the next one's.
        Runtime::Current().Step(std::chrono::duration<float>(now - lastFrame).count());
        lastFrame = now;

        // Counted from the last due time, so that oversleeping does not add up.
        nextFrame = std::max(nextFrame + kShortestFrame, RealClock::now());
        // A late frame moves the due time to the present: due at 117 ms but done at 130, it does
        // not sleep, and the next is due near 147. Lost frames are not made up in a burst.
        std::this_thread::sleep_until(nextFrame);
    }

    void Receive(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: closed = true; break;
            case SDL_WINDOWEVENT: Receive(event.window); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: Receive(event.button); break;
            case SDL_MOUSEMOTION:
                if (event.motion.state & SDL_BUTTON_LMASK)
                    Touch::Move(kMouseFinger, Pixels(event.motion.x, event.motion.y));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: Receive(event.tfinger); break;
            default: break;
        }
    }

    void Receive(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_MINIMIZED:
            case SDL_WINDOWEVENT_HIDDEN: SetPaused(true); break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN: SetPaused(false); break;
            // The releases may go to another window now, so no touch is left held.
            case SDL_WINDOWEVENT_FOCUS_LOST: Touch::CancelAll(); break;
            default: break;
        }
    }

    void Receive(const SDL_MouseButtonEvent& event) const {
        if (event.button != SDL_BUTTON_LEFT) return;
        if (event.state == SDL_PRESSED) {
            Touch::Press(kMouseFinger, Pixels(event.x, event.y));
        } else {
            Touch::Release(kMouseFinger);
        }
    }

    static void Receive(const SDL_TouchFingerEvent& event) {
        // A touch pad moves the mouse; its fingers are not on the screen.
        if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
        // SDL's 64-bit number is cut to its low 31 bits, which fit a non-negative int.
        const auto finger = static_cast<int>(event.fingerId & SDL_MAX_SINT32);
        // SDL gives fractions of the window counted from the top: (0.25, 0.25) on an 800x600
        // screen becomes (200, 450).
        const Vec2 place = Vec2(event.x, 1 - event.y) * Screen::Size();
        if (event.type == SDL_FINGERDOWN) {
            Touch::Press(finger, place);
        } else if (event.type == SDL_FINGERMOTION) {
            Touch::Move(finger, place);
        } else {
            Touch::Release(finger);
        }
    }

    // Mouse events come in points from the top left. At 2 pixels per point and a screen 1200 high,
    // (100, 50) becomes (200, 1100).
    Vec2 Pixels(int x, int y) const {
        const Vec2 fromTop = Vec2(x, y) * window.PixelsPerPoint();
        return {fromTop.x, Screen::Size().y - fromTop.y};
    }

    void SetPaused(bool pause) {
        // Several window events can report the same state; a repeat must not reset the clock in
        // the middle of play.
        if (pause == paused) return;
        paused = pause;
        Application::SetPaused(pause);
        // Without this the first step after a pause would be as long as the pause.
        lastFrame = RealClock::now();
    }

    const Window& window;
    Painter painter;
    bool paused = false;
    bool closed = false;
    RealClock::time_point lastFrame = RealClock::now();
    RealClock::time_point nextFrame = lastFrame;
};

}  // namespace

void CatchQuitSignals() {
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { quitSignalled = 1; });
}

void RunMainLoop(const Window& window) {
    MainLoop(window).Run();
}

}  // namespace engine
