#pragma once

#include <array>
#include <deque>

#include "engine/data/Event.h"
#include "engine/scene/Component.h"

namespace interface {

/// Raises `NotifyFPS` when the frame rate of a running game has stayed low.
class FPSNotifier final : public engine::Component {
public:
    enum class Mode {
        Simple,    ///< Slow frames have followed one another for longer than the duration.
        Averaged,  ///< The mean rate over a window of that duration is low.
    };

    static void Describe(engine::Schema<FPSNotifier>& schema);

    /// Replaces the watch that is running. Every game start calls it.
    void StartAnew();
    void TestNotify(float treshold, float duration) const;

    engine::Event<float, float> NotifyFPS;  ///< With the settings' threshold and duration.

private:
    struct Settings {
        static void Describe(engine::Schema<Settings>& schema);

        float Treshold = 0;  ///< Frames per second.
        float Duration = 0;  ///< Seconds of real time.
        FPSNotifier::Mode Mode = Mode::Simple;
    };

    struct Status {
        float FPS = 0;
        float CurrentAverage = 0;
        float Duration = 0;
    };

    void Awake() override;
    void Tick();
    bool TestSimple(float frameTime);
    bool TestAveraged(float frameTime);
    void Restart();

    Settings settings;
    Status status;
    std::deque<float> fpsVals;
    engine::Subscription watch;
};

constexpr auto EnumNames(FPSNotifier::Mode) {
    return std::array{"Simple", "Averaged"};
}

}  // namespace interface
