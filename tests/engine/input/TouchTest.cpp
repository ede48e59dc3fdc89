/*
 * Feeds presses, moves and releases in by finger number and checks what comes out of the touch
 * streams and of a joystick. Input is gathered when it is given and told of in the next frame, so
 * a Step stands between the two. The fixture notes the three streams in one list, which shows
 * their order as well as their number.
 */
#include "engine/input/Joystick.h"
#include "engine/input/Touch.h"
#include "engine/reactive/Application.h"
#include "support/Fingers.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

class TouchTest : public GameTest {
public:
    TouchTest() {
        Record(Touch::ObserveFingerDown(), "down");
        Record(Touch::ObserveFingerUp(), "up");
        Record(Touch::ObserveTap(), "tap");
    }

    void Record(const Stream<Finger>& stream, const char* name) {
        stream.Subscribe(Lifespan::OfRuntime(), [this, name] { seen.emplace_back(name); });
    }

    std::vector<std::string> seen;
};

TEST_F(TouchTest, OnlyAShortTouchThatStaysInPlaceIsATap) {
    Touch::Press(1, {100, 100});
    Touch::Release(1);
    EXPECT_TRUE(seen.empty());
    Step();
    // The exchange empties the list for the next part of the test.
    EXPECT_THAT(std::exchange(seen, {}), ElementsAre("down", "up", "tap"));

    Touch::Press(1, {100, 100});
    Touch::Move(1, {130, 100});
    Touch::Move(1, {160, 100});
    Step();
    // The two moves of one frame add up to 60 pixels, which are 40 scaled units here, 1.5 pixels
    // to the unit.
    EXPECT_EQ(Touch::Fingers().at(0).ScaledDelta(), Vec2(40, 0));
    Touch::Release(1);
    Step();
    EXPECT_THAT(std::exchange(seen, {}), ElementsAre("down", "up"));

    Touch::Press(1, {100, 100});
    RunFor(0.5f);
    Touch::Release(1);
    Step();
    EXPECT_THAT(seen, ElementsAre("down", "up"));
}

TEST_F(TouchTest, PausingTakesEveryFingerAwayWithoutATap) {
    Touch::Press(1, {100, 100});
    Step();
    // This press has not been told of when the pause comes, yet it still gets both its down and
    // its up. The release of finger 1 below finds it already gone and adds nothing.
    Touch::Press(2, {200, 100});
    Application::SetPaused(true);
    Application::SetPaused(false);
    Touch::Release(1);
    Step();
    EXPECT_THAT(seen, ElementsAre("down", "down", "up", "up"));
    EXPECT_TRUE(Touch::Fingers().empty());
}

TEST_F(TouchTest, JoystickFollowsItsOwnFingerBeyondTheDeadZone) {
    Add(R"({ "name": "Stick", "components": [{ "type": "Joystick", "radius": 40 }] })");
    const auto& stick = Get<Joystick>("Stick");
    // The stick is centred where its finger came down, and its radius of 40 units is 60 pixels. So
    // 5 pixels fall in the dead zone, 30 give 0.5, and 300 upwards are held to -1.
    const std::pair<Vec2, Vec2> cases[] = {
        {{205, 300}, {0, 0}}, {{230, 300}, {0.5f, 0}}, {{200, 0}, {0, -1}}};

    Touch::Press(1, {200, 300});
    Touch::Press(2, {400, 800});
    for (const auto& [place, axes] : cases) {
        Touch::Move(1, place);
        Step();
        EXPECT_EQ(stick.Axes(), axes);
    }
    // The other finger never held the stick, so lifting it changes nothing.
    Touch::Release(2);
    Step();
    EXPECT_EQ(stick.Vertical(), -1);
    Touch::Release(1);
    Step();
    EXPECT_EQ(stick.Axes(), Vec2());
}

}  // namespace
}  // namespace engine
