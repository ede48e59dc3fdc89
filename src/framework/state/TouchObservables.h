#pragma once

#include "engine/input/Touch.h"

namespace framework {

/// The fingers as the game's components follow them, whether or not a game runs.
struct TouchObservables {
    static engine::Stream<engine::Finger> ObserveFingerDown() { return engine::Touch::ObserveFingerDown(); }
    static engine::Stream<engine::Finger> ObserveFingerUp() { return engine::Touch::ObserveFingerUp(); }
    static engine::Stream<engine::Finger> ObserveTap() { return engine::Touch::ObserveTap(); }
    /// Each frame, for each finger on the screen.
    static engine::Stream<engine::Finger> ObserveFingerUpdate() {
        return engine::Touch::ObserveFingerUpdate();
    }
};

}  // namespace framework
