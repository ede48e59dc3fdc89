/*
 * Tests small scene components by building objects from JSON, stepping the game and reading back
 * velocities, anchors, axes or the log. The ballistics at the end need no scene: their results are
 * put back into the equation of motion or compared with values worked out by hand. Scene objects
 * are looked up by name, and the number of steps or seconds run between two checks is part of what
 * a test proves.
 */
#include <fmt/core.h>

#include "engine/core/Clock.h"
#include "engine/input/Touch.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/ObjectPool.h"
#include "engine/ui/RectTransform.h"
#include "framework/components/Forces.h"
#include "framework/components/ProjectileHelper.h"
#include "framework/components/SafeArea.h"
#include "support/GameTest.h"

using namespace engine;
using namespace framework;

namespace {

using UtilityComponentsTest = GameTest;

// Without gravity a ball's velocity changes only through pushes and contacts, so the tests can
// compare it with exact numbers.
std::string Ball(const std::string& name, const std::string& tag, Vec3 at) {
    return fmt::format(R"({{"name": "{}", "tag": "{}", "position": [{}, {}, {}],
                           "components": ["SphereCollider", {{"type": "Rigidbody", "useGravity": false}}]}})",
                       name, tag, at.x, at.y, at.z);
}

// The push is the force times the distance from the centre, 5 * 2 = 10 along x. Ten steps pass and
// the velocity is still 10, so a body is pushed once and not on each step. The tagged box without
// a Rigidbody must not disturb this.
TEST_F(UtilityComponentsTest, BumpPushesTaggedBodiesInItsTriggerByTheirDistance) {
    Add(R"({"components": [{"type": "SphereCollider", "radius": 3, "trigger": true},
            {"type": "Bump", "collider": ".", "force": 5, "forceMode": "Impulse", "targetTags": ["Ball"]}]},
           {"position": [0, 2, 0], "tag": "Ball", "components": ["BoxCollider"]},)" +
        Ball("Ball", "Ball", {2, 0, 0}) + "," + Ball("Other", "Stone", {-2, 0, 0}));
    Step(10);
    EXPECT_EQ(Get<Rigidbody>("Ball").Velocity(), Vec3(10, 0, 0));
    EXPECT_EQ(Get<Rigidbody>("Other").Velocity(), Vec3());
}

TEST_F(UtilityComponentsTest, BumpPushesWhatItCollidesWithAndLogsWhatHasNoBody) {
    // The great mass and the frozen rotation keep the bumper nearly still when the ball hits it.
    // The box at x = 3 has no body for a push to act on.
    Add(R"({"name": "Bumper", "components": ["BoxCollider",
            {"type": "Rigidbody", "mass": 1000, "useGravity": false, "freezeRotation": true},
            {"type": "Bump", "rigidbody": ".", "force": 5, "forceMode": "VelocityChange", "targetTags": ["Ball"],
             "useCollisionNormalAsForceDirection": false}]},
           {"position": [3, 0, 0], "components": ["BoxCollider"]},)" +
        Ball("Ball", "Ball", {0, 0, -2}));
    Get<Rigidbody>("Ball").SetVelocity({0, 0, 2});
    RunFor(1);
    // The ball came in at +2 and leaves at the full 5 the other way, with nothing kept of its
    // earlier speed.
    EXPECT_NEAR(Get<Rigidbody>("Ball").Velocity().z, -5, 0.05);
    // Drives the bumper into the box. The log then holds exactly one line, although the box lacks
    // the target tag too, so a missing body is reported before the tag matters.
    Get<Rigidbody>("Bumper").SetVelocity({4, 0, 0});
    RunFor(1);
    EXPECT_THAT(log, testing::ElementsAre(testing::HasSubstr("null rigidbody")));
}

TEST_F(UtilityComponentsTest, QuadraticDragBrakesOnlyWhileEnabledInARunningGame) {
    Add(Hub() + "," + Board("GameConfigs", R"("Drag": 2.0)") + R"(, {"name": "Kite", "components": [
        {"type": "Rigidbody", "useGravity": false}, {"type": "QuadraticDrag", "constant": {"bind": "GameConfigs/Drag"}}]})");
    auto& drag = Get<QuadraticDrag>("Kite");
    // Measures the drag as the change of velocity over one physics step. The speed is set back to
    // 3 first, so that each measurement starts alike.
    const auto force = [&] {
        auto& body = Get<Rigidbody>("Kite");
        body.SetVelocity({0, 0, 3});
        Runtime::Current().Step(Clock::kPhysicsStep);
        return (body.Velocity().z - 3) / Clock::kPhysicsStep;
    };
    // The game has not started yet, so there is no drag.
    EXPECT_EQ(force(), 0);
    StartGame();
    // The drag is the constant times the speed squared: 2 * 3 * 3 = 18 against the movement, and 9
    // once the constant is 1.
    EXPECT_NEAR(force(), -18, 0.01);
    drag.SetConstant(1);
    EXPECT_NEAR(force(), -9, 0.01);
    drag.SetEnabled(false);
    EXPECT_EQ(force(), 0);
}

TEST_F(UtilityComponentsTest, UnspawnObjectGivesEachUseItsFullDelay) {
    Define("puff", R"({"components": [{"type": "UnspawnObject", "delay": 2}]})");
    const Asset<Template> puff = LoadAsset<Template>(Json("puff"));
    GameObject& copy = ObjectPool::Spawn(*puff, {});
    // The first use ends early, after 1 of its 2 seconds. Were its countdown to go on, the next
    // use would end after 1 second instead of 2.
    RunFor(1);
    ObjectPool::Despawn(copy);
    for (int use = 0; use < 2; ++use) {
        // The pool must hand out the same object again, or the checks on `copy` would look at one
        // that is not in use.
        ASSERT_EQ(&ObjectPool::Spawn(*puff, {}), &copy);
        // 1.9 s is just before the delay of 2 s ends and 2.1 s just after it. The second round
        // follows a use that ended by itself.
        RunFor(1.9f);
        EXPECT_TRUE(copy.IsActive());
        RunFor(0.2f);
        EXPECT_FALSE(copy.IsActive());
    }
}

TEST_F(UtilityComponentsTest, TheCameraTakesItsOffsetAndTheFirstFingersMovement) {
    Add(R"({"name": "Eye", "components": ["VirtualCamera", {"type": "CameraTouchAxisProvider", "sensitivity": 2},
            {"type": "CameraFollowOffsetFromBlackboard", "offset": [1, 2, 3]}]})");
    Step();
    EXPECT_EQ(Get<VirtualCamera>("Eye").FollowOffset(), Vec3(1, 2, 3));
    EXPECT_EQ(VirtualCamera::InputAxis("Mouse X"), 0);

    Touch::Press(1, {100, 100});
    Touch::Press(2, {300, 300});
    // Lets the frame of the presses pass, so that the move below is the only movement in the next
    // one.
    Step();
    // The move is given in density-independent pixels, so the result holds on any screen: (10,
    // -20) times the sensitivity of 2 is (20, -40). The second finger adds nothing.
    Touch::Move(1, Vec2(100) + Vec2(10, -20) * Screen::PixelsPerDp());
    Step();
    EXPECT_FLOAT_EQ(VirtualCamera::InputAxis("Mouse X"), 20);
    EXPECT_FLOAT_EQ(VirtualCamera::InputAxis("Mouse Y"), -40);
    EXPECT_THAT([] { VirtualCamera::InputAxis("Roll"); },
                testing::ThrowsMessage<Error>(testing::StrEq("Axis does not exist: Roll")));
    // The axis must fall back to 0 with its provider gone, rather than keep the last 20.
    Find("Eye").DestroyNow();
    EXPECT_EQ(VirtualCamera::InputAxis("Mouse X"), 0);
}

TEST_F(UtilityComponentsTest, SafeAreaFollowsTheScreenUntilStopped) {
    Add(R"({"name": "Panel", "rect": {"anchor": "fill"}, "components": ["SafeArea"]})");
    const auto& panel = Get<RectTransform>("Panel");
    // The resize comes first because it sets the safe area back to the whole screen, which the
    // second half of this test relies on.
    Screen::Resize({1080, 2340});
    Screen::SetSafeArea({{0, 102}, {1080, 2136}});
    Step(2);
    // The lower edge is 102 / 2340 = 0.0436 and the upper one (102 + 2136) / 2340 = 0.9564.
    EXPECT_NEAR(panel.GetAnchors().min.y, 0.0436, 1e-4);
    EXPECT_NEAR(panel.GetAnchors().max.y, 0.9564, 1e-4);

    Get<SafeArea>("Panel").Stop();
    Screen::Resize({1080, 2340});
    Step(2);
    // While stopped, the panel keeps its old anchors although the safe area is the whole screen
    // again. Starting catches up without a further resize.
    EXPECT_NE(panel.GetAnchors().max, Vec2(1));
    Get<SafeArea>("Panel").Start();
    Step(2);
    EXPECT_EQ(panel.GetAnchors().max, Vec2(1));
}

// Signed, with down as negative. Ten keeps the sums below easy to do by hand.
constexpr float kGravity = -10;
using Ballistics = ProjectileHelper;

TEST(ProjectileHelperTest, EverySolutionHitsItsTarget) {
    // The target lies 6 along x and 8 along z, so 10 over the ground in the direction (0.6, 0.8),
    // and 2 higher.
    const Vec3 start(1, 2, 3);
    const Vec3 target(7, 4, 11);
    // The distance from the target at the moment the shot has covered 10 over the ground. The
    // velocity needs a horizontal part, as the time is found by dividing by it.
    const auto miss = [&](Vec3 velocity) {
        const float time = 10 / glm::length(Flat(velocity));
        return glm::distance(Ballistics::ComputePositionAtTimeAhead(start, velocity, kGravity, time), target);
    };
    // The unit direction towards the target, raised by an angle in radians.
    const auto aimed = [](float angle) {
        return Vec3(0.6f, 0, 0.8f) * std::cos(angle) + kUp * std::sin(angle);
    };

    // At this speed two arcs reach the target. Both directions have length 1, so they are
    // multiplied by the speed before use.
    const auto [steep, flat, reaches] =
        Ballistics::ComputeDirectionToHitTargetWithSpeed(start, target, kGravity, 14);
    EXPECT_TRUE(reaches);
    EXPECT_GT(steep.y, flat.y);
    EXPECT_LT(miss(steep * 14.0f), 1e-3);
    EXPECT_LT(miss(flat * 14.0f), 1e-3);
    // The elevation takes height and ground distance instead of points, and its last argument
    // picks the lower of the two arcs.
    EXPECT_LT(glm::distance(
                  aimed(*Ballistics::ComputeElevationToHitTargetWithSpeed(2, 10, kGravity, 14, true)), flat),
              1e-5);
    EXPECT_LT(miss(Ballistics::ComputeVelocityToHitTargetAtTime(start, target, kGravity, 1.5f)), 1e-3);
    const float speed = *Ballistics::ComputeSpeedToReachTargetWithElevation(start, target, 1, kGravity);
    EXPECT_LT(miss(aimed(1) * speed), 1e-3);
    // The inverse of the call before it: the same distance, height, angle and speed must give the
    // gravity back.
    EXPECT_NEAR(Ballistics::ComputeGravityToReachTargetWithSpeedAndElevation(10, 2, 1, speed), kGravity,
                1e-3);
    // On flat ground a shot goes farthest at 45 degrees, so the speed for the greatest range
    // equals the speed needed at that angle.
    EXPECT_FLOAT_EQ(Ballistics::ComputeSpeedToReachMaxFlatRange(10, kGravity).speed,
                    *Ballistics::ComputeSpeedToReachFlatRangeWithElevation(kPi / 4, 10, kGravity));
}

TEST(ProjectileHelperTest, TellsWhatIsOutOfReach) {
    // The greatest flat range is speed squared over gravity: 100 / 10 = 10 just reaches the
    // target, while 9.9 gives 9.801 and falls short.
    EXPECT_TRUE(Ballistics::CanReachTargetWithSpeed({}, {10, 0, 0}, kGravity, 10));
    EXPECT_FALSE(Ballistics::CanReachTargetWithSpeed({}, {10, 0, 0}, kGravity, 9.9f));
    EXPECT_FALSE(Ballistics::ComputeElevationToHitTargetWithSpeed(0, 10, kGravity, 9.9f, true));
    // A fall of 10 from rest takes sqrt(2 * 10 / 10) seconds.
    EXPECT_FLOAT_EQ(*Ballistics::ComputeTimeToHitGround({0, 10, 0}, {}, 0, kGravity), std::sqrt(2.0f));
    // Already below the ground and moving down, so it does not cross ground level later.
    EXPECT_FALSE(Ballistics::ComputeTimeToHitGround({0, -1, 0}, {0, -9, 0}, 0, kGravity));
    // Even without gravity, an angle of 0.5 rises only tan(0.5) = 0.55 over a distance of 1, far
    // below the 5 needed.
    EXPECT_FALSE(Ballistics::ComputeSpeedToReachTargetWithElevation({}, {1, 5, 0}, 0.5f, kGravity));
    // A vertical shot gets no nearer to a target that lies to the side. Straight above, it needs
    // sqrt(2 * 10 * 5) = 10.
    EXPECT_FALSE(Ballistics::ComputeSpeedToReachTargetWithElevation({}, {1, 5, 0}, kPi / 2, kGravity));
    EXPECT_EQ(Ballistics::ComputeSpeedToReachTargetWithElevation({}, {0, 5, 0}, kPi / 2, kGravity), 10);
}

}  // namespace
