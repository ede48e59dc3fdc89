#include "engine/ui/View.h"

#include "engine/core/Clock.h"
#include "engine/data/Schema.h"
#include "engine/reactive/Timers.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

constexpr float kEntranceTime = 0.25f;
constexpr float kPopFrom = 0.75f;
constexpr float kRiseUnits = 90;

struct Bus {
    Subject<std::string> events;
};

/// From 0 to 1, passing a little beyond on the way.
float Overshoot(float t) {
    const float left = t - 1;
    return 1 + left * left * (2.7f * left + 1.7f);
}

}  // namespace

void UiEvents::Describe(Schema<UiEvents>& schema) {
    schema.Method("Send", &UiEvents::Send);
    schema.Method("Observe", &UiEvents::Observe);
}

void UiEvents::Send(const std::string& name) {
    Slot<Bus>().events.EmitGuarded(name);
}

Stream<std::string> UiEvents::Observe() {
    return Slot<Bus>().events.Observe();
}

void View::Describe(Schema<View>& schema) {
    schema.Field("showOn", &View::showOn);
    schema.Field("hideOn", &View::hideOn);
    schema.Field("startShown", &View::startShown);
    schema.Field("entrance", &View::entrance);
    schema.Field("OnShown", &View::onShown);
    schema.Field("OnHidden", &View::onHidden);
    schema.Method("Show", &View::Show);
    schema.Method("Hide", &View::Hide);
    schema.Method("IsShown", &View::IsShown);
}

void View::Show() {
    opening.Dispose();
    if (IsShown()) return;
    shownAt = Clock::RealTime();
    Object().SetActive(true);
    onShown.Invoke();
}

void View::Hide() {
    opening.Dispose();
    if (!IsShown()) return;
    Object().SetActive(false);
    onHidden.Invoke();
}

bool View::IsShown() const {
    return Object().ActiveSelf();
}

void View::Prepare() {
    Widget::Prepare();
    Object().SetActive(startShown);
    UiEvents::Observe().Subscribe(Lifetime(), [this](const std::string& event) { Hear(event); });
}

void View::Hear(const std::string& event) {
    if (std::ranges::count(hideOn, event)) Hide();
    if (std::ranges::count(showOn, event) && !opening.Alive()) {
        NextFrame().Subscribe(opening.Renew(Lifetime()), [this] { Show(); });
    }
}

void View::Style(Brush& brush) const {
    if (!shownAt || entrance == Entrance::None) return;
    const float t = Clamp01(static_cast<float>(Clock::RealTime() - *shownAt) / kEntranceTime);
    brush.alpha *= Clamp01(2 * t);
    if (entrance == Entrance::Pop) brush.Zoom(glm::mix(kPopFrom, 1.0f, Overshoot(t)));
    if (entrance == Entrance::Rise) brush.origin.y -= kRiseUnits * brush.scale * (1 - Overshoot(t));
}

}  // namespace engine
