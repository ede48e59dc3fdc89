/*
 * Turns images and progress bars into overlay commands: each `Paint` takes the rectangle, scale
 * and tint from its brush and adds an icon or boxes to the brush's overlay. Lengths such as
 * radius, outline and inset are multiplied by the brush's scale on the way, while fill shares go
 * through as they are. Nothing is cached between paints, so a changed field shows at the next one.
 */
#include "engine/ui/Image.h"

#include "engine/data/Schema.h"
#include "engine/render/Overlay.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

constexpr Color kShadow{0.08f, 0.06f, 0.14f, 0.35f};
constexpr float kBarHighlight = 0.3f;

}  // namespace

void Image::Describe(Schema<Image>& schema) {
    schema.Field("sprite", &Image::sprite);
    schema.Field("color", &Image::color);
    schema.Field("fill", &Image::fill);
    schema.Field("bottomColor", &Image::bottomColor);
    schema.Field("radius", &Image::radius);
    schema.Field("outline", &Image::outline);
    schema.Field("outlineColor", &Image::outlineColor);
    schema.Field("shadow", &Image::shadow);
    schema.Field("blocksTouch", &Image::blocksTouch);
    schema.Method("SetSprite", &Image::SetSprite);
}

// A sprite wins over a panel: `color` then only tints it, white when unset, and the panel's look
// is ignored. A panel without width or height adds nothing.
void Image::Paint(const Brush& brush) const {
    if (sprite) {
        brush.overlay->Add(OverlayIcon{brush.Pixels(), sprite.Get(), brush.Tint(GetColor()), fill});
    } else if (color && brush.size.x > 0 && brush.size.y > 0) {
        brush.overlay->Add(OverlayBox{.rect = brush.Pixels(),
                                      .color = brush.Tint(*color),
                                      .bottomColor = brush.Tint(bottomColor.value_or(*color)),
                                      .radius = radius * brush.scale,
                                      .outline = outline * brush.scale,
                                      .outlineColor = brush.Tint(outlineColor),
                                      .shadowColor = shadow > 0 ? brush.Tint(kShadow) : Color(),
                                      .shadowOffset = {0, -shadow * brush.scale},
                                      .shadowBlur = shadow * brush.scale,
                                      .fill = fill});
    }
}

bool Image::BlocksTouch(const Canvas& canvas) const {
    // An explicit setting wins, even false. Otherwise a sprite lets a press through, and so does a
    // coloured panel on a world canvas.
    return blocksTouch.value_or(!sprite && color && !canvas.InWorld());
}

void ProgressBar::Describe(Schema<ProgressBar>& schema) {
    schema.Field("value", &ProgressBar::value);
    schema.Field("max", &ProgressBar::max);
    schema.Field("color", &ProgressBar::color);
    schema.Field("trackColor", &ProgressBar::trackColor);
    schema.Field("inset", &ProgressBar::inset);
    schema.Method("SetProgress", &ProgressBar::SetProgress);
}

void ProgressBar::Paint(const Brush& brush) const {
    const Rect track = brush.Pixels();
    brush.overlay->Add(OverlayBox{.rect = track, .color = brush.Tint(trackColor), .radius = track.size.y});
    if (Progress() <= 0) return;
    // The rim comes off both sides: inset 3 at scale 2 is 6 pixels, so a track of 200 x 30 leaves
    // 188 x 18 for the fill.
    const float rim = inset * brush.scale;
    brush.overlay->Add(OverlayBox{.rect = {track.position + rim, track.size - 2 * rim},
                                  .color = brush.Tint(Mix(color, kWhite, kBarHighlight)),
                                  .bottomColor = brush.Tint(color),
                                  .radius = track.size.y,
                                  .fill = Progress()});
}

}  // namespace engine
