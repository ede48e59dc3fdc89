/*
 * Turns touches and joystick positions into conditions and outputs for graphs. The three
 * conditions latch touch events into flags, which their checks read later. `JoystickMovement` is a
 * loop of two waits: `Arm` waits for a touch, `Move` steers and waits for the release, and `Stop`
 * arms again. Its subscriptions are nested, so disposing of the outer one on pause ends both the
 * wait and the steering.
 */
#include "framework/nodes/TouchNodes.h"

#include "engine/core/Log.h"
#include "engine/input/Joystick.h"
#include "engine/reactive/Timers.h"
#include "framework/state/GameStateObservables.h"
#include "framework/state/TouchObservables.h"

namespace framework {
namespace {

engine::Vec3 DirectionOf(const engine::Joystick& joystick) {
    // The stick's vertical axis becomes z, and its deflection is lost: (0.3, 0.4) gives (0.6, 0,
    // 0.8).
    return engine::Normalized({joystick.Horizontal(), 0, joystick.Vertical()});
}

}  // namespace

void FingerDown::OnInit() {
    // Both flags start out false, so before the first touch event neither this condition nor
    // `FingerUp` holds.
    TouchObservables::ObserveFingerDown().Subscribe(Lifetime(), [this] { fingerDown = true; });
    TouchObservables::ObserveFingerUp().Subscribe(Lifetime(), [this] { fingerDown = false; });
}

void FingerUp::OnInit() {
    TouchObservables::ObserveFingerDown().Subscribe(Lifetime(), [this] { fingerUp = false; });
    TouchObservables::ObserveFingerUp().Subscribe(Lifetime(), [this] { fingerUp = true; });
}

void Tap::OnInit() {
    // Cleared by the check that reads it, so several taps between two checks count as one.
    TouchObservables::ObserveTap().Subscribe(Lifetime(), [this] { tap = true; });
}

void MovementDirection::Describe(engine::Schema<MovementDirection>& schema) {
    schema.Required("Joystick", &MovementDirection::joystick);
    schema.Property("Result", &MovementDirection::Result);
}

engine::Vec3 MovementDirection::Result() const {
    return DirectionOf(*joystick.Get());
}

void JoystickMovement::Describe(engine::Schema<JoystickMovement>& schema) {
    schema.Field("Joystick", &JoystickMovement::joystick);
    schema.Output("On Move", &JoystickMovement::onMove);
    schema.Output("On Stop", &JoystickMovement::onStop);
    schema.Property("Direction", &JoystickMovement::direction);
}

void JoystickMovement::OnPostGraphStarted() {
    if (!Stick()) found = engine::Scenes::FindFirst<engine::Joystick>();
    if (!Stick()) engine::Log::Error("There's not any joystick available.");
    OnGraphUnpaused();
}

void JoystickMovement::OnGraphUnpaused() {
    // Renewed under the running graph's span, so that unpausing starts from a fresh wait for a
    // touch.
    subscriptions.Renew(WhileRunning());
    Arm();
}

engine::Joystick* JoystickMovement::Stick() const {
    const engine::Handle<engine::Joystick> given = joystick.Get();
    return given ? given.Get() : found.Get();
}

void JoystickMovement::Arm() {
    Await(true, &JoystickMovement::Move);
}

void JoystickMovement::Move() {
    onMove();
    if (!Stick()) return;
    engine::Every(engine::Phase::Graphs).Subscribe(steering.Renew(subscriptions.Span()), [this] {
        // The stick is looked up anew on each frame; if it is gone, `direction` keeps its last
        // value.
        if (const engine::Joystick* stick = Stick()) direction = DirectionOf(*stick);
    });
    Await(false, &JoystickMovement::Stop);
}

void JoystickMovement::Stop() {
    onStop();
    steering.Dispose();
    Arm();
}

void JoystickMovement::Await(bool touched, void (JoystickMovement::*step)()) {
    const engine::Lifespan span = waiting.Renew(subscriptions.Span());
    GameStateObservables::Instance().ObserveGameEnd().Subscribe(span, [this] {
        waiting.Dispose();
        engine::Log::Error("[JoystickMovement] - Exception: the stream ended without a value");
    });
    engine::Every(engine::Phase::Graphs)
        .Filter([touched] { return engine::Touch::Fingers().empty() != touched; })
        .Subscribe(span, [this, step] {
            // Must come before the step: `Move` and `Stop` start the next wait in the same
            // `waiting`, and disposing afterwards would cancel it.
            waiting.Dispose();
            (this->*step)();
        });
}

}  // namespace framework
