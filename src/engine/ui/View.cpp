/*
 * Shows and hides views in answer to named events, and animates their entrance. Send passes a name
 * to one shared bus, to which each view subscribes in Prepare. Hear hides at once but defers
 * showing to the next frame, and Style derives the entrance from the time since Show.
 */
#include "engine/ui/View.h"

#include "engine/animation/AnimationCurve.h"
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

}  // namespace

void UiEvents::Describe(Schema<UiEvents>& schema) {
    schema.Method("Send", &UiEvents::Send);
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
    schema.Field("entrance", &View::entrance);
    schema.Method("Show", &View::Show);
    schema.Method("Hide", &View::Hide);
    schema.Method("IsShown", &View::IsShown);
}

// Drops a pending opening, so a direct call is not followed by a second one. A view already shown
// neither restarts its entrance nor emits.
void View::Show() {
    opening.Dispose();
    if (IsShown()) return;
    shownAt = Clock::RealTime();
    Object().SetActive(true);
    shown.Emit();
}

void View::Hide() {
    opening.Dispose();
    Object().SetActive(false);
}

bool View::IsShown() const {
    return Object().ActiveSelf();
}

void View::Prepare() {
    Widget::Prepare();
    Object().SetActive(false);
    // Tied to the component's lifetime, not to its being enabled: a hidden view must still hear
    // the event that opens it.
    UiEvents::Observe().Subscribe(Lifetime(), [this](const std::string& event) { Hear(event); });
}

// Hiding comes first, as it cancels a pending opening. An event in both lists thus closes the view
// and reopens it next frame.
void View::Hear(const std::string& event) {
    if (std::ranges::count(hideOn, event)) Hide();
    if (std::ranges::count(showOn, event) && !opening.Alive()) {
        NextFrame().Subscribe(opening.Renew(Lifetime()), [this] { Show(); });
    }
}

void View::Style(Brush& brush) const {
    if (!shownAt || entrance == Entrance::None) return;
    const float t = Clamp01(static_cast<float>(Clock::RealTime() - *shownAt) / kEntranceTime);
    // Opaque halfway through the entrance, after 0.125 s, while the movement goes on.
    brush.alpha *= Clamp01(2 * t);
    if (entrance == Entrance::Pop) brush.Zoom(glm::mix(kPopFrom, 1.0f, Eased(Ease::OutBack, t)));
    if (entrance == Entrance::Rise)
        brush.origin.y -= kRiseUnits * brush.scale * (1 - Eased(Ease::OutBack, t));
}

}  // namespace engine
