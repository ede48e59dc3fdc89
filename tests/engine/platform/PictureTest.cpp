/*
 * Renders one scene offscreen and reads single pixels back to judge the picture: land, sea,
 * shadow, figures seen through what hides them, and the overlay. Each check projects a world point
 * through the main camera and compares the colour there, so the scene's pure reds, greens and
 * blues tell which object contributed. The bounds are loose, leaving room for shading. The screen
 * size, the overlay painter and one step have to come before the screenshot.
 */
#include "engine/platform/Offscreen.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "support/GameTest.h"

namespace engine {
namespace {

using PictureTest = GameTest;

TEST_F(PictureTest, ShowsLandSeaShadowsSilhouettesAndTheOverlay) {
    // The camera looks down at 50 degrees and meets the ground near the origin, as 42 / tan(50°)
    // is about 35. The sun shines towards positive x at 45 degrees, so the block's shadow falls on
    // that side.
    LoadFirst(R"(
        {"name": "Eye", "position": [0, 42, -35], "rotation": [50, 0, 0], "components": ["Camera"]},
        {"name": "Sun", "rotation": [45, 90, 0], "components": ["Light"]},
        {"name": "Land", "components": [{"type": "Island", "shores": [{"radius": 10}],
            "style": {"grass": "#00c000", "grassLight": "#00c000", "shallows": "#0000ff", "sea": "#0000ff"}}]},
        {"name": "Block", "model": {"shape": "box", "size": 4, "color": "#ff0000"}},
        {"name": "Hero", "position": [0, 0, 3], "components": [{"type": "RendererGroup", "silhouette": ["#0000ff", 0.5]}],
         "children": [{"name": "Body", "model": {"shape": "box", "color": "#00ff00"}}]},
        {"name": "Other", "position": [5, 0, 0], "components": [{"type": "RendererGroup", "silhouette": ["#0000ff", 0.5]}],
         "children": [{"name": "Body", "model": {"shape": "box", "color": "#00ff00"}}]},
        {"name": "Shell", "position": [-6, 0, -3], "components": [{"type": "MeshRenderer", "material": {"_CutoutHeight": 0.5},
         "model": {"shape": "box", "size": 4, "color": "#ff0000"}}]},
        {"name": "Inside", "position": [-6, 0, -2], "components": [{"type": "RendererGroup", "silhouette": ["#0000ff", 0.5]}],
         "children": [{"name": "Body", "model": {"shape": "box", "color": "#00ff00"}}]},
        {"name": "Pair", "position": [6, 0, 4], "components": [{"type": "RendererGroup", "silhouette": ["#0000ff", 0.5]}],
         "children": [{"name": "Body", "model": {"shape": "box", "color": "#00ff00"}},
                      {"name": "Back", "position": [0, 0, 1.5], "model": {"shape": "box", "size": 2, "color": "#ff0000"}}]},
        {"name": "Leaf", "position": [4.94, 1.53, -0.45], "components": [{"type": "MeshRenderer", "castsShadow": false,
         "model": {"shape": "box", "size": 0.25, "color": "#ff0000"}}]})");
    Screen::Resize({270, 480});
    Overlay::AddPainter([](Overlay& overlay) {
        overlay.Add(OverlayBox{.rect = {{10, 10}, {100, 20}}, .fill = 0.5f});
    });
    Step();

    Offscreen offscreen;
    const Bitmap picture = offscreen.Screenshot();
    // Widened to signed integers, so that differences between colours may go below zero.
    const auto at = [&](Vec3 point) {
        const glm::ivec2 pixel = Camera::Main()->WorldToScreen(point);
        return glm::ivec3(picture.At(pixel.x, pixel.y));
    };
    EXPECT_GT(at({-1.5f, 4, -1}).r, 220) << "the block";
    EXPECT_GT(at({0, 0, -15}).b, 220) << "the sea";
    // 0xc0 is 192, so green from 167 to 217 passes.
    EXPECT_NEAR(at({-4, 0, 0}).g, 0xc0, 25) << "grass in the sun";
    EXPECT_LT(at({4, 0, 0}).g, at({-4, 0, 0}).g - 25) << "the block's shadow";
    // The hidden figure shows through in its own colours and shading, coated blue, and the block in front of
    // it still shows, so that the figure reads as behind it and not on it.
    const glm::ivec3 top = at({-0.3f, 1, 3});
    const glm::ivec3 front = at({-0.3f, 0.7f, 2.5f});
    for (const glm::ivec3& face : {top, front}) {
        EXPECT_GT(face.g, 60) << "the figure's green";
        EXPECT_GT(face.b, 60) << "the coat";
        EXPECT_GT(face.r, 60) << "the block through it";
        EXPECT_LT(face.r, 150) << "the block through it";
    }
    EXPECT_GT(glm::abs(top - front).g, 8) << "a flat shape";
    // Inside a building's ghost too, darker than the ghost around it.
    const glm::ivec3 inGhost = at({-6, 1, -2});
    const glm::ivec3 ghost = at({-7.5f, 1, -2});
    EXPECT_GT(ghost.r + ghost.g + ghost.b - (inGhost.r + inGhost.g + inGhost.b), 60)
        << "the figure in the ghost";
    // The leaf's centre is on the line of sight to this point: going 0.013 of the way from (5, 1,
    // 0) to the camera gives (4.94, 1.53, -0.46). Little red here means that the figure still
    // shows.
    EXPECT_LT(at({5, 1, 0}).r, 60) << "a leaf just over the figure's head hides it";
    // What of a figure its own body hides does not show through its front.
    const glm::ivec3 ownFront = at({6, 1, 3.8f});
    EXPECT_GT(ownFront.g, 100) << "the front part of a figure";
    EXPECT_LT(ownFront.r + ownFront.b, 60) << "its back part through its front";
    // The bar is half filled: column 30 is in the filled half and column 90 past it.
    EXPECT_EQ(picture.At(30, 20), Pixel(255));
    EXPECT_NE(picture.At(90, 20), Pixel(255));
    EXPECT_LT(offscreen.DrawCalls(), 20);
}

}  // namespace
}  // namespace engine
