#pragma once

#include "engine/ui/Widget.h"

namespace engine {

class Joystick;

/// Draws the `Joystick` of its object while that is held.
class JoystickLook final : public Widget {
public:
    static void Describe(Schema<JoystickLook>& schema);

private:
    void Awake() override;
    void Paint(const Brush& brush) const override;

    Color color = kWhite;
    Handle<Joystick> joystick;
};

}  // namespace engine
