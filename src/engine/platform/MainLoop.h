#pragma once

namespace engine {

class Window;

/// Makes SIGINT and SIGTERM end the main loop in place of the process, even before the loop has begun.
void CatchQuitSignals();

/// Steps and shows the current runtime in real time until the window is closed or a signal comes, and then
/// quits the application for good. While the window is minimised the application is paused, and the loop
/// idles.
void RunMainLoop(const Window& window);

}  // namespace engine
