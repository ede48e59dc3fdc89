/*
 * Turns touches into clicks or refusals and draws the press, rebound and shake. A finger that
 * lands on a button is handed to `Follow`, which tracks it until it lifts or is cancelled. The
 * press flag and the two time stamps set on the way are what `Style` reads when it alters the
 * brush.
 */
#include "engine/ui/Button.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "engine/data/Schema.h"
#include "engine/input/Touch.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

constexpr float kPressDepth = 0.08f;
constexpr float kReboundTime = 0.22f;
constexpr float kShakeTime = 0.35f;
constexpr float kShakeUnits = 7;

struct TouchRouting {
    bool installed = false;
};

}  // namespace

void Button::Describe(Schema<Button>& schema) {
    schema.Field("interactable", &Button::interactable);
    schema.Field("OnClick", &Button::onClick);
    schema.Field("OnRefused", &Button::onRefused);
    schema.Method("Interactable", &Button::Interactable);
}

void Button::RouteTouches() {
    // The flag lives in a slot, so the handlers are installed once however often this is called.
    if (std::exchange(Slot<TouchRouting>().installed, true)) return;
    Touch::SetUiTest([](Vec2 pixel) { return Canvas::HitTest(pixel).taken; });
    Touch::ObserveFingerDown().Subscribe(Lifespan::OfRuntime(), [](const Finger& finger) {
        Button* button = finger.startedOverUi ? Canvas::HitTest(finger.position).button : nullptr;
        // A button follows one finger at a time; a second one is ignored until the first lets go.
        if (button && !button->press.Alive()) button->Follow(finger.id);
    });
}

Rect Button::TouchRect() const {
    const Rect drawn = ScreenRect();
    // Each side grows separately around the same centre: with a minimum of 100 pixels, 60 by 200
    // becomes 100 by 200.
    const Vec2 size = glm::max(drawn.size, kSmallestTargetDp * Screen::PixelsPerDp());
    return {drawn.Center() - size * 0.5f, size};
}

bool Button::CanBeTouched() const {
    if (!interactable || !IsActiveAndEnabled()) return false;
    const Vec2 middle = ScreenRect().Center();
    // False when the middle lies off the screen or the hit test finds something else there.
    return Rect{{}, Screen::Size()}.Contains(middle) && Canvas::HitTest(middle).button == this;
}

void Button::OnDisable() {
    Widget::OnDisable();
    // Set directly, because `SetPressed` would start a rebound.
    pressed = false;
}

void Button::Style(Brush& brush) const {
    if (!interactable) brush.grey = 1;
    if (refusedAt) {
        const float t = static_cast<float>(Clock::RealTime() - *refusedAt) / kShakeTime;
        // Three swings that fade out: at t = 0.25 the sine is -1 and the shift is -7 * 0.75 =
        // -5.25 units.
        if (t < 1) brush.origin.x += kShakeUnits * brush.scale * (1 - t) * std::sin(6 * kPi * t);
    }
    if (pressed) {
        brush.Zoom(1 - kPressDepth);
    } else if (releasedAt) {
        const float t = Clamp01(static_cast<float>(Clock::RealTime() - *releasedAt) / kReboundTime);
        // Starts at the pressed size of 0.92, overshoots to 1.04 at t = 0.5 and settles at 1,
        // where the clamp holds it.
        brush.Zoom(1 - kPressDepth * (1 - t) * std::cos(2 * kPi * t));
    }
}

void Button::Follow(int finger) {
    const Lifespan span = press.Renew(WhileEnabled());
    const auto ours = [finger](const Finger& touch) { return touch.id == finger; };
    const auto letGo = [this] {
        press.Dispose();
        SetPressed(false);
    };
    Touch::ObserveFingerUpdate().Filter(ours).Subscribe(span, [this](const Finger& touch) {
        // Sliding off the button releases it, and sliding back presses it again.
        SetPressed(interactable && TouchRect().Contains(touch.position));
    });
    Touch::ObserveFingerCancelled().Filter(ours).Subscribe(span, letGo);
    Touch::ObserveFingerUp().Filter(ours).Subscribe(span, [this, letGo](const Finger& touch) {
        // The press ends before any handler runs, so a handler finds the button released.
        letGo();
        if (!TouchRect().Contains(touch.position)) return;
        // Judged when the finger lifts, not when it lands.
        if (interactable) {
            onClick.Invoke();
        } else {
            refusedAt = Clock::RealTime();
            onRefused.Invoke();
        }
    });
    SetPressed(interactable);
}

void Button::SetPressed(bool down) {
    // Only a change from pressed to released sets the time, so repeated calls do not restart the
    // rebound.
    if (std::exchange(pressed, down) && !down) releasedAt = Clock::RealTime();
}

}  // namespace engine
