#pragma once

namespace framework {

class AppStartCounter {
public:
    /// How often the game has been started.
    static int Count();
    /// A start-up hook.
    static void Increment();
};

class LogController {
public:
    /// A start-up hook: switches the log off for good.
    static void SetupLogging();
};

}  // namespace framework
