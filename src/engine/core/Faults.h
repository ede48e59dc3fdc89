#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {

/// What went wrong in this runtime. Everything here reaches standard error even while the log is off.
class Faults {
public:
    /// A mistake in our code or data. Tests and the bot fail on one that they did not expect.
    static void Report(const Tracked* where, std::string_view what);
    /// Trouble from outside that the game has coped with: a silent server, a damaged save, a full disk.
    static void Notice(std::string_view what);

    static int Count();
    /// The first lines of each kind since they were last taken.
    static std::vector<std::string> TakeReports();
    static std::vector<std::string> TakeNotices();
};

/// Runs one callback for the frame loop: an exception ends that callback only, and is reported.
template <class Callback>
void Guard(const Handle<const Tracked>& where, const Callback& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        Faults::Report(where.Get(), error.what());
    }
}

}  // namespace engine
