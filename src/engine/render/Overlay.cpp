/*
 * Keeps one list of painters in a runtime slot and runs them on a fresh overlay at each `Paint`,
 * so no items carry over.
 */
#include "engine/render/Overlay.h"

#include "engine/core/Runtime.h"

namespace engine {
namespace {

struct Painters {
    std::vector<Overlay::Painter> all;
};

}  // namespace

void Overlay::AddPainter(Painter painter) {
    Slot<Painters>().all.push_back(std::move(painter));
}

Overlay Overlay::Paint() {
    Overlay overlay;
    for (const Painter& painter : Slot<Painters>().all) painter(overlay);
    return overlay;
}

}  // namespace engine
