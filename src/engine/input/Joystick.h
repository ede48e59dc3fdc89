#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// The on-screen joystick. It appears under the first finger that comes down beside the interface;
/// `JoystickLook` draws it.
class Joystick final : public Component {
public:
    static void Describe(Schema<Joystick>& schema);

    /// Right and up are positive; no longer than 1, and zero inside the dead zone.
    Vec2 Axes() const;
    float Horizontal() const { return Axes().x; }
    float Vertical() const { return Axes().y; }

    bool Held() const { return finger.has_value(); }
    /// In pixels, while it is held.
    Vec2 Center() const { return center; }
    Vec2 Knob() const { return center + tilt * Radius(); }
    float Radius() const;

private:
    void OnEnable() override;
    void OnDisable() override { LetGo(); }
    void LetGo();

    float radius = 46;       ///< The knob's travel in dp.
    float deadZone = 0.15f;  ///< A share of the radius.

    std::optional<int> finger;
    Vec2 center;
    Vec2 tilt;
};

}  // namespace engine
