/*
 * Turns the bot's intentions into touches: one touch is held and dragged as a stick, another taps.
 * `thumb` keeps where the stick touch came down, and both steering methods measure their tilt from
 * there until LetGo.
 */
#include "autoplay/Hands.h"

#include "engine/input/Touch.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace autoplay {

using engine::Touch;
using engine::Vec2;

namespace {

constexpr int kThumb = 0;
constexpr int kFinger = 1;
constexpr float kTilt = 0.1f;  ///< A share of the screen's width.

/// A place that no panel covers.
Vec2 FreePlace() {
    // The first of three spots that the canvas leaves free, or the middle of the screen if all are
    // taken.
    const Vec2 screen = engine::Screen::Size();
    for (const Vec2& share : {Vec2(0.7f, 0.2f), Vec2(0.7f, 0.6f), Vec2(0.05f, 0.65f)}) {
        if (!engine::Canvas::HitTest(share * screen).taken) return share * screen;
    }
    return screen * 0.5f;
}

}  // namespace

void Hands::Steer(engine::Vec3 direction) {
    if (!thumb) Touch::Press(kThumb, *(thumb = FreePlace()));
    const engine::Vec3 heading = engine::Normalized(engine::Flat(direction));
    // On a screen 1000 pixels wide the thumb moves 100 pixels from where it came down.
    Touch::Move(kThumb,
                *thumb + Vec2(heading.x, heading.z) * kTilt * static_cast<float>(engine::Screen::Size().x));
}

void Hands::Push(Vec2 way) {
    if (!thumb) Touch::Press(kThumb, *(thumb = FreePlace()));
    const float length = glm::length(way);
    // Without a direction the stick keeps its last tilt; dividing by the length would fail.
    if (length <= 0) return;
    Touch::Move(kThumb, *thumb + way / length * kTilt * static_cast<float>(engine::Screen::Size().x));
}

void Hands::LetGo() {
    if (thumb) Touch::Release(kThumb);
    thumb.reset();
}

void Hands::Press(const engine::Button& button) {
    Touch::Press(kFinger, button.TouchRect().Center());
}

void Hands::Press(Vec2 pixel) {
    Touch::Press(kFinger, pixel);
}

void Hands::Lift() {
    Touch::Release(kFinger);
}

}  // namespace autoplay
