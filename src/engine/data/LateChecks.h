#pragma once

#include <cstddef>
#include <functional>

namespace engine {

/// Checks of data that can only be made once an instance stands: its fields set and its global blackboards
/// registered, before any of it wakes. Recipes add them while they fill; whoever builds the instance runs
/// them.
class LateChecks {
public:
    /// Gathers the checks that are added while it lives. Checks added outside of any are dropped.
    class Gathering {
    public:
        Gathering();
        ~Gathering();
        Gathering(const Gathering&) = delete;
        Gathering& operator=(const Gathering&) = delete;

        /// Runs the gathered checks and forgets them. Each fault is reported, and none stops the others.
        void Run();

    private:
        std::size_t first;
    };

    /// `check` throws a `DataError` that names the place.
    static void Add(std::function<void()> check);
};

}  // namespace engine
