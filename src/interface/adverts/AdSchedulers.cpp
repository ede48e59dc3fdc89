/*
 * Works out when an interstitial is due. A trigger's stream gives the moments to ask, ShouldShowAd
 * answers, and ResetSchedule makes the present time or level the new starting point.
 */
#include "interface/adverts/AdSchedulers.h"

#include "engine/core/Clock.h"
#include "engine/graph/Blackboard.h"
#include "engine/reactive/Timers.h"
#include "framework/state/GameStateObservables.h"

namespace interface {

using framework::GameStateObservables;

bool TimeScheduler::ShouldShowAd() const {
    return engine::Clock::RealTime() - lastAdTime >= timeInterval;
}

void TimeScheduler::ResetSchedule() {
    lastAdTime = engine::Clock::RealTime();
}

LevelScheduler::LevelScheduler(engine::Variable& currentLevelIndex, int levelCount)
    : currentLevelIndex(currentLevelIndex), levelCount(levelCount) {
    // Takes the index at the first start as the base. Without it lastAdLevel would stay 0, and a
    // player who begins at index 12 would seem to have advanced 12 islands.
    GameStateObservables::Instance().ObserveGameStart().First().Subscribe(firstStart.Begin(),
                                                                          [this] { ResetSchedule(); });
}

bool LevelScheduler::ShouldShowAd() const {
    // With lastAdLevel 4 and levelCount 3, an advert is due from index 7 on.
    return engine::SaturatingSubtract(currentLevelIndex->As<int>(), lastAdLevel) >= levelCount;
}

void LevelScheduler::ResetSchedule() {
    lastAdLevel = currentLevelIndex->As<int>();
}

void CombinedScheduler::ResetSchedule() {
    // Both restart even if only one was due, as can happen under TimeOrLevel.
    time.ResetSchedule();
    level.ResetSchedule();
}

engine::Stream<> LevelEndSchedulingTrigger::ObserveTrigger() const {
    return GameStateObservables::Instance().ObserveGameEnd().AsUnit();
}

engine::Stream<> TimeBasedScheduleTrigger::ObserveTrigger() const {
    return engine::Interval(span);
}

}  // namespace interface
