#pragma once

#include <string>
#include <string_view>

#include "engine/reactive/Subject.h"

namespace engine {

template <class T>
class Schema;

enum class ProgressionStatus { Undefined, Start, Complete, Fail };

struct AdReward {
    std::string placement;
};

/// The publisher's SDK for analytics and adverts, as a local stand-in: nothing leaves the machine.
class Larkspan {
public:
    /// Seconds of real time for which an advert holds the game, unless it is closed earlier.
    static constexpr float kAdvertSeconds = 4;

    static void Describe(Schema<Larkspan>& schema);

    // Each event is one line of `analytics.jsonl` in the data folder.

    static void SendDesignEvent(std::string_view name, float value);
    static void SendProgressionEvent(ProgressionStatus status, std::string_view progression, int score);

    // One advert shows at a time. A rewarded video takes over from one that is showing, which then notifies
    // no more; an interstitial is dropped instead.

    static bool IsRewardedVideoAvailable();
    static void ShowRewardedVideo(std::string_view placement);
    static void ShowInterstitial();

    // The notifications of rewarded videos come at the beginning of a later frame; the texts are placements.
    // Watched to its end: started, ended, rewarded, closed. Closed early: started, closed.

    static Stream<std::string> ObserveRewardedVideoStarted();
    static Stream<> ObserveRewardedVideoEnded();
    static Stream<AdReward> ObserveRewardedVideoRewarded();
    static Stream<std::string> ObserveRewardedVideoClosed();

    // For the card that stands in for the advert.

    static Stream<> ObserveAdvertShown();
    static Stream<> ObserveAdvertHidden();
    static bool IsAdvertShowing();
    static bool IsAdvertRewarded();
    /// From 0 to 1.
    static float AdvertProgress();
    /// The player closes it before its end.
    static void CloseAdvert();
};

}  // namespace engine
