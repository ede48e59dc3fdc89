/*
 * Logs analytics events to a local file and plays adverts as timed stretches in which the game's
 * time stands still. `EventLog` stamps each event and appends it as one line of JSON. An advert
 * starts as a request, which the next Services phase begins; later steps count the seconds until
 * it runs out or is closed. The public advert functions set or read the state of the one
 * `AdvertPlayer` and hand out its streams.
 */
#include "engine/services/Larkspan.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Faults.h"
#include "engine/data/Schema.h"
#include "engine/services/DataFiles.h"

namespace engine {

namespace {

class EventLog {
public:
    void Add(Json event) {
        event.Set("time", Encode(Clock::Now()));
        try {
            // Size is checked after the append, so the file may pass the limit by one event before
            // it is cut.
            if (AppendToDataFile(kFile, event.Dump() + '\n') > kLargestSize) DropOlderHalf();
        } catch (const std::exception& error) {
            // Only the first failure is announced, but later events are still tried.
            if (!std::exchange(failed, true))
                Faults::Notice(fmt::format("analytics are lost: {}", error.what()));
        }
    }

private:
    static constexpr std::string_view kFile = "analytics.jsonl";
    static constexpr std::size_t kLargestSize = std::size_t{256} << 10;

    static void DropOlderHalf() {
        const std::string lines = ReadDataFile(kFile).value_or("");
        // Keeps at most the last 128 KiB, cut after a line break so that the file begins with a
        // whole event. In a file of 300 KiB the search starts at 172 KiB; the `min` keeps the
        // start from wrapping below zero in a short one.
        const std::size_t cut = lines.find('\n', lines.size() - std::min(lines.size(), kLargestSize / 2));
        ReplaceDataFile(kFile, cut == std::string::npos ? "" : lines.substr(cut + 1));
    }

    bool failed = false;
};

struct Advert {
    bool rewarded = false;
    std::string placement;
    float watched = 0;  ///< Seconds.
    bool closing = false;
};

struct AdvertPlayer {
    AdvertPlayer() {
        Runtime::Current().Attach(Phase::Services, [this] { Step(); });
    }

    void Step() {
        // A waiting request is taken up even while another advert is showing, and no time is
        // counted in that step.
        if (requested) return Begin();
        if (!showing) return;
        // Time spent in the background arrives as one long frame, and was not watched.
        showing->watched += std::min(Clock::RealDeltaTime(), Clock::kLongestFrame);
        if (showing->closing || showing->watched >= Larkspan::kAdvertSeconds) End();
    }

    void Begin() {
        // When one advert replaces another, the scale is already 0. Saving that would leave the
        // game stopped after `End`.
        if (!showing) heldTimeScale = Clock::TimeScale();
        Clock::SetTimeScale(0);
        // Taken out before the signals, so a request made by an observer is kept for the next
        // step.
        showing = std::exchange(requested, std::nullopt);
        shown.EmitGuarded();
        if (showing->rewarded) started.EmitGuarded(showing->placement);
    }

    void End() {
        // Cleared before the signals, so observers find no advert showing and the time scale
        // restored.
        const Advert advert = *std::exchange(showing, std::nullopt);
        Clock::SetTimeScale(heldTimeScale);
        hidden.EmitGuarded();
        if (!advert.rewarded) return;
        // An advert that was closed gives no reward, even if its time ran out in the same step.
        // One that ran its course signals ended, rewarded and closed, in this order.
        if (!advert.closing) {
            ended.EmitGuarded();
            rewarded.EmitGuarded({advert.placement});
        }
        closed.EmitGuarded(advert.placement);
    }

    std::optional<Advert> requested;
    std::optional<Advert> showing;
    float heldTimeScale = 1;

    Subject<> shown;
    Subject<> hidden;
    Subject<std::string> started;
    Subject<> ended;
    Subject<AdReward> rewarded;
    Subject<std::string> closed;
};

AdvertPlayer& Adverts() {
    return Slot<AdvertPlayer>();
}

}  // namespace

void Larkspan::Describe(Schema<Larkspan>& schema) {
    schema.Method("ObserveAdvertShown", &ObserveAdvertShown);
    schema.Method("ObserveAdvertHidden", &ObserveAdvertHidden);
    schema.Method("IsAdvertShowing", &IsAdvertShowing);
    schema.Method("IsAdvertRewarded", &IsAdvertRewarded);
    schema.Method("AdvertProgress", &AdvertProgress);
    schema.Method("CloseAdvert", &CloseAdvert);
}

void Larkspan::SendDesignEvent(std::string_view name, float value) {
    Slot<EventLog>().Add(Json::Object{{"kind", "design"}, {"name", std::string(name)}, {"value", value}});
}

void Larkspan::SendProgressionEvent(ProgressionStatus status, std::string_view progression, int score) {
    // The status value is the index, so the names must keep the order of `ProgressionStatus`; `at`
    // throws for a value beyond the four.
    constexpr std::array kStatusNames{"undefined", "start", "complete", "fail"};
    Slot<EventLog>().Add(Json::Object{{"kind", "progression"},
                                      {"status", kStatusNames.at(static_cast<std::size_t>(status))},
                                      {"progression", std::string(progression)},
                                      {"score", score}});
}

bool Larkspan::IsRewardedVideoAvailable() {
    return !IsAdvertShowing();
}

void Larkspan::ShowRewardedVideo(std::string_view placement) {
    Adverts().requested = Advert{.rewarded = true, .placement = std::string(placement)};
}

void Larkspan::ShowInterstitial() {
    // An interstitial gives way to an advert that is showing or waiting. `ShowRewardedVideo` makes
    // no such test and replaces a waiting request.
    if (!Adverts().showing && !Adverts().requested) Adverts().requested = Advert();
}

Stream<std::string> Larkspan::ObserveRewardedVideoStarted() {
    return Adverts().started.Observe();
}

Stream<> Larkspan::ObserveRewardedVideoEnded() {
    return Adverts().ended.Observe();
}

Stream<AdReward> Larkspan::ObserveRewardedVideoRewarded() {
    return Adverts().rewarded.Observe();
}

Stream<std::string> Larkspan::ObserveRewardedVideoClosed() {
    return Adverts().closed.Observe();
}

Stream<> Larkspan::ObserveAdvertShown() {
    return Adverts().shown.Observe();
}

Stream<> Larkspan::ObserveAdvertHidden() {
    return Adverts().hidden.Observe();
}

bool Larkspan::IsAdvertShowing() {
    return Adverts().showing.has_value();
}

bool Larkspan::IsAdvertRewarded() {
    return IsAdvertShowing() && Adverts().showing->rewarded;
}

float Larkspan::AdvertProgress() {
    // Stays below 1, because the step that reaches `kAdvertSeconds` also ends the advert.
    return IsAdvertShowing() ? Adverts().showing->watched / kAdvertSeconds : 0;
}

void Larkspan::CloseAdvert() {
    // Just leaves a mark for the next step, so the signals come from the Services phase and not
    // from inside this call.
    if (IsAdvertShowing()) Adverts().showing->closing = true;
}

}  // namespace engine
