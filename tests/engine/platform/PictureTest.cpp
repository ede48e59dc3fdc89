#include "engine/platform/Offscreen.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "support/GameTest.h"

namespace engine {
namespace {

using PictureTest = GameTest;

TEST_F(PictureTest, ShowsLandSeaShadowsSilhouettesAndTheOverlay) {
    LoadFirst(R"(
        {"name": "Eye", "position": [0, 42, -35], "rotation": [50, 0, 0], "components": ["Camera"]},
        {"name": "Sun", "rotation": [45, 90, 0], "components": ["Light"]},
        {"name": "Land", "components": [{"type": "Island", "shores": [{"radius": 10}],
            "style": {"grass": "#00c000", "grassLight": "#00c000", "shallows": "#0000ff", "sea": "#0000ff"}}]},
        {"name": "Block", "model": {"shape": "box", "size": 4, "color": "#ff0000"}},
        {"name": "Hero", "position": [0, 0, 3], "components": [{"type": "RendererGroup", "silhouette": "#ff00ff"}],
         "children": [{"name": "Body", "model": {"shape": "box"}}]})");
    Screen::Resize({270, 480});
    Overlay::AddPainter([](Overlay& overlay) {
        overlay.Add(OverlayBox{.rect = {{10, 10}, {100, 20}}, .fill = 0.5f});
    });
    Step();

    Offscreen offscreen;
    const Bitmap picture = offscreen.Screenshot();
    const auto at = [&](Vec3 point) {
        const glm::ivec2 pixel = Camera::Main()->WorldToScreen(point);
        return glm::ivec3(picture.At(pixel.x, pixel.y));
    };
    EXPECT_GT(at({0, 4, -1}).r, 220) << "the block";
    EXPECT_GT(at({0, 0, -15}).b, 220) << "the sea";
    EXPECT_NEAR(at({-4, 0, 0}).g, 0xc0, 25) << "grass in the sun";
    EXPECT_LT(at({4, 0, 0}).g, at({-4, 0, 0}).g - 25) << "the block's shadow";
    EXPECT_EQ(at({0, 0.5f, 3}), glm::ivec3(255, 0, 255)) << "the hidden figure";
    EXPECT_EQ(picture.At(30, 20), Pixel(255));
    EXPECT_NE(picture.At(90, 20), Pixel(255));
    EXPECT_LT(offscreen.DrawCalls(), 20);
}

}  // namespace
}  // namespace engine
