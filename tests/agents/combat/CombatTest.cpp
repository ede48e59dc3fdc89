/*
 * Checks projectiles, ragdolls, ignored collisions and health bars in small played scenes. Shoot
 * launches an arrow and records what its stream reports, so that the tests can compare a whole
 * flight as a list of names closed by "over". The ragdoll test uses the same shot to give the body
 * a direction to fall in.
 */
#include "agents/combat/Projectile.h"
#include "agents/combat/Ragdoll.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "gathering/resources/Health.h"
#include "support/GatheringTest.h"

namespace agents {
namespace {

using engine::Vec3;
using testing::ElementsAre;

struct CombatTest : GatheringTest {
    /// Shoots along +x from [0, 1, 5].
    void Shoot() {
        Add(R"({ "extends": "test/arrow", "position": [0, 1, 5], "rotation": 90 })");
        Get<Projectile>("Arrow").StartMovement().Subscribe(
            watching.Begin(),
            [this](const Projectile::Hit& hit) {
                // A contact can come with an empty hit, which is noted as "nothing". Otherwise the
                // hit is cast to a component to reach the name of its object.
                flight.push_back(hit ? dynamic_cast<engine::Component&>(*hit).Object().Name() : "nothing");
            },
            [this] { flight.emplace_back("over"); });
    }

    std::vector<std::string> flight;
    engine::Subscription watching;
};

TEST_F(CombatTest, AProjectileReportsEachTaggedContactUntilItIsOutOfRange) {
    // Along the arrow's path Foe is reported by name, Friend leaves no entry because of its tag,
    // and the bare sphere tagged "Enemy" gives an empty hit. Beyond, at 12, is out of range.
    Play(R"({ "extends": "test/foe", "position": [3, 0, 5] },
            { "name": "Friend", "extends": "test/foe", "tag": "Animal", "position": [5, 0, 5] },
            { "tag": "Enemy", "layer": "Enemy", "position": [7, 1, 5], "components": [{ "type": "SphereCollider", "trigger": true }] },
            { "name": "Beyond", "extends": "test/foe", "position": [12, 0, 5] })");
    Shoot();
    // The arrow covers about 4 in 0.4 s. Had it kept flying through the 2 s of pause, it would be
    // far past that.
    RunFor(0.4f);
    Raise("GamePause");
    RunFor(2);
    EXPECT_NEAR(Find("Arrow").Position().x, 4, 0.3f);
    Raise("GameUnpause");
    RunFor(1);
    EXPECT_THAT(flight, ElementsAre("Foe", "nothing", "over"));
    EXPECT_EQ(engine::Scenes::Find("Arrow"), nullptr);
}

TEST_F(CombatTest, WhatAProjectileTouchesAtLaunchIsHitWithoutAFlight) {
    Play(R"({ "extends": "test/foe", "position": [0, 0, 5] })");
    Shoot();
    // Even a contact at launch is not reported during the subscription itself, but within the next
    // few frames.
    EXPECT_THAT(flight, testing::IsEmpty());
    Step(5);
    EXPECT_THAT(flight, ElementsAre("Foe", "over"));
    EXPECT_EQ(Find("Arrow").Position(), Vec3(0, 1, 5));
}

TEST_F(CombatTest, ARagdollIsPushedLevelAndAwayFromTheLastHit) {
    // VelocityChange ignores the mass, and gravity is off for the hip, so a push of 6 along the
    // arrow's path must show as a velocity of (6, 0, 0).
    Play(R"({ "extends": "test/foe", "position": [3, 0, 5], "components": [
        { "type": "Ragdoll", "animator": "Hero/Figure", "rigidbodies": ["Hip"], "hip": "Hip", "forceAmount": 6, "forceMode": "VelocityChange" }],
      "children": [{ "name": "Hip", "layer": "Debris", "position": [0, 1, 0],
                     "components": [{ "type": "Rigidbody", "useGravity": false }, "SphereCollider"] }] })");
    Shoot();
    RunFor(0.5f);
    Get<Ragdoll>("Foe").Activate();
    Step(4);
    EXPECT_FALSE(Get<engine::Animator>("Hero/Figure").Enabled());
    EXPECT_LT(glm::distance(Get<engine::Rigidbody>("Hip").Velocity(), Vec3(6, 0, 0)), 0.1f);
}

TEST_F(CombatTest, CollidersThatIgnoreEachOtherPassThrough) {
    // The first box names Hero in its list and lets it through. The second does not, and stops it
    // at about 4, which shows that Hero still collides with other things.
    Play(R"({ "layer": "Obstacle", "position": [2, 0, 0], "components": ["BoxCollider",
              { "type": "IgnoreCollisionBetweenColliders", "sourceCollider": ".", "targetColliders": ["Hero"] }] },
            { "layer": "Obstacle", "position": [5, 0, 0], "components": ["BoxCollider"] })");
    SetRunning(true);
    RunFor(3);
    EXPECT_NEAR(Find("Hero").Position().x, 4, 0.2f);
}

TEST_F(CombatTest, AHealthBarShowsOnlyWhileItsOwnerIsHurtAndAlive) {
    Play(R"({ "extends": "test/foe" })");
    EXPECT_FALSE(Find("Foe/Bar").IsActive());
    // Full health is 10. The bar is hidden at 10 and at 0 and shown in between, and the material
    // gets the share, such as 0.4 for 4.
    for (const auto& [health, shown] : {std::pair(4, true), {10, false}, {1, true}, {0, false}}) {
        Get<gathering::Health>("Foe").SetAmount(health);
        EXPECT_EQ(Find("Foe/Bar").IsActive(), shown) << health;
        EXPECT_EQ(Get<engine::Renderer>("Foe/Bar").OwnMaterial().GetFloat("_health"),
                  static_cast<float>(health) / 10);
    }
}

}  // namespace
}  // namespace agents
