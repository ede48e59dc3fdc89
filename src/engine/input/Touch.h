#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/reactive/Stream.h"

namespace engine {

template <class T>
class Schema;

/// A finger on the screen. Places are pixels from the lower left.
struct Finger {
    int id = 0;
    Vec2 position;
    Vec2 start;
    Vec2 delta;     ///< The movement since the last frame.
    float age = 0;  ///< Real seconds since it came down.
    /// It came down on a button or a panel.
    bool startedOverUi = false;

    /// `delta` in dp, so that it is alike on every screen.
    Vec2 ScaledDelta() const;
};

/// The touch screen. What is fed to it is delivered, in order, in the next `Phase::Input`.
class Touch {
public:
    static void Describe(Schema<Touch>& schema);

    static Stream<Finger> ObserveFingerDown();
    /// The finger has already left `Fingers`.
    static Stream<Finger> ObserveFingerUp();
    /// Follows the finger-up of a short touch that stayed in place.
    static Stream<Finger> ObserveTap();
    /// Each frame, for each finger on the screen.
    static Stream<Finger> ObserveFingerUpdate();
    /// Precedes the finger-up of a finger that the system took away; it must not count as a click.
    static Stream<Finger> ObserveFingerCancelled();

    /// In the order in which they came down.
    static const std::vector<Finger>& Fingers();

    // For the platform, tests and the bot. An id is any number that no other finger on the screen has.

    static void Press(int id, Vec2 position);
    static void Move(int id, Vec2 position);
    static void Release(int id);
    /// Takes every finger off the screen without a tap. Pausing the application does this by itself.
    static void CancelAll();

    /// For the interface: `covers` tells whether it takes a press at that place.
    static void SetUiTest(std::function<bool(Vec2)> covers);
};

}  // namespace engine
