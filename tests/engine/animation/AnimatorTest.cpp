/*
 * Plays one controller on one figure and checks both what its events call and where its clips put
 * the limbs. The constructor defines the controller, with a state for Run, a state without a
 * condition and two actions, and ties its events to Note, so the landings of a test read as a
 * string of letters. Time passes through Step and RunFor, 60 frames to the second, so it matters
 * on which frame of a swing a trigger is set.
 */
#include "engine/animation/Animator.h"
#include "engine/data/Types.h"
#include "engine/scene/Template.h"
#include "support/GameTest.h"

namespace engine {
namespace {

struct Landings final : Component {
    static void Describe(Schema<Landings>& schema) { schema.Method("Note", &Landings::Note); }
    // The letter is added before the callback runs, so the callback may set the next trigger, or
    // end the figure, with the landing already noted.
    void Note(const std::string& what) {
        seen += what;
        if (then) then();
    }

    std::string seen;
    std::function<void()> then;
};

class AnimatorTest : public GameTest {
protected:
    AnimatorTest() {
        Slot<Types>().Add<Landings>();
        // A Chop lands at 0.3 s, about frame 18, but its clip runs to 0.5 s, frame 30, so a
        // trigger can also come between the landing and the end of the swing.
        Define("controller", R"({"fade": 0.2,
            "states": [{"when": "Run", "clip": {"loop": true, "poses": [{"time": 1, "Leg": {"move": [0, 0, 1]}}]}},
                       {"clip": {"loop": true, "poses": [{"time": 1, "Arm": [0, 0, 0]}]}}],
            "actions": [
              {"when": "Chop", "speed": "Speed", "clip": {"events": {"Chop": 0.3}, "poses": [
                  {"time": 0, "Arm": {"move": 0}}, {"time": 0.5, "ease": "Linear", "Arm": {"move": [0, 5, 0]}}]}},
              {"when": "Mine", "clip": {"events": {"Mine": 0.5}, "poses": [{"time": 0.5}]}}]})");
        Add(R"({"name": "Figure", "children": [{"name": "Arm", "position": [0, 1, 0]}, {"name": "Leg"}],
            "components": ["Landings", {"type": "Animator", "controller": "controller", "events": {
                "Chop": [{"call": "Landings.Note", "args": ["c"]}], "Mine": [{"call": "Landings.Note", "args": ["m"]}]}}]})");
        animator = Get<Animator>("Figure");
        landings = Get<Landings>("Figure");
    }

    Handle<Animator> animator;
    Handle<Landings> landings;
};

TEST_F(AnimatorTest, EveryTriggerIsAnsweredByExactlyOneLaterLanding) {
    // 45 frames outlast the 30 of a swing, so the second trigger comes before the landing, after
    // it and once the swing is over. Set before the landing, both triggers are answered by that
    // one landing; a landing already made is cleared away first.
    for (int frames = 0; frames < 45; ++frames) {
        animator->SetTrigger("Chop");
        Step(frames);
        landings->seen.clear();
        animator->SetTrigger("Chop");
        RunFor(2);
        EXPECT_EQ(landings->seen, "c") << "set again after " << frames << " frames";
    }
}

TEST_F(AnimatorTest, AnotherActionWaitsItsTurnAndRunningCancelsNothing) {
    animator->SetTrigger("Chop");
    Step(5);
    animator->SetTrigger("Mine");
    animator->SetBool("Run", true);
    RunFor(2);
    EXPECT_EQ(landings->seen, "cm");
}

TEST_F(AnimatorTest, SpeedSetsThePaceOfSwingsThatAskForTheNext) {
    // Three seconds hold 6 swings of 0.5 s, or 12 at double speed. At speed 1000 the count is 90,
    // one landing in two frames, however short the swing gets.
    for (const auto& [speed, swings] : {std::pair{1.0f, 6}, {2, 12}, {1000, 90}}) {
        landings->seen.clear();
        landings->then = [this] { animator->SetTrigger("Chop"); };
        animator->SetFloat("Speed", speed);
        animator->SetTrigger("Chop");
        Step(180);
        EXPECT_NEAR(static_cast<double>(landings->seen.size()), swings, 1) << speed;
        // Without its callback the last swing starts no other, and two seconds let it run out
        // before the next speed is measured.
        landings->then = nullptr;
        RunFor(2);
    }
}

TEST_F(AnimatorTest, DisabledItLeavesTheLimbsAloneAndHoldsTheSwing) {
    animator->SetTrigger("Chop");
    Step(5);
    animator->SetEnabled(false);
    Find("Arm").SetLocalPosition(Vec3(7));
    // The swing was stopped at frame 5, so a second more would have carried it past its landing;
    // the empty string shows that its time stood still.
    RunFor(1);
    EXPECT_EQ(Find("Arm").LocalPosition(), Vec3(7));
    EXPECT_EQ(landings->seen, "");

    animator->SetEnabled(true);
    landings->then = [] { Find("Figure").DestroyNow(); };
    RunFor(1);
    EXPECT_FALSE(animator);
}

TEST_F(AnimatorTest, StatesFadeAndActionsPlayOverThem) {
    Step();
    animator->SetBool("Run", true);
    // Six frames are 0.1 s, half of the 0.2 s fade, so the leg is halfway to its 1.
    Step(6);
    EXPECT_NEAR(Find("Leg").LocalPosition().z, 0.5f, 0.01f);
    animator->SetTrigger("Chop");
    // The arm rests at height 1 and the clip adds 5 over 0.5 s, so height 5 is the swing at 0.4 s:
    // 1 + 5 * 0.8.
    Step(25);
    EXPECT_NEAR(Find("Arm").LocalPosition().y, 5, 0.01f);
    // Chop has no pose for the leg, so the state beneath still holds it.
    EXPECT_EQ(Find("Leg").LocalPosition().z, 1);
    RunFor(1);
    EXPECT_EQ(Find("Arm").LocalPosition(), kUp);
}

TEST_F(AnimatorTest, OutOfSightSwingsLandButLimbsRest) {
    Add(R"({"name": "Camera", "position": [0, 0, 20], "components": ["Camera"]})");
    animator->SetBool("Run", true);
    animator->SetTrigger("Chop");
    RunFor(1);
    EXPECT_EQ(landings->seen, "c");
    EXPECT_EQ(Find("Leg").LocalPosition().z, 0);

    // The camera at z 20 has the figure in sight at z 40, not at the origin. One frame brings the
    // leg all the way to 1, without a fade seen from its start.
    Find("Figure").SetPosition({0, 0, 40});
    Step();
    EXPECT_EQ(Find("Leg").LocalPosition().z, 1);
}

TEST_F(AnimatorTest, MisspeltNamesAreFaults) {
    EXPECT_THROW(animator->SetTrigger("Run"), Error);
    Add(R"({"name": "Legless", "children": [{"name": "Arm"}], "components": [{"type": "Animator", "controller": "controller"}]},
           {"name": "Deaf", "children": [{"name": "Arm"}, {"name": "Leg"}],
            "components": [{"type": "Animator", "controller": "controller", "events": {"Chip": []}}]})");
    Step();
    EXPECT_THAT(TakeFaults(),
                testing::ElementsAre(testing::HasSubstr("\"Leg\""), testing::HasSubstr("\"Chip\"")));
}

TEST_F(AnimatorTest, ShippedRigsHaveTheLimbsOfTheirClips) {
    for (const char* rig : {"player", "woodcutter", "stonecutter", "soldier", "deer", "wolf"}) {
        GameObject& figure = LoadAsset<Template>(std::string("templates/figures/") + rig)->Instantiate();
        EXPECT_NE(figure.GetComponentInChildren<Animator>(), nullptr) << rig;
        Step();
        EXPECT_THAT(TakeFaults(), testing::IsEmpty()) << rig;
    }
}

}  // namespace
}  // namespace engine
