/*
 * Drives the FPS watch with scripted frames of chosen length and checks on which of them it
 * notifies. A script is one character per step, and Play returns it with the notifying steps
 * marked, so a late, missing or extra notice shows up as a different string.
 */
#include "engine/reactive/Application.h"
#include "support/GameTest.h"

namespace {

class FPSNotifierTest : public GameTest {
protected:
    // The mode is pasted in as raw JSON, so a caller that means text must bring the quotes.
    void AddWatch(const std::string& mode) {
        Add(Hub() + R"(, { "components": [ { "type": "FPSNotifier", "NotifyFPS": [ "FPSNotifier.TestNotify" ],
            "settings": { "Treshold": 20, "Duration": 1, "Mode": )" +
            mode + " } } ] }");
    }

    /// Plays slow (s) and fast (f) frames, pauses (p) and game starts (g). Returns the same with the frames
    /// that notified as "!".
    std::string Play(std::string script) {
        for (char& step : script) {
            log.clear();
            if (step == 'g') {
                Raise("GameStart");
            } else if (step == 'p') {
                engine::Application::SetPaused(true);
                engine::Application::SetPaused(false);
            } else {
                // A slow frame is 4 FPS and a fast one 64, either side of the threshold of 20.
                engine::Runtime::Current().Step(step == 's' ? 0.25f : 1.0f / 64);
            }
            if (std::ranges::count(log, "Observed low FPS (20) for 1 seconds")) step = '!';
        }
        return script;
    }
};

TEST_F(FPSNotifierTest, NotifiesWhenTheRateHasStayedLow) {
    // The notice comes with the fifth slow frame in a row, and the count then begins anew. In
    // Simple mode one fast frame restarts it; in Averaged mode three fast frames only delay the
    // notice to the sixth.
    const std::pair<const char*, std::string> cases[] = {
        {"Simple", "ssssssgssss!ssss!"},  {"Simple", "fgsssfssss!"},    {"Simple", "fgssspssss!"},
        {"Simple", "fgssgssss!"},         {"Averaged", "fgssss!ssss!"}, {"Averaged", "fgfffsssss!"},
        {"Averaged", "fgffffffffpssss!"},
    };
    for (const auto& [mode, expected] : cases) {
        Restart();
        AddWatch(fmt::format("\"{}\"", mode));
        std::string script = expected;
        std::ranges::replace(script, '!', 's');
        EXPECT_EQ(Play(script), expected) << mode;
    }
}

TEST_F(FPSNotifierTest, AnInvalidModeIsAFaultAndNothingIsWatched) {
    AddWatch("7");
    EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::HasSubstr("Invalid mode")));
    EXPECT_EQ(Play("fgssssssss"), "fgssssssss");
}

}  // namespace
