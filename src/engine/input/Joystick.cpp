/*
 * Turns one finger's offset from where it came down into a tilt of length 0 to 1, kept until that
 * finger lifts or the component is disabled.
 */
#include "engine/input/Joystick.h"

#include "engine/data/Schema.h"
#include "engine/input/Touch.h"
#include "engine/render/Screen.h"

namespace engine {

void Joystick::Describe(Schema<Joystick>& schema) {
    schema.Field("radius", &Joystick::radius);
    schema.Field("deadZone", &Joystick::deadZone);
}

Vec2 Joystick::Axes() const {
    // Tilt beyond the dead zone is not rescaled: 0.15 gives zero, 0.2 stays 0.2.
    return glm::length(tilt) > deadZone ? tilt : Vec2();
}

float Joystick::Radius() const {
    return std::max(radius * Screen::PixelsPerDp(), 1.0f);
}

void Joystick::OnEnable() {
    Touch::ObserveFingerUpdate().Subscribe(WhileEnabled(), [this](const Finger& touch) {
        if (!finger && !touch.startedOverUi) {
            finger = touch.id;
            center = touch.start;
        }
        if (finger != touch.id) return;
        const Vec2 offset = touch.position - center;
        // With a radius of 46 pixels, 23 give 0.5 and 92 give 1.
        tilt = offset / std::max(Radius(), glm::length(offset));
    });
    Touch::ObserveFingerUp().Subscribe(WhileEnabled(), [this](const Finger& touch) {
        if (finger == touch.id) LetGo();
    });
}

void Joystick::LetGo() {
    finger.reset();
    tilt = {};
}

}  // namespace engine
