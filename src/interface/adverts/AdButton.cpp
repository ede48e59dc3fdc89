/*
 * Trades a watched advert for a reward. Watch waits on Larkspan's reward stream and then requests
 * the video; when the reward arrives, the derived class's Reward runs first and onRewardedComplete
 * is invoked after it. Rewards that expire pass their undo to EndBonusLater, which emits
 * bonusEnded once it has run.
 */
#include "interface/adverts/AdButton.h"

#include "engine/data/Schema.h"
#include "engine/reactive/Timers.h"

namespace interface {

using engine::Larkspan;

void AdButton::Describe(engine::Schema<AdButton>& schema) {
    schema.Field("placement", &AdButton::placement);
    schema.Field("onRewardedComplete", &AdButton::onRewardedComplete);
    schema.Method("Watch", &AdButton::Watch);
    schema.Property("Duration", &AdButton::Duration);
    schema.Method("ObserveBonusEnded", &AdButton::ObserveBonusEnded);
    schema.Method("ObserveAdWatched", &AdButton::ObserveAdWatched);
    schema.Method("ObserveAdStarted", &AdButton::ObserveAdStarted);
    schema.Method("ObserAdClosed", &AdButton::ObserAdClosed);
    schema.Method("ObserveAdEnded", &AdButton::ObserveAdEnded);
}

void AdButton::Watch() {
    // Subscribed before the request below, so that a reward reported at once is not missed. First
    // lets one advert pay only once.
    ObserveAdWatched().First().Subscribe(BeginAdRequest(Lifetime()), [this] {
        Reward();
        onRewardedComplete.Invoke();
    });
    Larkspan::ShowRewardedVideo(placement);
}

engine::Stream<engine::AdReward> AdButton::ObserveAdWatched() {
    return Larkspan::ObserveRewardedVideoRewarded();
}

engine::Stream<std::string> AdButton::ObserveAdStarted() {
    return Larkspan::ObserveRewardedVideoStarted();
}

engine::Stream<std::string> AdButton::ObserAdClosed() {
    return Larkspan::ObserveRewardedVideoClosed();
}

engine::Stream<> AdButton::ObserveAdEnded() {
    return Larkspan::ObserveRewardedVideoEnded();
}

void AdButton::EndBonusLater(std::function<void()> undo) {
    engine::Timer(Duration())
        .Subscribe(engine::Lifespan::OfRuntime(),
                   [undo = std::move(undo), button = engine::Handle<AdButton>(this)] {
                       undo();
                       if (button) button->bonusEnded.Emit();
                   });
}

engine::Lifespan BeginAdRequest(const engine::Lifespan& owner) {
    struct LatestRequest {
        engine::Subscription waits;
    };
    // AdButton::Watch and ShowRewardedAd::In both come through here, so a request from one also
    // ends the waits of the other.
    return engine::Slot<LatestRequest>().waits.Renew(owner);
}

}  // namespace interface
