#pragma once

#include "engine/reactive/Stream.h"

namespace engine {

/// What the operating system does to the game. Call these between frames; the stores are committed before
/// they return.
class Application {
public:
    /// Going to the background (true) and coming back (false).
    static void SetPaused(bool paused);
    static void Quit();

    static Stream<bool> ObservePause();
    static Stream<> ObserveQuit();
};

}  // namespace engine
