/*
 * Works out the colours and rectangles that widgets draw with, and gives each widget the
 * `RectTransform` it invalidates.
 */
#include "engine/ui/Widget.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace engine {

Color Brush::Tint(Color color) const {
    const float lightness = Lightness(color);
    Color tinted = Mix(color, {lightness, lightness, lightness, color.a}, grey);
    tinted.a *= alpha * through;
    return tinted;
}

Color Brush::TintWords(Color color) const {
    Brush words = *this;
    words.through = std::max(through, kLegible);
    return words.Tint(color);
}

void Brush::Zoom(float factor) {
    // Moves by half the change in pixels, before `scale` changes: size 100 at scale 2 with factor
    // 0.5 moves 50 and leaves 100 pixels.
    origin += size * (scale * (1 - factor) / 2);
    scale *= factor;
}

void Widget::Prepare() {
    transform = Object().GetComponent<RectTransform>();
    if (!transform) transform = Object().AddComponent<RectTransform>();
    transform->Invalidate();
}

void Widget::OnDisable() {
    if (transform) transform->Invalidate();
}

}  // namespace engine
