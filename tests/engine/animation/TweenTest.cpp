/*
 * Runs tweens frame by frame and compares the object with the value worked out for that frame. A
 * tween is a stream: making it moves nothing, subscribing starts it, and the lifespan given to
 * Subscribe bounds it. The later tests cover the components that are set up from scene data,
 * TweenAnimation and LookAtConstraint. Linear easing is used wherever a place partway is checked,
 * so that 30 frames of a one second tween are exactly half the way.
 */
#include "engine/animation/LookAtConstraint.h"
#include "engine/animation/Tween.h"
#include "engine/animation/TweenAnimation.h"
#include "engine/core/Clock.h"
#include "engine/data/Schema.h"
#include "support/GameTest.h"

namespace engine {
namespace {

using TweenTest = GameTest;

// Compares by distance, so the tolerance holds for the whole vector and not for each coordinate.
MATCHER_P(IsNear, expected, "") {
    *result_listener << fmt::format("({}, {}, {})", arg.x, arg.y, arg.z);
    return glm::distance(arg, expected) < 1e-3f;
}

AnimationCurve Curve(const char* text) {
    return Read<AnimationCurve>(Json::Parse(text, "curve"));
}

TEST_F(TweenTest, EveryEaseLeadsFromZeroToOneWithoutAJump) {
    for (const char* name : EnumNames(Ease())) {
        const auto curve = Read<AnimationCurve>(name);
        float last = 0;
        for (int i = 0; i <= 1000; ++i) {
            const float value = curve.Evaluate(static_cast<float>(i) / 1000);
            // Starting from a last value of 0 also checks the beginning of the curve. Steps of
            // 0.001 that change by at most 0.02 leave room for steep eases but not for a jump.
            ASSERT_NEAR(value, last, 0.02f) << name << " at " << i;
            last = value;
        }
        EXPECT_EQ(last, 1) << name;
    }
}

TEST_F(TweenTest, CurveFollowsItsKeysAndRefusesBadOnes) {
    // The ease of a key shapes the way that leads to it: time 2 is halfway from 3 to 7, and InQuad
    // makes that a quarter, so 4. Before the first key and after the last, the curve keeps their
    // values.
    const AnimationCurve curve = Curve(R"([[0, 1], [1, 3], [3, 7, "InQuad"]])");
    for (const auto& [time, value] : {std::pair{-1.0f, 1.0f}, {0.5f, 2}, {2, 4}, {9, 7}}) {
        EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << time;
    }
    // In turn: no keys, times that run backwards, a key without a value, and an ease that does not
    // exist.
    for (const char* bad : {"[]", "[[1, 0], [0, 1]]", "[[1]]", R"("Wobbly")"})
        EXPECT_THROW(Curve(bad), DataError) << bad;
}

TEST_F(TweenTest, JumpStartsAtTheSubscriptionAndDeliversOnceOnArrival) {
    GameObject& item = GameObject::Create("Item");
    const Stream<> jump = TweenJump(item, {6, 0, 0}, 2, {1, Ease::Linear});
    RunFor(1);
    // The item is moved after the stream was made but before it is subscribed, so the jump has to
    // start from x 2. Halfway to 6 that is x 4, at the full height of 2.
    item.SetPosition({2, 0, 0});
    std::string seen;
    jump.Subscribe(
        item.Lifetime(), [&] { seen += "unit "; }, [&] { seen += "done"; });

    Step(30);
    EXPECT_THAT(item.Position(), IsNear(Vec3(4, 2, 0)));
    EXPECT_EQ(seen, "");
    Step(30);
    EXPECT_EQ(item.Position(), Vec3(6, 0, 0));
    EXPECT_EQ(seen, "unit done");
}

TEST_F(TweenTest, EndsWithoutAUnitWhenItsLifespanOrItsObjectDoes) {
    GameObject& killed = GameObject::Create("Killed");
    GameObject& doomed = GameObject::Create("Doomed");
    Subscription moving;
    TweenMove(killed, {4, 0, 0}, {1, Ease::Linear}).Subscribe(moving.Begin(), [] { FAIL(); });
    // This subscription would last as long as the runtime, so nothing but the end of the object
    // can stop the tween.
    TweenMove(doomed, Vec3(2), {1}).Subscribe(Lifespan::OfRuntime(), [] { FAIL(); });
    Step(15);
    moving.Dispose();
    doomed.Destroy();
    RunFor(2);
    // A quarter of a second into a move of 4 is x 1, and there the object stays.
    EXPECT_THAT(killed.Position(), IsNear(Vec3(1, 0, 0)));
}

TEST_F(TweenTest, StandsStillWhileTheGameIsHeld) {
    float alpha = 1;
    TweenValue([&] { return alpha; }, [&](float value) { alpha = value; }, 0.0f, {0.5f})
        .Subscribe(Lifespan::OfRuntime(), [] {});
    Clock::SetTimeScale(0);
    Step(60);
    EXPECT_EQ(alpha, 1);
    Clock::SetTimeScale(1);
    Step(60);
    EXPECT_EQ(alpha, 0);
}

TEST_F(TweenTest, RotationTakesTheShortWay) {
    GameObject& figure = GameObject::Create("Figure");
    figure.SetRotation(Yaw(10));
    // From 10 to 350 degrees is 20 back through zero, not 340 forward. Halfway the figure faces 0;
    // the long way it would face 180.
    TweenRotate(figure, Yaw(350), {1, Ease::Linear}).Subscribe(figure.Lifetime(), [] {});
    Step(30);
    EXPECT_THAT(figure.Forward(), IsNear(kForward));
}

TEST_F(TweenTest, PunchesGoOutInTheWorldAndLeaveNoTraceWhenTheyOverlap) {
    Add(R"({"name": "Tree", "rotation": 90, "scale": 2, "children": [{"name": "Trunk", "position": [0, 1, 0]}]})");
    GameObject& trunk = Find("Trunk");
    const auto punch = [&] {
        TweenPunchPosition(trunk, kRight, {0.5f, Ease::Linear}, {4, 1}).Subscribe(trunk.Lifetime(), [] {});
        TweenPunchScale(trunk, Vec3(0.3f), {0.5f}).Subscribe(trunk.Lifetime(), [] {});
    };
    punch();
    Step(10);
    // The tree is turned by 90 degrees and doubled in size, yet the trunk is one unit out along
    // the x axis of the world. Its height of 2 is the local 1 times the scale.
    EXPECT_THAT(trunk.Position(), IsNear(Vec3(1, 2, 0)));
    // The second punch begins while the first still has the trunk displaced, so it must not take
    // that pose for the one to return to.
    punch();
    RunFor(1);
    EXPECT_THAT(trunk.LocalPosition(), IsNear(kUp));
    EXPECT_THAT(trunk.LocalScale(), IsNear(Vec3(1)));
}

TEST_F(TweenTest, AnimationRestartsFromItsFirstPose) {
    Add(R"({"name": "Site", "scale": 2, "components": [
        {"type": "TweenAnimation", "scale": 0, "from": true, "duration": 1, "ease": "Linear", "playOnEnable": true}]})");
    GameObject& site = Find("Site");
    // No frame has run yet: a tween that plays on enabling shows its first pose at once, so the
    // site is never seen at full size.
    EXPECT_EQ(site.LocalScale(), Vec3(0));
    Step(30);
    Get<TweenAnimation>("Site").Restart();
    Step(45);
    // 45 frames after the restart are 0.75 of the way to scale 2. Without the restart it would
    // have finished by now.
    EXPECT_THAT(site.LocalScale(), IsNear(Vec3(1.5f)));
    RunFor(1);
    EXPECT_EQ(site.LocalScale(), Vec3(2));
}

TEST_F(TweenTest, YoyoGoesOnUntilItIsKilled) {
    Add(R"({"name": "Marker", "components": [
        {"type": "TweenAnimation", "move": [4, 0, 0], "duration": 1, "ease": "Linear", "loops": -1, "yoyo": true}]})");
    auto& animation = Get<TweenAnimation>("Marker");
    animation.Play();
    Step(60);
    animation.Play();
    // Playing again while it runs changes nothing: 195 frames are 3.25 s, three whole legs and a
    // quarter of the way back from 4, so x 3. A fresh start at frame 60 would have ended at x 1.
    Step(135);
    animation.Kill();
    RunFor(1);
    EXPECT_THAT(Find("Marker").Position(), IsNear(Vec3(3, 0, 0)));
}

TEST_F(TweenTest, LookAtStaysLevelAndOutlivesItsSource) {
    Add(R"({"name": "Goal", "position": [5, 9, 0]},
           {"name": "Pointer", "components": [{"type": "LookAtConstraint", "source": "Goal"}]})");
    Step();
    Find("Goal").Destroy();
    Step(2);
    // The goal was at height 9, but the pointer turns about the vertical alone and keeps its last
    // heading once the goal is gone.
    EXPECT_THAT(Find("Pointer").Forward(), IsNear(kRight));
}

}  // namespace
}  // namespace engine
