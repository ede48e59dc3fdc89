#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// The steps of one frame, in order. The three physics phases run once per fixed step, so zero or more
/// times in a frame.
enum class Phase {
    Input,
    Services,
    Starts,
    PhysicsTick,
    PhysicsSimulate,
    PhysicsContacts,
    Update,
    Graphs,
    Timers,
    Tweens,
    Navigation,
    Animation,
    Sensors,
    LateUpdate,
    Cameras,
    Layout,
    Draw,
    EndOfFrame,
    Destruction,
    Commit,
    SceneLoads,
    Teardown,  ///< Not part of a frame: runs once, before the runtime's slots are destroyed.
};
inline constexpr std::size_t kPhaseCount = static_cast<std::size_t>(Phase::Teardown) + 1;

using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

/// All that a run depends on besides its input and its frame times.
struct RuntimeSettings {
    std::filesystem::path assetFolder;
    std::filesystem::path dataFolder;
    std::uint64_t seed = 1;
    /// The calendar time, given the seconds that the runtime has been stepped for. Unset, the calendar
    /// starts on 1 January 2025 and follows the steps.
    std::function<DateTime(double realTime)> calendar;
    /// The remote configuration's document: http, https or file. Empty for the built-in defaults.
    std::string configUrl;
    /// For runs that are faster than real time: during a fetch, a frame waits for the server for as long as
    /// it claims to last. Otherwise the time-out would pass before any server could answer.
    bool waitForServer = false;
};

/// Owns all state of one run of the game. There is one at a time; making a new one over the same data
/// folder is a restart. Destroying it without `Application::Quit` is like killing the process.
class Runtime {
public:
    explicit Runtime(RuntimeSettings settings);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    static Runtime& Current();
    const RuntimeSettings& Settings() const { return settings; }

    /// Runs one frame that lasted `seconds` of real time.
    void Step(float seconds);

    /// For engine systems: `work` runs in that phase for as long as the runtime lives.
    void Attach(Phase phase, std::function<void()> work);
    void Run(Phase phase);

    template <class T>
    T& Slot() {
        static const std::size_t index = NextSlotIndex();
        if (index < slots.size() && slots[index]) return *static_cast<T*>(slots[index]);
        return *static_cast<T*>(Fill(index, new T(), [](void* slot) { delete static_cast<T*>(slot); }));
    }

private:
    struct Filled {
        std::size_t index;
        void (*destroy)(void*);
    };

    static std::size_t NextSlotIndex();
    void* Fill(std::size_t index, void* slot, void (*destroy)(void*));

    RuntimeSettings settings;
    std::vector<void*> slots;
    std::vector<Filled> filled;  ///< In order of creation.
    std::array<std::vector<std::shared_ptr<std::function<void()>>>, kPhaseCount> phases;
};

/// The current runtime's one T, made on first use and destroyed with the runtime, latest first.
/// This is where everything "process-wide" lives; the game has no mutable statics.
template <class T>
T& Slot() {
    return Runtime::Current().Slot<T>();
}

}  // namespace engine
