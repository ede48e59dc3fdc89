#include "engine/render/Screen.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace engine {
namespace {

constexpr Vec2 kPhoneDp{360, 640};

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
    const Vec2 fit = Size() / kPhoneDp;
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
