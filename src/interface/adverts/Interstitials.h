#pragma once

#include <array>
#include <memory>

#include "engine/scene/Component.h"
#include "framework/blackboards/HybridVariable.h"
#include "interface/adverts/AdSchedulers.h"

namespace interface {

enum class InterstitialShowScheduler { Time, Level, TimeAndLevel, TimeOrLevel };
constexpr auto EnumNames(InterstitialShowScheduler) {
    return std::array{"Time", "Level", "TimeAndLevel", "TimeOrLevel"};
}

enum class InterstitialSchedulerTrigger { LevelEnd, Time };
constexpr auto EnumNames(InterstitialSchedulerTrigger) {
    return std::array{"LevelEnd", "Time"};
}

/// Paces the full-screen adverts. Its values are read once, when it starts, and the schedule lives with it:
/// to pace across islands its object must survive scene loads.
class Interstitials final : public engine::Component {
public:
    static void Describe(engine::Schema<Interstitials>& schema);

private:
    void Start() override;
    std::unique_ptr<IAdScheduler> MakeScheduler() const;
    std::unique_ptr<IAdSchedulingTrigger> MakeTrigger() const;

    framework::HybridVariable<InterstitialShowScheduler> scheduler;
    framework::HybridVariable<InterstitialSchedulerTrigger> scheduleTrigger;
    framework::HybridVariable<float> timeForTimeBasedCheck;  ///< Seconds between two askings.
    framework::HybridVariable<float> timeInterval;           ///< Seconds of real time between two adverts.
    framework::HybridVariable<int> levelCount;               ///< Islands between two adverts.
    framework::HybridVariable<int> currentLevelIndex;  ///< Must be bound for the rules that count islands.
    /// Seconds of game time from the trigger to the advert, so that what brought it about is seen first.
    float delay = 0;

    std::unique_ptr<IAdScheduler> adScheduler;
    std::unique_ptr<IAdSchedulingTrigger> trigger;
};

}  // namespace interface
