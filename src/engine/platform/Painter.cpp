/*
 * Draws the solids and billboards into a multisampled target, resolves that into `picture`, and
 * puts the overlay on top there.
 */
#include "engine/platform/Painter.h"

#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

constexpr int kSamples = 4;

}  // namespace

// Both painters count into `drawCalls`, and the lambda holds `this`.
Painter::Painter()
    : world(drawCalls),
      flats([this](const Sprite& sprite, int pixels) { return Photograph(sprite, pixels); }, drawCalls) {}

void Painter::DrawGame() {
    const Camera* camera = Camera::Main();
    Draw(camera ? DrawScenes(camera->View()) : DrawList({.size = Screen::Size()}, {}), Overlay::Paint());
}

void Painter::Draw(const DrawList& list, const Overlay& overlay) {
    const glm::ivec2 size = list.viewpoint.size;
    if (!picture || picture->Size() != size) {
        // Emptied first, so that a failure below makes the next call build both targets again.
        picture.reset();
        smooth.emplace(size, kSamples);
        picture.emplace(size, 1);
    }
    drawCalls = 0;
    // May call `Photograph`, which binds other targets, so it precedes the world.
    flats.Prepare(list, overlay);
    world.Draw(list, *smooth);
    flats.DrawBillboards();
    smooth->CopyTo(*picture);
    picture->Bind();
    flats.DrawOverlay();
}

Bitmap Painter::Photograph(const Sprite& sprite, int pixels) {
    // Drawn at twice the side, then halved for smoothness.
    const gl::Target film(glm::ivec2(2 * pixels), 1);
    world.Draw(sprite.Portrait(static_cast<float>(film.Size().x)), film);
    return film.Read().Halved();
}

}  // namespace engine
