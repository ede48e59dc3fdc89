/*
 * Emits particles and plays feedback, then checks what is drawn rather than what the components
 * hold. Particles are counted and placed through the draw lists, so the scenes here contain no
 * other solids. Frames are 1/60 s long, which makes the expected places and counts plain
 * arithmetic.
 */
#include "engine/animation/FeedbackPlayer.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/core/Random.h"
#include "engine/data/Schema.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Template.h"
#include "support/GameTest.h"

namespace engine {
namespace {

class EffectsTest : public GameTest {
protected:
    /// Where the particles are drawn.
    static std::vector<Vec3> Drawn() {
        std::vector<Vec3> places;
        // The fourth column of a transform is its translation, which is the place of the particle.
        for (const auto& solid : DrawScenes({.position = {0, 0, -50}}).solids)
            places.emplace_back(solid.transform[3]);
        return places;
    }
};

TEST_F(EffectsTest, BurstFliesInTheWorldAndLeavesTheGamesRandomNumbersAlone) {
    Add(R"({"name": "Chips", "components": [{"type": "ParticleSystem", "model": "models/particles/chip",
        "lifetime": 1, "spread": 0, "speed": 4, "gravity": 8}]})");
    // A copy, not a reference: both generators give the same next value at the end only if the
    // burst drew nothing from the shared one.
    Random untouched = Random::Shared();
    Get<ParticleSystem>("Chips").Emit(7);
    Find("Chips").SetPosition({5, 0, 0});
    // After 0.5 s the height is 4 * 0.5 - 8 * 0.5 * 0.5 / 2 = 1. The emitter has moved to x 5 by
    // then, but the particles stay above the place they left.
    Step(30);
    ASSERT_EQ(Drawn().size(), 7U);
    EXPECT_LT(glm::distance(Drawn().front(), kUp), 1e-3f);
    Step(31);
    EXPECT_TRUE(Drawn().empty());
    EXPECT_EQ(Random::Shared().Value(), untouched.Value());
}

TEST_F(EffectsTest, StoppedSmokeThinsOut) {
    Add(R"({"name": "Smoke", "components": [{"type": "ParticleSystem", "model": "models/particles/puff",
        "lifetime": 1, "rate": 10, "playOnEnable": true}]})");
    // Ten a second that live for one second make ten at a time. Three frames past the third second
    // keep the count clear of the moment when one is born as another dies.
    Step(183);
    EXPECT_EQ(Drawn().size(), 10U);
    Get<ParticleSystem>("Smoke").Stop();
    Step(30);
    EXPECT_EQ(Drawn().size(), 5U);
}

TEST_F(EffectsTest, FeedbackPlaysAtItsSubjectAndPutsEverythingBack) {
    Add(R"({"name": "Camera", "components": ["Camera"]},
           {"name": "Hero", "position": [3, 0, 0], "children": [{"name": "Figure"}]},
           {"name": "Gain", "components": [{"type": "FeedbackPlayer", "shake": 0.2, "punch": 0.2, "punchedPart": "Figure"},
              {"type": "ParticleSystem", "model": "models/particles/spark", "burst": 2, "speed": 0}]})");
    // Five plays of two particles make ten, but the punches must not add up: the scale below is
    // 1.2, not 2.
    for (int i = 0; i < 5; ++i) Get<FeedbackPlayer>("Gain").PlayAt(&Find("Hero"));
    Step(4);
    EXPECT_EQ(Drawn(), std::vector(10, Vec3(3, 0, 0)));
    EXPECT_NEAR(Find("Figure").Scale().y, 1.2f, 0.02f);
    EXPECT_NE(Camera::Main()->View().position, Vec3(0));

    // The player goes while its shake and punch are under way, and the figure and camera must
    // still come back to rest.
    Find("Gain").Destroy();
    RunFor(1);
    EXPECT_NEAR(Find("Figure").Scale().y, 1, 1e-4f);
    EXPECT_EQ(Camera::Main()->View().position, Vec3(0));
}

TEST_F(EffectsTest, ShippedEffectsShowSomething) {
    for (const auto& [name, json] : Assets::Get("templates/effects").AsObject()) {
        GameObject& effect = LoadAsset<Template>("templates/effects/" + name)->Instantiate();
        effect.RequireComponent<ParticleSystem>().Play();
        RunFor(0.4f);
        EXPECT_FALSE(Drawn().empty()) << name;
        effect.DestroyNow();
    }
}

}  // namespace
}  // namespace engine
