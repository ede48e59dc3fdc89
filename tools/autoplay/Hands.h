#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace engine {
class Button;
}

namespace autoplay {

/// The bot's only way to act: a thumb on the joystick and a finger for the buttons.
class Hands {
public:
    /// Holds the stick towards a direction on the ground.
    void Steer(engine::Vec3 direction);
    /// Holds the stick towards a direction on the screen, in pixels from the lower left.
    void Push(engine::Vec2 way);
    void LetGo();
    bool IsSteering() const { return thumb.has_value(); }

    /// A tap is a press, and a lift on a later frame.
    static void Press(const engine::Button& button);
    /// A finger down on a pixel, where a person saw something to press.
    static void Press(engine::Vec2 pixel);
    static void Lift();

private:
    std::optional<engine::Vec2> thumb;  ///< Where it came down.
};

}  // namespace autoplay
