/*
 * Watches frame times and raises an event when the rate has been low for the set duration. Each
 * game start begins a fresh watch, which calls Tick on game updates, and Tick hands the frame to
 * the test for the chosen mode. Both tests build on status.Duration, which Restart clears after a
 * notice and on a pause, so slow frames from before and after a break never add up.
 */
#include "interface/performance/FPSNotifier.h"

#include <numeric>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/data/Schema.h"
#include "engine/reactive/Application.h"
#include "framework/state/GameStateObservables.h"

namespace interface {

using framework::GameStateObservables;

void FPSNotifier::Settings::Describe(engine::Schema<Settings>& schema) {
    schema.Required("Treshold", &Settings::Treshold);
    schema.Required("Duration", &Settings::Duration);
    schema.Field("Mode", &Settings::Mode);
}

void FPSNotifier::Describe(engine::Schema<FPSNotifier>& schema) {
    schema.Required("settings", &FPSNotifier::settings);
    schema.Field("NotifyFPS", &FPSNotifier::NotifyFPS);
    schema.Method("StartAnew", &FPSNotifier::StartAnew);
    schema.Method("TestNotify", &FPSNotifier::TestNotify);
}

void FPSNotifier::StartAnew() {
    status = {};
    Restart();
    const engine::Lifespan span = watch.Renew(Lifetime());
    GameStateObservables::Instance().ObserveGameUpdate().Subscribe(span, [this] { Tick(); });
    engine::Application::ObservePause().Subscribe(span, [this](bool paused) {
        if (paused) Restart();
    });
}

void FPSNotifier::TestNotify(float treshold, float duration) const {
    engine::Log::Warning("Observed low FPS ({0}) for {1} seconds", treshold, duration);
}

void FPSNotifier::Awake() {
    // Tick takes every mode but Simple as Averaged, so a value outside the enum has to be stopped
    // here.
    if (settings.Mode != Mode::Simple && settings.Mode != Mode::Averaged) throw engine::Error("Invalid mode");
    GameStateObservables::Instance().ObserveGameStart().Subscribe(Lifetime(), [this] { StartAnew(); });
}

void FPSNotifier::Tick() {
    const float frameTime = engine::Clock::RealDeltaTime();
    if (frameTime <= 0) return;
    status.FPS = 1 / frameTime;
    if (!(settings.Mode == Mode::Simple ? TestSimple(frameTime) : TestAveraged(frameTime))) return;
    NotifyFPS.Invoke(settings.Treshold, settings.Duration);
    Restart();
}

bool FPSNotifier::TestSimple(float frameTime) {
    // At a threshold of 30, a frame of 0.04 s runs at 25 FPS and adds 0.04; a single frame at
    // exactly 30 sets the sum back to zero.
    status.Duration = status.FPS < settings.Treshold ? status.Duration + frameTime : 0;
    return status.Duration > settings.Duration;
}

bool FPSNotifier::TestAveraged(float frameTime) {
    fpsVals.push_back(status.FPS);
    if (status.Duration < settings.Duration) {
        status.Duration += frameTime;
        return false;
    }
    // The window is full, so each new rate pushes out the oldest. With a duration of 1 and frames
    // of 0.25 s, four rates fill it and the fifth frame gives the first average.
    fpsVals.pop_front();
    // With a duration of zero the window never holds a rate, and the mean would divide by zero.
    if (fpsVals.empty()) return false;
    status.CurrentAverage =
        std::accumulate(fpsVals.begin(), fpsVals.end(), 0.0f) / static_cast<float>(fpsVals.size());
    return status.CurrentAverage < settings.Treshold;
}

void FPSNotifier::Restart() {
    status.Duration = 0;
    fpsVals.clear();
}

}  // namespace interface
