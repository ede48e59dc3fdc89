/*
 * Checks meshes, cameras, visibility, materials, sunlight and island ground by their numbers.
 * Objects and assets are described in inline JSON, which the helpers of GameTest turn into live
 * ones. A test then moves or edits them, lets frames pass where the camera or a renderer has to
 * react, and compares the result with a figure that can be worked out by hand.
 */
#include <glm/gtc/matrix_transform.hpp>

#include "engine/data/Schema.h"
#include "engine/render/Camera.h"
#include "engine/render/Island.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "support/GameTest.h"

namespace engine {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// The tolerance is on the distance between the points, not on each coordinate, and the matcher
// serves Vec2 and Vec3 alike.
MATCHER_P(IsNear, expected, "") {
    return glm::distance(arg, expected) < 0.01f;
}

/// Right only for a closed mesh whose faces all look outwards.
float Volume(const Mesh& mesh) {
    // Each triangle spans a signed tetrahedron with the origin, and over a closed mesh their sum
    // is the same wherever the mesh stands. A missing or reversed face can leave a remainder that
    // depends on the place. Without the shift, a missing face in a plane through the origin would
    // go unnoticed, as it adds nothing there.
    const std::vector<Vec3> corners = mesh.Triangles(glm::translate(Mat4(1), Vec3(3, 5, 7)));
    float volume = 0;
    for (std::size_t i = 0; i < corners.size(); i += 3)
        volume += glm::dot(corners[i], glm::cross(corners[i + 1], corners[i + 2])) / 6;
    return volume;
}

using ModelTest = GameTest;

TEST_F(ModelTest, ShapesAreClosedAndFaceOutwards) {
    // The expected volumes follow from the sizes. The four-sided cone fills its 2 by 2 base: 2 * 2
    // * 3 / 3 = 4. The ring is a square of 4 less a hole of 1. The slab's outline is an L of area
    // 3, times height 2. The mirrored box counts three times, 1 * 2 * 3 boxes' worth being 6 only
    // if each of the three has two copies, and its faces must still look outwards.
    const std::vector<std::pair<std::string, float>> cases{
        {R"({"shape": "box", "size": [1, 2, 3]})", 6},
        {R"({"shape": "box", "size": 2, "bevel": 0.01})", 8},
        {R"({"shape": "cone", "size": [2, 3, 2], "sides": 4})", 4},
        {R"({"shape": "roof", "size": [2, 1, 3]})", 3},
        {R"({"shape": "sphere", "size": 1, "sides": 48, "rings": 48})", kPi / 6},
        {R"({"shape": "ring", "size": [2, 1, 2], "sides": 4, "hole": 0.5})", 3},
        {R"({"shape": "slab", "height": 2, "outline": [[0,0], [0,2], [1,2], [1,1], [2,1], [2,0]]})", 6},
        {R"({"shape": "box", "at": [2, 0, 0], "mirror": true, "repeat": {"count": 3, "step": [0, 1, 0]}})",
         6},
    };
    for (const auto& [json, volume] : cases)
        EXPECT_NEAR(Volume(BuildMesh(Json::Parse(json, "test"))), volume, 0.01f) << json;
}

TEST_F(ModelTest, APartIsScaledTurnedMovedAndRecoloured) {
    Define("plank", R"({"shape": "box", "size": [1, 1, 4], "color": "#00ff00", "vary": 0.2})");
    // The plank is 4 long in z, doubled to 8, and the quarter turn lays that length along x.
    // Around x = 10 it therefore runs from 6 to 14, while z keeps the unit width. Turning before
    // scaling would stretch the wrong side.
    const Mesh mesh = BuildMesh(Json::Parse(R"({"model": "plank", "scale": [1, 1, 2], "turn": [0, 90, 0],
        "at": [10, 0, 0], "recolor": {"#00ff00": "#ff0000"}})",
                                            "test"));
    EXPECT_THAT(mesh.bounds.min, IsNear(Vec3(6, 0, -0.5f)));
    EXPECT_THAT(mesh.bounds.max, IsNear(Vec3(14, 1, 0.5f)));
    // The colour has to be exactly red, although the plank was defined with a "vary" of 0.2.
    EXPECT_EQ(mesh.faces.front().color, kRed);
}

TEST_F(ModelTest, ErrorsNameTheFileAndTheLine) {
    for (const std::string part :
         {R"({"shape": "blob"})", R"({"shape": "box", "colour": "#ffffff"})",
          R"({"shape": "box", "color": "nocolour"})", R"({"shape": "cone", "sides": 2})",
          R"({"model": "nowhere"})", R"({"model": "faulty"})", R"({"at": [0, 0, 0]})"}) {
        // The line break puts the faulty part on the second line, which is the line that the
        // message must name. A part that names "faulty" makes the model contain itself, so loading
        // has to notice the loop.
        Define("faulty", "{ \"parts\": [\n" + part + "] }");
        EXPECT_THAT([] { LoadAsset<Model>("faulty"); }, ThrowsMessage<DataError>(HasSubstr("faulty.json:2")))
            << part;
    }
}

class CameraTest : public GameTest {
protected:
    void SetUp() override {
        // Near states no priority and Far states 0, so the tests below rely on the default being
        // above 0 and below 50.
        LoadFirst(R"(
            {"name": "Eye", "components": [{"type": "Camera", "blendTime": 1}]},
            {"name": "Hero", "model": {"shape": "box"}},
            {"name": "Deer", "position": [3, 0, 0], "model": {"shape": "box"}},
            {"name": "Near", "components": [{"type": "VirtualCamera", "follow": "Hero", "followOffset": [0, 20, -20], "aimOffset": 0}]},
            {"name": "Far", "components": [{"type": "VirtualCamera", "follow": "Hero", "followOffset": [0, 40, -20], "priority": 0}]})");
        // One frame puts the Eye at Near's offset from the Hero, (0, 20, -20), from which the
        // tests start.
        Step();
    }
};

TEST_F(CameraTest, TrailsAWalkAndCutsToAJump) {
    Find("Hero").SetPosition({1, 0, 0});
    Step();
    // A move of one unit is followed smoothly: after one frame the Eye is under way but has
    // covered less than half of it.
    EXPECT_GT(Find("Eye").Position().x, 0);
    EXPECT_LT(Find("Eye").Position().x, 0.5f);
    Find("Hero").SetPosition({50, 0, 0});
    Step();
    // A leap of 49 units is not smoothed, so a single frame brings the Eye to its full offset.
    EXPECT_THAT(Find("Eye").Position(), IsNear(Vec3(50, 20, -20)));
}

TEST_F(CameraTest, BlendsToTheHighestPriority) {
    Get<VirtualCamera>("Far").SetPriority(50);
    RunFor(0.5f);
    // Half of the one-second blend has passed, so the height is about halfway between 20 and 40.
    EXPECT_NEAR(Find("Eye").Position().y, 30, 1);
    RunFor(0.6f);
    EXPECT_THAT(Find("Eye").Position(), IsNear(Vec3(0, 40, -20)));
}

TEST_F(CameraTest, ThingsKeepTheirShareOfTheShorterSide) {
    for (const Vec2& size : {Vec2(540, 960), Vec2(1080, 2340), Vec2(1280, 720)}) {
        Screen::Resize(size);
        // The camera aims at the Hero in the origin, which falls on the middle of the screen. One
        // unit to the side is then 7.09 percent of the shorter side: about 38 pixels of 540 and 51
        // of 720.
        const Vec2 offCenter = Vec2(Camera::Main()->WorldToScreen({1, 0, 0})) - size / 2.0f;
        EXPECT_THAT(offCenter / std::min(size.x, size.y) * 100.0f, IsNear(Vec2(7.09f, 0)));
    }
}

TEST_F(CameraTest, ARendererReportsEachTimeItLeavesTheView) {
    const auto& deer = Get<MeshRenderer>("Deer");
    int reports = 0;
    deer.ObserveBecameInvisible().Subscribe(deer.Lifetime(), [&] { ++reports; });
    // Reports count departures, not hidden frames: going from 30 to 40 stays out of view and adds
    // none, and coming back to 0 adds none either.
    for (const auto& [x, visible, expected] :
         {std::tuple(3, true, 0), {30, false, 1}, {40, false, 1}, {0, true, 1}, {-30, false, 2}}) {
        Find("Deer").SetPosition({x, 0, 0});
        Step(2);
        EXPECT_EQ(deer.IsVisible(), visible) << x;
        EXPECT_EQ(reports, expected) << x;
    }
}

using SceneryTest = GameTest;

TEST_F(SceneryTest, AnOwnMaterialChangesNoOtherRenderer) {
    Define("site", R"({"_CutoutHeight": 1})");
    LoadFirst(R"({"name": "A", "components": [{"type": "MeshRenderer", "material": "site"}]},
                 {"name": "B", "components": [{"type": "MeshRenderer", "material": "site"}]})");
    Get<MeshRenderer>("A").OwnMaterial().SetFloat("_CutoutHeight", 2);
    // The edit goes to the shared asset after A has taken its own copy. B still has to show it,
    // which proves that B was left on the shared material.
    LoadAsset<Material>("site")->SetColor("_Color", kRed);
    EXPECT_EQ(Get<MeshRenderer>("A").CurrentMaterial()->ToLook().cutoutHeight, 2);
    EXPECT_EQ(Get<MeshRenderer>("B").CurrentMaterial()->ToLook().cutoutHeight, 1);
    EXPECT_EQ(Get<MeshRenderer>("B").CurrentMaterial()->ToLook().tint, kRed);
}

TEST_F(SceneryTest, ARestingSunOnlySwaysAsItsObjectTurns) {
    LoadFirst(R"({"name": "Sun", "components": [{"type": "Light", "rest": [50, 60, 0], "sway": 10}]})");
    for (int pitch = 0; pitch < 360; pitch += 30) {
        Find("Sun").SetLocalRotation(Euler({pitch, 170, 0}));
        // A larger dot product means a smaller angle, so the sun must stay within 10.1 degrees of
        // its rest direction: the sway of 10 and a little for rounding.
        EXPECT_GT(glm::dot(Lighting::Current().sunDirection, Euler({50, 60, 0}) * kForward),
                  std::cos(glm::radians(10.1f)));
    }
}

TEST_F(SceneryTest, AnIslandIsCoveredWithGroundAndOpenAtItsCrossings) {
    LoadFirst(R"({"name": "Land", "components": [{"type": "Island", "shores": [{"radius": 20, "rough": 1}],
        "plateaus": [{"at": [-8, 0], "radius": 3}], "crossings": [{"from": [15, 0], "to": [30, 0], "width": 4}]}]})");
    const auto& island = Get<Island>("Land");
    const std::vector<Vec3> ground = island.GroundTriangles();
    float area = 0;
    // Half the y of the cross product is the triangle's area seen from above, negative for one
    // that faces down. The sum is near pi * 20 * 20, about 1257, with 60 allowed for the rough
    // shore.
    for (std::size_t i = 0; i < ground.size(); i += 3)
        area += glm::cross(ground[i + 1] - ground[i], ground[i + 2] - ground[i]).y / 2;
    EXPECT_NEAR(area, kPi * 400, 60);

    EXPECT_TRUE(island.IsWalkable({8, 0, 0}));
    // The first point lies on the plateau and the next beyond the shore, where even the line of
    // the crossing gives no ground to walk on.
    EXPECT_FALSE(island.IsWalkable({-8, 0, 0}));
    EXPECT_FALSE(island.IsWalkable({25, 0, 0}));
    float gap = 1000;
    for (const Island::Segment& wall : island.ShoreWalls())
        gap = std::min(gap, DistanceToSegment(wall.from, {15, 0}, {30, 0}));
    // A crossing 4 wide leaves 2 on either side of its middle line, so the nearest wall start
    // should be about that far away.
    EXPECT_NEAR(gap, 2, 0.5f);
}

}  // namespace
}  // namespace engine
