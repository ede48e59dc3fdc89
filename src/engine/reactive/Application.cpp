/*
 * Remembers whether the game is paused or quitting and tells observers of changes. Each setter
 * records the state, emits, then runs the commit phase, so that stores are settled on return.
 */
#include "engine/reactive/Application.h"

#include "engine/core/Runtime.h"
#include "engine/reactive/Subject.h"

namespace engine {

namespace {

struct ApplicationState {
    Subject<bool> pause;
    Subject<> quit;
    bool paused = false;
    bool quitting = false;
};

}  // namespace

void Application::SetPaused(bool paused) {
    auto& state = Slot<ApplicationState>();
    // Recorded before emitting, so a handler that repeats the call returns here.
    if (std::exchange(state.paused, paused) == paused) return;
    state.pause.EmitGuarded(paused);
    Runtime::Current().Run(Phase::Commit);
}

void Application::Quit() {
    auto& state = Slot<ApplicationState>();
    if (std::exchange(state.quitting, true)) return;
    state.quit.EmitGuarded();
    Runtime::Current().Run(Phase::Commit);
}

Stream<bool> Application::ObservePause() {
    return Slot<ApplicationState>().pause.Observe();
}

Stream<> Application::ObserveQuit() {
    return Slot<ApplicationState>().quit.Observe();
}

}  // namespace engine
