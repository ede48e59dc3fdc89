/*
 * Collects touch reports in a queue and turns them into finger events once per input phase. The
 * static functions of Touch share one TouchScreen, reached through Slot: the feeding calls only
 * append to its queue, and Deliver later applies the reports in order. Applying them changes the
 * list of fingers and emits down, up, tap and cancelled; an update for each remaining finger comes
 * last.
 */
#include "engine/input/Touch.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/data/Schema.h"
#include "engine/reactive/Application.h"
#include "engine/reactive/Subject.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

constexpr float kLongestTap = 0.3f;
constexpr float kTapReachDp = 16;

struct Report {
    enum class Kind { Press, Move, Release, CancelAll };

    Kind kind;
    int id = 0;
    Vec2 position;
};

class TouchScreen {
public:
    TouchScreen() {
        Runtime::Current().Attach(Phase::Input, [this] { Deliver(); });
        Application::ObservePause().Subscribe(Lifespan::OfRuntime(), [](bool paused) {
            if (paused) Touch::CancelAll();
        });
    }

    std::vector<Report> queue;
    std::vector<Finger> fingers;
    std::function<bool(Vec2)> coveredByUi;
    Subject<Finger> down, up, tap, update, cancelled;

private:
    void Deliver() {
        // Before the reports are applied, so a finger pressed in this frame starts at age 0 and
        // the moves of this frame add up from a zero delta.
        for (Finger& finger : fingers) {
            finger.delta = {};
            finger.age += Clock::RealDeltaTime();
        }
        // The queue is emptied first, so whatever a subscriber feeds in while these are applied
        // waits for the next delivery and does not disturb the loop.
        for (const Report& report : std::exchange(queue, {})) Apply(report);
        for (const Finger& finger : fingers) update.EmitGuarded(finger);
    }

    void Apply(const Report& report) {
        switch (report.kind) {
            case Report::Kind::Press: return Press(report.id, report.position);
            case Report::Kind::Move: return Move(report.id, report.position);
            case Report::Kind::Release: return Release(report.id);
            case Report::Kind::CancelAll:
                while (!fingers.empty()) Cancel(fingers.front().id);
        }
    }

    void Press(int id, Vec2 position) {
        Cancel(id);  // Its release may have been lost.
        // Asked once, at the press; sliding onto or off the interface later does not change it.
        // Without a test set, no press counts as over it.
        const bool overUi = coveredByUi && coveredByUi(position);
        fingers.push_back({.id = id, .position = position, .start = position, .startedOverUi = overUi});
        down.EmitGuarded(fingers.back());
    }

    void Move(int id, Vec2 position) {
        const auto finger = std::ranges::find(fingers, id, &Finger::id);
        // Several moves in one frame add up: from x = 10 to 14 and then 20 gives 4 + 6 = 10. A
        // move for an unknown id is ignored.
        if (finger != fingers.end()) finger->delta += position - std::exchange(finger->position, position);
    }

    void Release(int id) {
        const std::optional<Finger> finger = Take(id);
        if (!finger) return;
        up.EmitGuarded(*finger);
        const float travelDp = glm::distance(finger->start, finger->position) / Screen::PixelsPerDp();
        // Travel is the straight distance from start to last position, so a finger that wandered
        // and came back can still tap. At 2 pixels per dp the limit is 32 pixels.
        if (finger->age <= kLongestTap && travelDp <= kTapReachDp) tap.EmitGuarded(*finger);
    }

    void Cancel(int id) {
        const std::optional<Finger> finger = Take(id);
        if (!finger) return;
        cancelled.EmitGuarded(*finger);
        // Subscribers that only watch for finger-up, such as the joystick, thereby let go of a
        // cancelled finger too.
        up.EmitGuarded(*finger);
    }

    std::optional<Finger> Take(int id) {
        const auto place = std::ranges::find(fingers, id, &Finger::id);
        if (place == fingers.end()) return std::nullopt;
        // Copied before the erase, which invalidates the element; the events then carry the copy.
        // Erasing keeps the others in order of arrival.
        const Finger finger = *place;
        fingers.erase(place);
        return finger;
    }
};

}  // namespace

Vec2 Finger::ScaledDelta() const {
    return delta / Screen::PixelsPerDp();
}

void Touch::Describe(Schema<Touch>& schema) {
    schema.Method("CancelAll", &Touch::CancelAll);
}

Stream<Finger> Touch::ObserveFingerDown() {
    return Slot<TouchScreen>().down.Observe();
}

Stream<Finger> Touch::ObserveFingerUp() {
    return Slot<TouchScreen>().up.Observe();
}

Stream<Finger> Touch::ObserveTap() {
    return Slot<TouchScreen>().tap.Observe();
}

Stream<Finger> Touch::ObserveFingerUpdate() {
    return Slot<TouchScreen>().update.Observe();
}

Stream<Finger> Touch::ObserveFingerCancelled() {
    return Slot<TouchScreen>().cancelled.Observe();
}

const std::vector<Finger>& Touch::Fingers() {
    return Slot<TouchScreen>().fingers;
}

void Touch::Press(int id, Vec2 position) {
    Slot<TouchScreen>().queue.push_back({Report::Kind::Press, id, position});
}

void Touch::Move(int id, Vec2 position) {
    Slot<TouchScreen>().queue.push_back({Report::Kind::Move, id, position});
}

void Touch::Release(int id) {
    Slot<TouchScreen>().queue.push_back({Report::Kind::Release, id});
}

void Touch::CancelAll() {
    Slot<TouchScreen>().queue.push_back({Report::Kind::CancelAll});
}

void Touch::SetUiTest(std::function<bool(Vec2)> covers) {
    Slot<TouchScreen>().coveredByUi = std::move(covers);
}

}  // namespace engine
