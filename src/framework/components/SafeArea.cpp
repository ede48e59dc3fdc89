#include "framework/components/SafeArea.h"

#include "engine/data/Schema.h"
#include "engine/reactive/Timers.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace framework {

using namespace engine;

void SafeArea::Describe(Schema<SafeArea>& schema) {
    schema.Method("Start", &SafeArea::Start);
    schema.Method("Stop", &SafeArea::Stop);
    schema.Method("Refresh", &SafeArea::Refresh);
}

void SafeArea::Awake() {
    panel = Object().RequireComponent<RectTransform>();
}

void SafeArea::Start() {
    EveryFrame().Subscribe(disposable.Renew(Lifetime()), [this] { Refresh(); });
}

void SafeArea::Refresh() {
    if (const Rect area = GetSafeArea(); area != lastSafeArea) ApplySafeArea(area);
}

Rect SafeArea::GetSafeArea() {
    return Screen::SafeArea();
}

void SafeArea::ApplySafeArea(const Rect& area) {
    lastSafeArea = area;
    panel->SetAnchors(area.position / Screen::Size(), area.Max() / Screen::Size());
}

}  // namespace framework
