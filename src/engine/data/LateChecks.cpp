/*
 * Keeps pending checks in one shared list that nested gatherings use as a stack: each notes the
 * list's length when it starts and owns what lies beyond, so gatherings must end in reverse order.
 */
#include "engine/data/LateChecks.h"

#include <exception>
#include <vector>

#include "engine/core/Faults.h"
#include "engine/core/Runtime.h"

namespace engine {

namespace {

struct Pending {
    std::vector<std::function<void()>> checks;
    int open = 0;
};

}  // namespace

LateChecks::Gathering::Gathering() : first(Slot<Pending>().checks.size()) {
    ++Slot<Pending>().open;
}

LateChecks::Gathering::~Gathering() {
    Pending& pending = Slot<Pending>();
    pending.checks.resize(first);
    --pending.open;
}

void LateChecks::Gathering::Run() {
    std::vector<std::function<void()>>& all = Slot<Pending>().checks;
    std::vector<std::function<void()>> mine(
        std::make_move_iterator(all.begin() + static_cast<std::ptrdiff_t>(first)),
        std::make_move_iterator(all.end()));
    // Cut before the checks run, so a check that calls `Add` grows this list and not `mine`, which
    // is being iterated.
    all.resize(first);
    for (const auto& check : mine) {
        try {
            check();
        } catch (const std::exception& error) {
            Faults::Report(nullptr, error.what());
        }
    }
}

void LateChecks::Add(std::function<void()> check) {
    Pending& pending = Slot<Pending>();
    if (pending.open > 0) pending.checks.push_back(std::move(check));
}

}  // namespace engine
