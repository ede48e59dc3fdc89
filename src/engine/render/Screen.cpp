#include "engine/render/Screen.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace engine {
namespace {

constexpr Vec2 kPhoneDp{360, 640};
/// A screen on its side is taken as this many dp tall: the tallest upright panel still fits it, and text and
/// buttons keep nine tenths of the size that they have on the same screen upright, so that the smallest
/// print still reads at 960 x 540.
constexpr float kLandscapeDp = 420;

struct ScreenState {
    Vec2 size = Screen::kDefaultSize;
    Rect safeArea{{0, 0}, Screen::kDefaultSize};
};

}  // namespace

Vec2 Screen::Size() {
    return Slot<ScreenState>().size;
}

Rect Screen::SafeArea() {
    return Slot<ScreenState>().safeArea;
}

float Screen::PixelsPerDp() {
    const Vec2 size = Size();
    if (size.x > size.y) return std::min(size.x / kPhoneDp.y, size.y / kLandscapeDp);
    const Vec2 fit = size / kPhoneDp;
    return std::min(fit.x, fit.y);
}

void Screen::Resize(glm::ivec2 size) {
    const Vec2 pixels = glm::max(size, 1);
    Slot<ScreenState>() = {pixels, {{0, 0}, pixels}};
}

void Screen::SetSafeArea(const Rect& area) {
    Slot<ScreenState>().safeArea = area;
}

}  // namespace engine
