#pragma once

#include <functional>
#include <string>

#include "engine/data/Event.h"
#include "engine/scene/Component.h"
#include "engine/services/Larkspan.h"

namespace interface {

/// Base of every offer of a reward for watching an advert.
class AdButton : public engine::Component {
public:
    static void Describe(engine::Schema<AdButton>& schema);

    /// Plays one advert. The wait for its reward outlasts its closing, but not the next request by anyone.
    void Watch();
    /// Seconds that the reward lasts; 0 for one that stays.
    virtual float Duration() const { return 0; }

    /// This button's own reward has been granted.
    engine::Stream<> ObserveRewarded() const { return onRewardedComplete.Observe().AsUnit(); }
    /// A timed reward has been undone.
    engine::Stream<> ObserveBonusEnded() const { return bonusEnded.Observe(); }

    // These tell of every rewarded advert, whoever asked for it.

    static engine::Stream<engine::AdReward> ObserveAdWatched();
    static engine::Stream<std::string> ObserveAdStarted();
    static engine::Stream<std::string> ObserAdClosed();
    static engine::Stream<> ObserveAdEnded();

protected:
    virtual void Reward() = 0;
    /// Calls `undo` after `Duration`, even if the button has gone by then: it must capture by value.
    void EndBonusLater(std::function<void()> undo);

private:
    std::string placement;
    engine::Event<> onRewardedComplete;
    engine::Subject<> bonusEnded;
};

/// Ends the waits that earlier requests for a rewarded advert have left, so that this advert cannot pay for
/// them. Returns the lifespan, nested in `owner`, for the waits of the new request.
engine::Lifespan BeginAdRequest(const engine::Lifespan& owner);

}  // namespace interface
