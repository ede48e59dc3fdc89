/*
 * Moves a hero in and out of an animal nest's activation distance, and a camera towards and away
 * from it, and checks how many animals are active. Approach moves the hero and LookAway the
 * camera; Shown walks the scenes afresh each time, so animals that were hidden or destroyed drop
 * out of its count.
 */
#include "engine/scene/Scenes.h"
#include "support/GatheringTest.h"

namespace agents {
namespace {

struct AnimalNestTest : GatheringTest {
    /// The hero stands just too far from the nest, which starts with two animals and rolls every second.
    AnimalNestTest() {
        Play(R"({ "name": "Camera", "position": [11, 1, -10], "components": ["Camera"] },
            { "position": [10, 0, 0], "components": ["DistanceActivatorController",
              { "type": "AnimalNest", "radius": 2, "interval": 1, "chance": 1, "initialCount": 2, "maxCount": 4,
                "activationDistance": 9, "animalTemplates": [{ "tag": "Animal", "model": "models/items/meat" }] } ] })");
    }

    static std::vector<engine::GameObject*> Shown() {
        std::vector<engine::GameObject*> animals;
        engine::Scenes::Visit(engine::Search::ActiveOnly, [&](engine::GameObject& object) {
            if (object.Tag() == "Animal") animals.push_back(&object);
            return true;
        });
        return animals;
    }
    void Approach(bool near) {
        // The nest is at x = 10 and wakes at a distance of 9, so x = 1 is just near enough and x =
        // 0 is not.
        Find("Hero").SetPosition({near ? 1 : 0, 0, 0});
        RunFor(0.2f);
    }
    void LookAway() {
        Find("Camera").SetPosition({100, 1, -10});
        Step(3);
    }
};

TEST_F(AnimalNestTest, ItFillsUpOnlyWhileThePlayerIsNearAndUntilTheFirstGameEnd) {
    RunFor(3);
    EXPECT_EQ(Shown().size(), 2u);
    Approach(true);
    RunFor(5);
    ASSERT_EQ(Shown().size(), 4u);
    for (const engine::GameObject* animal : Shown()) {
        // With the nest at x = 10, z = 0 and a radius of 2, the accepted ranges are 10 to 12 and 0
        // to 2.
        EXPECT_NEAR(animal->Position().x, 11, 1);
        EXPECT_NEAR(animal->Position().z, 1, 1);
    }
    Shown().front()->DestroyNow();
    RunFor(1.1f);
    EXPECT_EQ(Shown().size(), 4u);

    EndGame();
    StartGame();
    Shown().front()->DestroyNow();
    // Three intervals at a chance of 1 would refill the nest before the game end; now the count
    // stays at 3.
    RunFor(3);
    EXPECT_EQ(Shown().size(), 3u);
    LookAway();
    Approach(false);
    EXPECT_EQ(Shown().size(), 0u);
}

TEST_F(AnimalNestTest, AnAnimalInSightIsHiddenOnlyOnceItIsOutOfIt) {
    Approach(true);
    // Only this animal leaves the camera's sight, so it is hidden at once while the other one
    // waits for LookAway.
    Shown().front()->SetPosition({-100, 0, 0});
    Approach(false);
    EXPECT_EQ(Shown().size(), 1u);
    LookAway();
    EXPECT_EQ(Shown().size(), 0u);
    Approach(true);
    EXPECT_EQ(Shown().size(), 2u);
}

TEST_F(AnimalNestTest, ComingBackCancelsAPendingHide) {
    Approach(true);
    Approach(false);
    Approach(true);
    LookAway();
    EXPECT_EQ(Shown().size(), 2u);
}

}  // namespace
}  // namespace agents
