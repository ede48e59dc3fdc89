#pragma once

#include "engine/reactive/Stream.h"

namespace engine {
class Variable;
}

namespace interface {

/// Says whether an interstitial is due.
class IAdScheduler {
public:
    virtual ~IAdScheduler() = default;

    virtual bool ShouldShowAd() const = 0;
    /// An advert was just requested.
    virtual void ResetSchedule() = 0;
};

/// By real time since the last advert, or since the application started.
class TimeScheduler final : public IAdScheduler {
public:
    explicit TimeScheduler(float timeInterval) : timeInterval(timeInterval) {}

    bool ShouldShowAd() const override;
    void ResetSchedule() override;

private:
    float timeInterval;
    double lastAdTime = 0;
};

/// By islands advanced since the last advert, or since the first game start.
class LevelScheduler final : public IAdScheduler {
public:
    LevelScheduler(engine::Variable& currentLevelIndex, int levelCount);
    LevelScheduler(const LevelScheduler&) = delete;
    LevelScheduler& operator=(const LevelScheduler&) = delete;

    bool ShouldShowAd() const override;
    void ResetSchedule() override;

private:
    engine::Handle<engine::Variable> currentLevelIndex;
    int levelCount;
    int lastAdLevel = 0;
    engine::Subscription firstStart;
};

/// Base of the rules that ask both; an advert restarts both.
class CombinedScheduler : public IAdScheduler {
public:
    CombinedScheduler(float timeInterval, engine::Variable& currentLevelIndex, int levelCount)
        : time(timeInterval), level(currentLevelIndex, levelCount) {}

    void ResetSchedule() override;

protected:
    TimeScheduler time;
    LevelScheduler level;
};

class TimeAndLevelScheduler final : public CombinedScheduler {
public:
    using CombinedScheduler::CombinedScheduler;
    bool ShouldShowAd() const override { return time.ShouldShowAd() && level.ShouldShowAd(); }
};

class TimeOrLevel final : public CombinedScheduler {
public:
    using CombinedScheduler::CombinedScheduler;
    bool ShouldShowAd() const override { return time.ShouldShowAd() || level.ShouldShowAd(); }
};

/// Gives the moments at which the scheduler is asked.
class IAdSchedulingTrigger {
public:
    virtual ~IAdSchedulingTrigger() = default;
    virtual engine::Stream<> ObserveTrigger() const = 0;
};

class LevelEndSchedulingTrigger final : public IAdSchedulingTrigger {
public:
    engine::Stream<> ObserveTrigger() const override;
};

class TimeBasedScheduleTrigger final : public IAdSchedulingTrigger {
public:
    explicit TimeBasedScheduleTrigger(float interval) : span(interval) {}
    engine::Stream<> ObserveTrigger() const override;

private:
    float span;  ///< Seconds.
};

}  // namespace interface
