/*
 * Plays adverts on the test's clock and reads back the analytics file. The constructor subscribes
 * to the four rewarded-video streams, and whatever they publish is added to one list, so a test
 * can check both which events came and in what order.
 */
#include "engine/core/Clock.h"
#include "engine/core/Text.h"
#include "engine/data/Json.h"
#include "engine/services/Larkspan.h"
#include "support/Files.h"
#include "support/GameTest.h"

namespace {

using namespace engine;
using namespace testing;

class LarkspanTest : public GameTest {
protected:
    LarkspanTest() {
        Note(Larkspan::ObserveRewardedVideoStarted(), "started");
        Note(Larkspan::ObserveRewardedVideoEnded(), "ended");
        Note(Larkspan::ObserveRewardedVideoRewarded(), "rewarded");
        Note(Larkspan::ObserveRewardedVideoClosed(), "closed");
    }

    template <class T>
    void Note(const Stream<T>& stream, const char* name) {
        // The callback ignores the event's value, so one template serves streams of different
        // types.
        stream.Subscribe(Lifespan::OfRuntime(), [this, name] { heard.emplace_back(name); });
    }

    std::vector<std::string> heard;
};

TEST_F(LarkspanTest, AnAdvertHoldsTheGameAndRewardsAtItsEnd) {
    Larkspan::ShowRewardedVideo("gold");
    Larkspan::ShowInterstitial();
    // Nothing is announced during the call itself; the start is heard once frames run.
    EXPECT_THAT(heard, IsEmpty());
    RunFor(Larkspan::kAdvertSeconds - 0.1f);
    EXPECT_THAT(heard, ElementsAre("started"));
    // Game time stands nearly still while the advert's own progress runs to its end.
    EXPECT_LT(Clock::Time(), 2 * kFrame);
    EXPECT_NEAR(Larkspan::AdvertProgress(), 1, 0.05f);

    RunFor(0.2f);
    // The interstitial asked for meanwhile was dropped and not queued, as no advert follows.
    EXPECT_THAT(heard, ElementsAre("started", "ended", "rewarded", "closed"));
    EXPECT_FALSE(Larkspan::IsAdvertShowing());
    EXPECT_EQ(Clock::TimeScale(), 1);
}

TEST_F(LarkspanTest, NeitherAnInterstitialNorAnAdvertClosedEarlyRewards) {
    Larkspan::ShowInterstitial();
    RunFor(Larkspan::kAdvertSeconds + 1);
    Larkspan::ShowInterstitial();
    Step();
    EXPECT_TRUE(Larkspan::IsAdvertShowing());
    Larkspan::ShowRewardedVideo("gold");
    RunFor(1);
    Larkspan::CloseAdvert();
    RunFor(Larkspan::kAdvertSeconds);
    // Interstitials leave no trace in the list. The rewarded video, closed after one second, gives
    // neither "ended" nor "rewarded".
    EXPECT_THAT(heard, ElementsAre("started", "closed"));
    EXPECT_EQ(Clock::TimeScale(), 1);
}

TEST_F(LarkspanTest, TheEventFileKeepsTheLatestWholeLines) {
    // Escaped in JSON, each line break takes at least two bytes, so over two million bytes are
    // sent and old lines have to go.
    for (int i = 0; i < 1000; ++i) Larkspan::SendDesignEvent(std::string(1000, '\n'), 1);
    Larkspan::SendProgressionEvent(ProgressionStatus::Fail, "4", 120);

    const std::string text = ReadFile(dataFolder / "analytics.jsonl");
    EXPECT_THAT(text.size(), AllOf(Gt(100'000), Lt(300'000)));
    // The final line break is cut off first, or the last piece would be empty. The first line must
    // still parse, so trimming removes whole lines.
    const auto lines = Split(std::string_view(text).substr(0, text.size() - 1), "\n");
    EXPECT_EQ(Json::Parse(lines.front(), "first").At("kind").AsString(), "design");
    EXPECT_THAT(std::string(lines.back()), HasSubstr(R"("status":"fail","progression":"4","score":120)"));
}

}  // namespace
