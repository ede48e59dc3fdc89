/*
 * Draws a held joystick as two discs, a faint base and a knob over it, each a box rounded by at
 * least half its side. `Awake` looks the joystick up once, and `Paint` reads its place and radius
 * anew each time. The brush gives tint, scale and overlay, but its rectangle is not used.
 */
#include "engine/ui/JoystickLook.h"

#include "engine/data/Schema.h"
#include "engine/input/Joystick.h"
#include "engine/render/Overlay.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

/// Radii, as shares of the knob's travel.
constexpr float kBase = 1.2f;
constexpr float kKnob = 0.5f;

Rect Disc(Vec2 center, float radius) {
    return {center - radius, Vec2(2 * radius)};
}

}  // namespace

void JoystickLook::Describe(Schema<JoystickLook>& schema) {
    schema.Field("color", &JoystickLook::color);
}

void JoystickLook::Awake() {
    joystick = Object().RequireComponent<Joystick>();
}

void JoystickLook::Paint(const Brush& brush) const {
    if (!joystick || !joystick->Held()) return;
    // Multiplies alphas, so a `color` of alpha 0.5 faded by 0.7 reaches the brush as 0.35.
    const auto faded = [&](Color tint, float alpha) {
        return brush.Tint({tint.r, tint.g, tint.b, tint.a * alpha});
    };
    // With a travel of 50 the base has radius 60 and the knob 25.
    const float travel = joystick->Radius();
    brush.overlay->Add(OverlayBox{.rect = Disc(joystick->Center(), travel * kBase),
                                  .color = faded(kInk, 0.2f),
                                  .radius = travel * kBase,
                                  .outline = 4 * brush.scale,
                                  .outlineColor = faded(color, 0.7f)});
    brush.overlay->Add(OverlayBox{.rect = Disc(joystick->Knob(), travel * kKnob),
                                  .color = faded(color, 0.95f),
                                  .bottomColor = faded(Mix(color, kInk, 0.15f), 0.95f),
                                  .radius = travel,
                                  .shadowColor = faded(kInk, 0.35f),
                                  .shadowOffset = {0, -3 * brush.scale},
                                  .shadowBlur = 6 * brush.scale});
}

}  // namespace engine
