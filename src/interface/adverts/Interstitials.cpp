/*
 * Shows interstitials at a controlled pace. Start builds one scheduler and one trigger from the
 * settings, then listens to the trigger for as long as the component lives. At a signal the
 * scheduler is asked, and if an advert is due the schedule restarts and the advert is shown, at
 * once or after the delay.
 */
#include "interface/adverts/Interstitials.h"

#include "engine/reactive/Timers.h"
#include "engine/services/Larkspan.h"

namespace interface {

void Interstitials::Describe(engine::Schema<Interstitials>& schema) {
    schema.Field("scheduler", &Interstitials::scheduler);
    schema.Field("scheduleTrigger", &Interstitials::scheduleTrigger);
    schema.Field("timeForTimeBasedCheck", &Interstitials::timeForTimeBasedCheck);
    schema.Field("timeInterval", &Interstitials::timeInterval);
    schema.Field("levelCount", &Interstitials::levelCount);
    schema.Field("currentLevelIndex", &Interstitials::currentLevelIndex);
    schema.Field("delay", &Interstitials::delay);
}

void Interstitials::Start() {
    // The callback below reaches the scheduler through this member, so it must be set before the
    // trigger can signal.
    adScheduler = MakeScheduler();
    trigger = MakeTrigger();
    trigger->ObserveTrigger().Subscribe(Lifetime(), [this] {
        // Decided now, while the island that ended is still the current one; shown once the delay is over.
        if (!adScheduler->ShouldShowAd()) return;
        // Restarted before the delay, not after it, so that a signal during the delay does not
        // bring a second advert. Under the Time rule with an interval of 60 and a delay of 2, a
        // signal one second later finds 1 >= 60 false.
        adScheduler->ResetSchedule();
        if (delay <= 0) return engine::Larkspan::ShowInterstitial();
        engine::Timer(delay).Subscribe(Lifetime(), [] { engine::Larkspan::ShowInterstitial(); });
    });
}

std::unique_ptr<IAdScheduler> Interstitials::MakeScheduler() const {
    // Called only in the cases that count islands, so under Time an unbound currentLevelIndex is
    // never asked for.
    const auto index = [this]() -> engine::Variable& {
        return currentLevelIndex.BlackboardVariable().RequireVariable();
    };
    switch (scheduler.Value()) {
        case InterstitialShowScheduler::Time: return std::make_unique<TimeScheduler>(timeInterval.Value());
        case InterstitialShowScheduler::Level:
            return std::make_unique<LevelScheduler>(index(), levelCount.Value());
        case InterstitialShowScheduler::TimeAndLevel:
            return std::make_unique<TimeAndLevelScheduler>(timeInterval.Value(), index(), levelCount.Value());
        case InterstitialShowScheduler::TimeOrLevel:
            return std::make_unique<TimeOrLevel>(timeInterval.Value(), index(), levelCount.Value());
    }
    // Reached only by a value outside the four enumerators. Without a default label, compilers can
    // warn when a new enumerator has no case.
    throw engine::Error("there is no scheduler {}", static_cast<int>(scheduler.Value()));
}

std::unique_ptr<IAdSchedulingTrigger> Interstitials::MakeTrigger() const {
    switch (scheduleTrigger.Value()) {
        case InterstitialSchedulerTrigger::LevelEnd: return std::make_unique<LevelEndSchedulingTrigger>();
        case InterstitialSchedulerTrigger::Time:
            return std::make_unique<TimeBasedScheduleTrigger>(timeForTimeBasedCheck.Value());
    }
    throw engine::Error("there is no trigger {}", static_cast<int>(scheduleTrigger.Value()));
}

}  // namespace interface
