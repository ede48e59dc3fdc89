/*
 * Lets a graph play a rewarded advert and continue from its start, its closing or its reward. Its
 * waits go through BeginAdRequest, shared with AdButton, so the next request from either ends
 * them.
 */
#include "interface/adverts/ShowRewardedAd.h"

#include "interface/adverts/AdButton.h"

namespace interface {

void ShowRewardedAd::Describe(engine::Schema<ShowRewardedAd>& schema) {
    schema.Output("Started", &ShowRewardedAd::started);
    schema.Output("Closed", &ShowRewardedAd::closed);
    schema.Output("Reward", &ShowRewardedAd::reward);
    schema.Field("Placement", &ShowRewardedAd::placement);
    schema.Method("In", &ShowRewardedAd::In);
}

void ShowRewardedAd::In() {
    const engine::Lifespan waits = BeginAdRequest(WhileRunning());
    // All three waits are in place before the video is requested, so an early signal still reaches
    // its output.
    AdButton::ObserveAdWatched().First().Subscribe(waits, [this] { reward(); });
    AdButton::ObserveAdStarted().First().Subscribe(waits, [this] { started(); });
    AdButton::ObserAdClosed().First().Subscribe(waits, [this] { closed(); });
    engine::Larkspan::ShowRewardedVideo(placement.Get());
}

}  // namespace interface
