/*
 * Owns the frame loop and the per-runtime state in slots. Step moves the clock first, then runs
 * the work attached to each phase in the order of the phases. One runtime exists at a time, and
 * Current finds it.
 */
#include "engine/core/Runtime.h"

#include "engine/core/Clock.h"
#include "engine/core/Error.h"
#include "engine/core/Faults.h"

namespace engine {

namespace {
Runtime* current = nullptr;
}

Runtime::Runtime(RuntimeSettings settings) : settings(std::move(settings)) {
    if (current) throw Error("there is a runtime already");
    current = this;
}

Runtime::~Runtime() {
    Run(Phase::Teardown);
    // Last filled goes first. `current` is still set, so destructors can reach the runtime, and a
    // slot filled meanwhile is destroyed by a later round.
    while (!filled.empty()) {
        const Filled last = filled.back();
        filled.pop_back();
        last.destroy(slots[last.index]);
        slots[last.index] = nullptr;
    }
    current = nullptr;
}

Runtime& Runtime::Current() {
    if (!current) throw Error("there is no runtime");
    return *current;
}

void Runtime::Step(float seconds) {
    const auto runAll = [this](Phase first, Phase last) {
        for (int phase = static_cast<int>(first); phase <= static_cast<int>(last); ++phase) {
            Run(static_cast<Phase>(phase));
        }
    };
    const int physicsSteps = Clock::Advance(seconds);
    runAll(Phase::Input, Phase::Starts);
    // The physics phases run as a group for each step due: twice for a first frame of 0.05 s, not
    // at all for one of 0.01 s.
    for (int step = 0; step < physicsSteps; ++step) runAll(Phase::PhysicsTick, Phase::PhysicsContacts);
    runAll(Phase::Update, Phase::SceneLoads);
}

void Runtime::Attach(Phase phase, std::function<void()> work) {
    phases[static_cast<std::size_t>(phase)].push_back(
        std::make_shared<std::function<void()>>(std::move(work)));
}

void Runtime::Run(Phase phase) {
    // By index, because work may attach more work.
    const auto& attached = phases[static_cast<std::size_t>(phase)];
    // The list holds shared pointers, so a function stays in place while it runs, even if the list
    // grows.
    for (std::size_t i = 0; i < attached.size(); ++i) Guard(nullptr, *attached[i]);
}

std::size_t Runtime::NextSlotIndex() {
    // Counts for the whole process, so a later runtime can meet a high index first; Fill grows the
    // table to suit.
    static std::size_t count = 0;
    return count++;
}

void* Runtime::Fill(std::size_t index, void* slot, void (*destroy)(void*)) {
    if (index >= slots.size()) slots.resize(index + 1);
    filled.push_back({index, destroy});
    return slots[index] = slot;
}

}  // namespace engine
