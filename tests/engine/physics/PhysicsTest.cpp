/*
 * Builds small scenes from JSON, steps the engine a fixed number of frames and checks where bodies
 * end up and which contacts, triggers and sensor detections were reported. The fixture adds the
 * shared floor and a walking capsule, drives the capsule frame by frame, and gathers contact names
 * in one list, so that the order of events can be checked as well as their presence. Expected
 * positions follow from the sizes given in each scene.
 */
#include "engine/core/Error.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Sensor.h"
#include "engine/render/Island.h"
#include "support/GameTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class PhysicsTest : public GameTest {
protected:
    // The box is 1 high and centred at -0.5, so its top lies at y = 0.
    void AddFloor() {
        Add(R"({"name": "Floor", "layer": "Ground",
                "components": [{"type": "BoxCollider", "size": [40, 1, 40], "center": [0, -0.5, 0]}]})");
    }

    // The capsule is 1.8 high and centred at 0.9, so the object's position is at its feet and
    // reads y = 0 when it stands on the floor. Without friction, a wall it presses against does
    // not hold it.
    Rigidbody& AddFigure() {
        Add(R"({"name": "Figure", "layer": "Player", "components": [
                {"type": "Rigidbody", "freezeRotation": true, "friction": 0},
                {"type": "CapsuleCollider", "radius": 0.4, "height": 1.8, "center": [0, 0.9, 0]}]})");
        return Get<Rigidbody>("Figure");
    }

    // Velocity is set again before each step, so that what a collision took away in one frame is
    // pushed for anew in the next.
    void Walk(Rigidbody& body, Vec3 velocity, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            body.SetHorizontalVelocity(velocity);
            body.Object().Face(velocity);
            Step();
        }
    }

    // Recorders share one list, and the prefix tells them apart when several listen in one test.
    void Record(const Stream<Handle<Collider>>& contacts, const std::string& prefix = "") {
        contacts.Subscribe(Lifespan::OfRuntime(), [this, prefix](const Handle<Collider>& other) {
            heard.push_back(prefix + other->Object().Name());
        });
    }

    // Going through Value turns a pointer to a component into its object, so the same helper
    // serves overlap results and sensor detections.
    template <class T>
    static std::vector<std::string> Names(const std::vector<T*>& things) {
        std::vector<std::string> names;
        for (T* thing : things) names.push_back(Value(thing).As<GameObject*>()->Name());
        return names;
    }

    std::vector<std::string> heard;
};

// The three frames last 0.05 s, yet a force acts for a single physics step of 0.02 s and is then
// spent: 10 / 2 * 0.02 = 0.1, and 10 * 0.02 = 0.2 where mass is left out. The last two modes
// change velocity at once: 10 / 2 = 5, and 10.
TEST_F(PhysicsTest, ForceModesScaleByMassAndStep) {
    Add(R"({"name": "Ball", "components": [{"type": "Rigidbody", "mass": 2, "useGravity": false}]})");
    auto& ball = Get<Rigidbody>("Ball");
    for (const auto& [mode, speed] : {std::pair(ForceMode::Force, 0.1f),
                                      {ForceMode::Acceleration, 0.2f},
                                      {ForceMode::Impulse, 5},
                                      {ForceMode::VelocityChange, 10}}) {
        ball.SetVelocity({});
        ball.AddForce(kRight * 10.0f, mode);
        Step(3);
        EXPECT_NEAR(ball.Velocity().x, speed, 1e-4);
    }
    // Only velocity is reset between the modes, so the distances add up, nearly all of it from the
    // runs at speeds 5 and 10.
    EXPECT_GT(ball.Position().x, 0.4);
}

// Frames and physics steps differ in length, so the shown position has to be smoothed between
// steps. Writing a rotation each frame must not disturb that: the figure still advances 6 / 60 =
// 0.1 per frame.
TEST_F(PhysicsTest, ATurningFigureIsShownAtAnEvenPaceAndTeleportsWithItsObject) {
    AddFloor();
    Rigidbody& figure = AddFigure();
    Walk(figure, {6, 0, 0}, 5);
    for (int frame = 0; frame < 30; ++frame) {
        const float before = figure.Object().Position().x;
        figure.Object().SetRotation(Yaw(static_cast<float>(frame)));
        Step();
        ASSERT_NEAR(figure.Object().Position().x - before, 6 * kFrame, 1e-3);
    }
    figure.SetVelocity({});
    figure.Object().SetPosition({-5, 1, 3});
    // No step has run yet: the body takes over the object's new place at once.
    EXPECT_EQ(figure.Position(), Vec3(-5, 1, 3));
    RunFor(2);
    EXPECT_LT(glm::distance(figure.Object().Position(), Vec3(-5, 0, 3)), 0.02);
}

TEST_F(PhysicsTest, CollidersFollowTheirObjectsAndCanBeIgnored) {
    AddFloor();
    Rigidbody& figure = AddFigure();
    Add(R"({"name": "Site", "position": [0, 0, 9], "children": [{"name": "Wall", "layer": "Obstacle",
            "components": [{"type": "BoxCollider", "size": [1, 4, 4]}]}]})");
    Record(figure.ObserveCollisionEnter());
    Step(5);
    const auto reachedFromOrigin = [&] {
        figure.Object().SetPosition({});
        Walk(figure, {5, 0, 0}, 60);
        return figure.Position().x;
    };
    // Only the parent is moved; the wall's collider has to come along.
    Find("Site").SetPosition({3, 0, 0});
    // The wall is 1 thick, so its face is at 3 - 0.5 = 2.5, and the capsule's radius of 0.4 stops
    // the figure at 2.1. Unhindered it would cover 5 units in these 60 frames.
    EXPECT_NEAR(reachedFromOrigin(), 2.1, 0.03);
    EXPECT_THAT(heard, ElementsAre("Floor", "Wall"));
    Find("Site").SetLocalScale(Vec3(2));
    // The parent's scale doubles the thickness: 3 - 1 - 0.4 = 1.6.
    EXPECT_NEAR(reachedFromOrigin(), 1.6, 0.03);
    Get<Collider>("Wall").SetEnabled(false);
    EXPECT_GT(reachedFromOrigin(), 4.8);
    Get<Collider>("Wall").SetEnabled(true);
    EXPECT_LT(reachedFromOrigin(), 2);
    Physics::IgnoreCollision(Get<Collider>("Wall"), Get<Collider>("Figure"));
    EXPECT_GT(reachedFromOrigin(), 4.8);
}

// The box covers x from -1.7 to 2.3 and y from 0 to 2, with the resting figure inside it. The
// figure must come out sideways and lie still afterwards: a height near 0 rules out being lifted
// onto the roof or pressed through the floor.
TEST_F(PhysicsTest, AFigureGivesWayToWhatAppearsAroundIt) {
    AddFloor();
    Rigidbody& figure = AddFigure();
    RunFor(4);
    Add(R"({"name": "Mill", "layer": "Obstacle", "position": [0.3, 0, 0],
            "components": [{"type": "BoxCollider", "size": [4, 2, 4], "center": [0, 1, 0]}]})");
    RunFor(2);
    EXPECT_THAT(Names(Physics::OverlapSphere(figure.Position() + kUp, 0.3f)), ElementsAre("Figure"));
    EXPECT_NEAR(figure.Position().y, 0, 0.05);
    EXPECT_LT(LengthSquared(figure.Velocity()), 0.001);
}

TEST_F(PhysicsTest, FragmentsFlyApartLandAndCanBePutBack) {
    Add(R"({"components": [{"type": "Island", "shores": [{"radius": 30}]}, "IslandCollider"]},
           {"name": "Rock", "position": [0, 1, 0], "children": [{"name": "Piece", "layer": "Debris",
            "position": [0.5, 0, 0], "components": [{"type": "Rigidbody", "kinematic": true},
            {"type": "BoxCollider", "size": 0.2, "enabled": false}]}]})");
    auto& piece = Get<Rigidbody>("Piece");
    // The second round repeats the first with the same numbers, which shows that nothing of the
    // flight clings to the piece once it is put back.
    for (int round = 0; round < 2; ++round) {
        RunFor(0.5f);
        EXPECT_EQ(piece.Object().Position(), Vec3(0.5, 1, 0));
        Get<Collider>("Piece").SetEnabled(true);
        piece.SetKinematic(false);
        piece.Object().SetParent(nullptr);
        piece.AddExplosionForce(16, {0, 1, 0}, 2, 2, ForceMode::Impulse);
        // The piece is 0.5 from the centre of a blast of radius 2, so 16 * (1 - 0.5 / 2) = 12. The
        // upward shift bends the direction but does not enter the falloff.
        EXPECT_NEAR(glm::length(piece.Velocity()), 12, 0.01);
        RunFor(8);
        EXPECT_GT(piece.Position().x, 5);
        EXPECT_NEAR(piece.Position().y, 0.1, 0.03);

        piece.SetKinematic(true);
        Get<Collider>("Piece").SetEnabled(false);
        piece.Object().SetParent(&Find("Rock"));
        // The position is local, so it is set after the parent: the rock at (0, 1, 0) plus this
        // offset gives the (0.5, 1, 0) that the next round expects.
        piece.Object().SetLocalPosition({0.5, 0, 0});
    }
}

TEST_F(PhysicsTest, ABodyIsMadeOfItsDescendantsCollidersUntilTheyLeave) {
    AddFloor();
    Add(R"({"name": "Table", "position": [0, 2, 0], "components": [{"type": "Rigidbody", "freezeRotation": true}],
            "children": [{"name": "Top", "components": ["BoxCollider"]},
                         {"name": "Leg", "position": [2, -1, 0], "components": ["SphereCollider"]}]})");
    Record(Get<Collider>("Leg").ObserveCollisionEnter(), "leg: ");
    Record(Get<Collider>("Top").ObserveCollisionEnter(), "top: ");
    RunFor(2);
    // The leg's sphere reaches 1 + 0.5 below the table's origin and carries it at 1.5. Once the
    // leg is detached, the top's half height of 0.5 decides. Frozen rotation keeps the lopsided
    // table from tipping in between.
    EXPECT_NEAR(Find("Table").Position().y, 1.5, 0.03);
    Find("Leg").SetParent(nullptr);
    RunFor(2);
    EXPECT_NEAR(Find("Table").Position().y, 0.5, 0.03);
    EXPECT_THAT(heard, ElementsAre("leg: Floor", "top: Floor"));
}

// The tip travels 60 * 0.2 = 12 units and passes everything. The sphere beside the path is
// sqrt(0.6² + 0.6²) = 0.85 away, more than the radii 0.2 + 0.5, although the bounding boxes do
// overlap. The friend lies right on the path and is left out by its layer.
TEST_F(PhysicsTest, TriggersReportEachEntryOnceByShapeAndLayer) {
    Add(R"({"name": "Arrow", "layer": "Projectile", "components": [{"type": "Rigidbody", "kinematic": true}],
            "children": [{"name": "Tip", "layer": "Projectile",
                          "components": [{"type": "SphereCollider", "radius": 0.2, "trigger": true}]}]},
           {"name": "Far", "layer": "Enemy", "position": [0, 0, 6], "components": ["CapsuleCollider"]},
           {"name": "Near", "layer": "Enemy", "position": [0, 0, 3], "components": ["CapsuleCollider"]},
           {"name": "Friend", "layer": "Servant", "position": [0, 0, 4], "components": ["CapsuleCollider"]},
           {"name": "Beside", "layer": "Enemy", "position": [0.6, 0.6, 5], "components": ["SphereCollider"]})");
    auto& arrow = Get<Rigidbody>("Arrow");
    // Throws on each entry, while the recorders must still hear theirs. The three entries leave
    // the three faults counted at the end.
    Physics::ObserveTriggerEnter(arrow.Object()).Subscribe(Lifespan::OfRuntime(), [] {
        throw Error("broken");
    });
    Record(arrow.ObserveTriggerEnter());
    Record(Get<Collider>("Far").ObserveTriggerEnter());
    for (int frame = 0; frame < 60; ++frame) {
        arrow.MovePosition(arrow.Position() + kForward * 0.2f);
        Step();
    }
    EXPECT_THAT(heard, ElementsAre("Near", "Far", "Tip"));

    // A renewed entry is reported again, but once and not for each of the ten steps that the
    // overlap lasts.
    Find("Near").SetPosition(arrow.Position());
    Step(10);
    EXPECT_THAT(heard, ElementsAre("Near", "Far", "Tip", "Near"));
    EXPECT_EQ(TakeFaults().size(), 3);
}

// No step runs in this test, so the queries have to see added and moved colliders by themselves.
TEST_F(PhysicsTest, QueriesSeeTheSceneAsItStands) {
    AddFloor();
    Add(R"({"name": "Zone", "position": [0, 5, 0], "components": [{"type": "BoxCollider", "trigger": true}]},
           {"name": "Crate", "position": [0, 2, 0], "components": ["BoxCollider"]})");
    // The ray passes through the trigger at y = 5 and meets the crate's top at 2 + 0.5.
    EXPECT_NEAR(Physics::Raycast({0, 10, 0}, -kUp, 100)->point.y, 2.5, 0.01);
    EXPECT_NEAR(Physics::Raycast({0, 10, 0}, -kUp, 100, {64})->distance, 10, 0.01);
    // A ray that starts inside a collider does not report that one.
    EXPECT_EQ(Physics::Raycast({0, 2, 0}, -kUp, 100)->collider, &Get<Collider>("Floor"));
    // Seven units down from 10 end at y = 3, still above the crate.
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, -kUp, 7));

    Find("Crate").SetPosition({2, 5, 2});
    // The box is a thin bar reaching 3 to either side. Turned by 45 degrees it points at the
    // crate, 2.83 away; turned the other way it misses. Unlike the rays, overlaps list triggers.
    EXPECT_THAT(Names(Physics::OverlapBox({0, 5, 0}, {0.1, 0.1, 3}, Yaw(45))), ElementsAre("Zone", "Crate"));
    EXPECT_THAT(Names(Physics::OverlapBox({0, 5, 0}, {0.1, 0.1, 3}, Yaw(-45))), ElementsAre("Zone"));
    EXPECT_EQ(Get<Collider>("Crate").WorldBounds().Center(), Vec3(2, 5, 2));
}

TEST_F(PhysicsTest, AFigureSlidesAlongTheShoreWithoutHopsOrSnagsAndLeavesOnlyAtACrossing) {
    Add(R"({"name": "Isle", "components": [{"type": "Island", "shores": [{"radius": 14, "rough": 1}],
            "plateaus": [{"at": [-5, 0], "radius": 2}], "crossings": [{"from": [0, -10], "to": [0, -20]}]},
            "IslandCollider"]})");
    Rigidbody& figure = AddFigure();
    // Forty frames at 7 would carry the figure 4.67 units, past the plateau's edge at x = -3, if
    // nothing held it back.
    Walk(figure, {-7, 0, 0}, 40);
    EXPECT_TRUE(Get<Island>("Isle").IsWalkable(figure.Position()));

    figure.Object().SetPosition({12, 0, 0});
    for (int frame = 0; figure.Position().x > -12; ++frame) {
        const Vec3 outwards = Normalized(Flat(figure.Position()));
        // Pushes outwards against the shore while going round it, through positive z and so away
        // from the crossing. The share along the shore is about 6 of the 7, so a speed under 2.5
        // would mean a snag.
        Walk(figure, Normalized(outwards * 0.6f + glm::cross(outwards, kUp)) * 7.0f, 1);
        ASSERT_TRUE(Get<Island>("Isle").IsWalkable(figure.Position()));
        ASSERT_NEAR(figure.Position().y, 0, 0.01);
        ASSERT_GT(glm::length(figure.Velocity()), 2.5) << frame;
        ASSERT_LT(frame, 1000);
    }
    figure.Object().SetPosition({0, 0, 5});
    // Enough speed and time for 40 units, with the shore at 14.
    Walk(figure, {0, 0, 12}, 200);
    EXPECT_TRUE(Get<Island>("Isle").IsWalkable(figure.Position()));
    figure.Object().SetPosition({0, 0, -5});
    Walk(figure, {0, 0, -7}, 120);
    // Beyond the shore's radius, so the figure has gone out over the crossing.
    EXPECT_LT(figure.Position().z, -17);
}

// Reach counts to a collider's surface: the far sphere begins at 3.4 - 0.5 = 2.9, within 3, while
// the corner one begins at 3.96 - 0.5 = 3.46. Near has two colliders and is listed once. The
// sensor's parent and the hat beside it are left out, as is the other layer.
TEST_F(PhysicsTest, ARangeSensorReportsWhatComesAndGoesButNotItsOwnFigure) {
    Add(R"({"name": "Self", "components": ["SphereCollider"], "children": [
              {"name": "Hat", "components": ["SphereCollider"]},
              {"name": "Lamp", "active": false},
              {"name": "Reach", "components": [{"type": "RangeSensor", "range": 3, "layers": ["Default"],
                "OnDetected": [{"call": "Lamp:GameObject.SetActive", "args": [true]}],
                "OnLostDetection": [{"call": "Lamp:GameObject.SetActive", "args": [false]}]}]}]},
           {"name": "Far", "position": [3.4, 0, 0], "components": [{"type": "SphereCollider", "trigger": true}]},
           {"name": "Near", "position": [1, 0, 0], "components": ["SphereCollider", "BoxCollider"]},
           {"name": "Corner", "position": [2.8, 0, 2.8], "components": ["SphereCollider"]},
           {"name": "Other", "layer": "Enemy", "components": ["SphereCollider"]})");
    auto& sensor = Get<Sensor>("Reach");
    const GameObject& lamp = Find("Self").Child(1);
    Step();
    EXPECT_THAT(Names(sensor.Detected()), ElementsAre("Far", "Near"));
    EXPECT_THAT(Names(sensor.DetectedByDistance()), ElementsAre("Near", "Far"));
    EXPECT_TRUE(lamp.IsActive());

    // The destroyed object leaves the list without a step in between.
    Find("Near").DestroyNow();
    EXPECT_THAT(Names(sensor.Detected()), ElementsAre("Far"));
    // The far sphere's surface is now 3.9 away, so the last detection is lost and the event puts
    // the lamp out.
    Find("Self").SetPosition({-1, 0, 0});
    RunFor(0.15f);
    EXPECT_THAT(sensor.Detected(), IsEmpty());
    EXPECT_FALSE(lamp.IsActive());
}

// A manual sensor finds nothing on its own, even over half a second, until it is pulsed. The
// obstruction is itself detected and ends the ray; the deer in front does not block it, as its
// layer is not among the obstructing ones.
TEST_F(PhysicsTest, AManualRaySensorSeesUpToTheFirstObstruction) {
    Add(R"({"name": "Eye", "components": [{"type": "RaySensor", "manual": true, "length": 10,
                                           "obstructedBy": ["Obstacle"]}]},
           {"name": "Deer", "position": [3, 0, 0], "components": ["SphereCollider"]},
           {"name": "Wall", "layer": "Obstacle", "position": [5, 0, 0], "components": ["BoxCollider"]},
           {"name": "Hidden", "position": [7, 0, 0], "components": ["SphereCollider"]})");
    auto& eye = Get<RaySensor>("Eye");
    eye.LookAt({7, 0, 0});
    RunFor(0.5f);
    EXPECT_FALSE(eye.HasDetections());
    eye.Pulse();
    EXPECT_THAT(Names(eye.Detected()), ElementsAre("Deer", "Wall"));
}

}  // namespace
