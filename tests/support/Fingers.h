#pragma once

#include "engine/input/Touch.h"
#include "engine/ui/Button.h"
#include "support/GameTest.h"

/// Puts a finger down for one frame and lifts it.
inline void TapAt(GameTest& test, engine::Vec2 pixel) {
    engine::Touch::Press(0, pixel);
    test.Step();
    engine::Touch::Release(0);
    test.Step();
}

/// Taps the middle of the button on the object at `path`.
inline void TapButton(GameTest& test, std::string_view path) {
    TapAt(test, GameTest::Get<engine::Button>(path).ScreenRect().Center());
}
