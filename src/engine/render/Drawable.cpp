/*
 * Builds the list for one picture: it takes the current light, the time and the outline width
 * first, then lets each enabled drawable add its own part to the same list.
 */
#include "engine/render/Drawable.h"

#include "engine/core/Clock.h"
#include "engine/render/DrawList.h"
#include "engine/render/Light.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"

namespace engine {

DrawList DrawScenes(const Viewpoint& viewpoint) {
    constexpr float kOutlineDp = 2;
    DrawList list(viewpoint, Lighting::Current());
    list.time = Clock::RealTime();
    list.outlineWidth = kOutlineDp * Screen::PixelsPerDp();
    for (const Drawable* drawable : Scenes::FindAll<Drawable>()) {
        if (drawable->Enabled()) drawable->Draw(list);
    }
    return list;
}

}  // namespace engine
