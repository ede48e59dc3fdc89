/*
 * Registers the interface's types with the data layer and hooks the canvases' painting into the
 * overlay.
 */
#include "engine/ui/Register.h"

#include "engine/data/Types.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/JoystickLook.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/View.h"
#include "engine/ui/WaypointMarker.h"

namespace engine {

// UiEvents is a plain class with static methods, listed for the Send that its schema exposes.
void RegisterUi(Types& types) {
    types.Add<Button>();
    types.Add<Canvas>();
    types.Add<CanvasGroup>();
    types.Add<KeepClear>();
    types.Add<Covers>();
    types.Add<ShowThrough>();
    types.Add<Image>();
    types.Add<JoystickLook>();
    types.Add<Label>();
    types.Add<Layout>();
    types.Add<ProgressBar>();
    types.Add<RectTransform>();
    types.Add<UiEvents>();
    types.Add<View>();
    types.Add<WaypointMarker>();
    // Lets data write "rect" for a RectTransform.
    types.AddShorthand({"rect", "RectTransform"});

    Overlay::AddPainter(&Canvas::PaintAll);
}

}  // namespace engine
