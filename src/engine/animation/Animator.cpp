/*
 * Plays a controller's clips on the limbs of a figure. A tick moves the state's time on, then the
 * action's, samples both into one pose when the figure is in sight, and raises the events that
 * have come due. Limbs and parameter values are held in the controller's order, so the indexes
 * stored in its motions fit both. A change of clip is flagged while time advances and used by the
 * pose of the same frame, which is why that order matters.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/Faults.h"
#include "engine/data/Schema.h"
#include "engine/reactive/Timers.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

using Kind = AnimatorController::Kind;

/// What the main camera sees, worked out once a frame for all animators.
class Sight {
public:
    /// Null without a camera.
    const Frustum* Current() {
        // The first call in a frame stores the frame's number and builds the frustum; later calls
        // in that frame find the number equal and reuse it.
        if (std::exchange(frame, Clock::Frame()) != Clock::Frame()) {
            const Camera* camera = Camera::Main();
            frustum = camera ? std::optional(Frustum(camera->View())) : std::nullopt;
        }
        return frustum ? &*frustum : nullptr;
    }

private:
    std::int64_t frame = -1;
    std::optional<Frustum> frustum;
};

/// `pose` plus `share` of `change`.
LimbPose Add(const LimbPose& pose, const LimbPose& change, float share) {
    // A share of -1 gives the difference between two poses, which is how the lag of a fade is
    // taken.
    return {pose.move + change.move * share, pose.turn + change.turn * share,
            pose.scale + change.scale * share};
}

}  // namespace

void Animator::Describe(Schema<Animator>& schema) {
    // Required, because the methods below use the controller without checking for one.
    schema.Required("controller", &Animator::controller);
    schema.Field("events", &Animator::events);
    schema.Method("SetBool", &Animator::SetBool);
    schema.Method("SetTrigger", &Animator::SetTrigger);
}

void Animator::SetBool(std::string_view name, bool value) {
    SetBoolAt(BoolIndex(name), value);
}

std::size_t Animator::BoolIndex(std::string_view name) const {
    return controller->IndexOf(name, Kind::Bool);
}

bool Animator::GetBool(std::string_view name) const {
    return values.at(controller->IndexOf(name, Kind::Bool)) != 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    values.at(controller->IndexOf(name, Kind::Float)) = value;
}

void Animator::SetTrigger(std::string_view name) {
    const std::optional trigger = controller->IndexOf(name, Kind::Trigger);
    // Trigger parameters come into being only through actions, so once `IndexOf` has found the
    // name there is an action to point at.
    const Motion* wanted = &*std::ranges::find(controller->actions, trigger, &Motion::when);
    // A run that has raised nothing still has all its events ahead and can answer this call. A
    // clip without events has none to give, so asking again queues another run.
    const bool underWay = action.motion == wanted && action.raised == 0 && !wanted->clip->moments.empty();
    if (!underWay && std::ranges::count(waiting, wanted) == 0) waiting.push_back(wanted);
}

void Animator::Prepare() {
    for (const auto& parameter : controller->parameters)
        values.push_back(parameter.kind == Kind::Float ? 1 : 0);
    // A limb's rest position, rotation and scale are taken here, and poses are later laid on top
    // of them. The limbs must therefore stand at rest when this runs.
    for (const std::string& name : controller->limbs) {
        GameObject* limb = Object().FindDescendant(name);
        if (!limb) throw Error("there is no limb \"{}\"", name);
        limbs.push_back({limb, limb->LocalPosition(), limb->LocalRotation(), limb->LocalScale(), {}, {}});
    }
    for (const auto& [name, listeners] : events) {
        if (!controller->Raises(name)) throw Error("no clip raises the event \"{}\"", name);
    }
}

void Animator::OnEnable() {
    beat.Join<&Animator::Tick>(Phase::Animation, WhileEnabled(), *this);
}

void Animator::Tick() {
    Advance(Clock::DeltaTime());
}

void Animator::Advance(float seconds) {
    // While time stands still a posed figure needs nothing, but one that has just come into sight
    // must still be posed once.
    if (seconds <= 0 && posedLastFrame) return;
    AdvanceState(seconds);
    AdvanceAction(seconds);
    const bool inSight = InSight();
    if (inSight) Pose(seconds);
    // Set after `Pose`, which needs the value of the frame before to decide whether a fade makes
    // sense.
    posedLastFrame = inSight;
    clipsChanged = false;
    // Last, because a listener may disable or destroy the figure.
    if (action.motion) RaiseEvents();
}

void Animator::AdvanceState(float seconds) {
    // Decoding insists on a last state without a condition, so the search always finds one.
    const Motion& wanted = *std::ranges::find_if(controller->states, [this](const Motion& motion) {
        return !motion.when || values[*motion.when] != 0;
    });
    if (state.motion != &wanted) {
        state = {&wanted};
        clipsChanged = true;
    }
    const AnimationClip& clip = *wanted.clip;
    state.time += seconds * SpeedOf(wanted);
    // With a length of 1, a time of 1.25 becomes 0.25 in a looping clip and 1 in one that holds
    // its end.
    if (state.time > clip.length) state.time = clip.loops ? std::fmod(state.time, clip.length) : clip.length;
}

void Animator::AdvanceAction(float seconds) {
    if (action.motion) {
        const AnimationClip& clip = *action.motion->clip;
        action.time += seconds * SpeedOf(*action.motion);
        // However long the frame, an action stays until its events have been raised.
        if (action.time < clip.length || action.raised < clip.moments.size()) return;
        // Falls through to the queue, so the next action starts in the frame in which this one
        // ends. It starts at time 0, and the time left over is dropped.
        action = {};
        clipsChanged = true;
    }
    if (waiting.empty()) return;
    action = {waiting.front()};
    waiting.erase(waiting.begin());
    clipsChanged = true;
}

void Animator::RaiseEvents() {
    const auto& moments = action.motion->clip->moments;
    // Checked before each event, since a listener may have disabled the figure. Events still due
    // then keep their place in the count and come after it is enabled again.
    while (IsActiveAndEnabled() && action.raised < moments.size() &&
           moments[action.raised].time <= action.time) {
        // The count goes up before the listener is called, so a `SetTrigger` from inside it queues
        // a new run.
        const auto wired = events.find(moments[action.raised++].event);
        if (wired != events.end()) Guard(this, [&] { wired->second.Invoke(); });
    }
}

float Animator::SpeedOf(const Motion& motion) const {
    // Even a mistuned speed lets a swing land.
    constexpr float kSlowest = 0.1f;
    // A speed of 0 counts as 0.1, so a clip of 1 second takes 10 and still ends.
    return motion.speed ? std::max(kSlowest, values[*motion.speed]) : 1;
}

bool Animator::InSight() const {
    // Enough for a large figure and its shadow, and for the camera's move later in the frame.
    constexpr float kReach = 4;
    const Frustum* sight = Slot<Sight>().Current();
    const Vec3 position = Object().Position();
    return !sight || sight->Touches({position - kReach, position + kReach});
}

void Animator::Pose(float seconds) {
    // Limbs for which neither clip has keys fall back to rest. The action is sampled second and so
    // wins where both have keys.
    pose.assign(controller->limbs.size(), {});
    state.motion->Sample(state.time, pose);
    if (action.motion) action.motion->Sample(action.time, pose);

    // A fade lets the difference to the old pose die away, so it can be interrupted at any moment.
    if (clipsChanged) fadeLeft = controller->fade;
    // Out of sight there was no pose to fade from, so the new one is taken at once.
    fadeLeft = posedLastFrame ? fadeLeft - seconds : 0;
    // A fade of 0 seconds leaves nothing above 0 here, so the division is not reached.
    const float lagging = fadeLeft > 0 ? Eased(Ease::InOutQuad, fadeLeft / controller->fade) : 0;

    for (std::size_t i = 0; i < limbs.size(); ++i) {
        Limb& limb = limbs[i];
        // A limb that is gone keeps its place in the list, because poses are matched to limbs by
        // index.
        if (!limb.object) continue;
        // The lag starts from what is shown, including what remains of an earlier fade, so a
        // change in mid-fade makes no jump.
        if (clipsChanged) limb.lag = Add(limb.shown, pose[i], -1);
        const LimbPose next = Add(pose[i], limb.lag, lagging);
        // Parts that did not change are not written. This relies on `shown` holding what was last
        // set.
        if (next.move != limb.shown.move) limb.object->SetLocalPosition(limb.position + next.move);
        if (next.turn != limb.shown.turn) limb.object->SetLocalRotation(limb.rotation * Euler(next.turn));
        if (next.scale != limb.shown.scale) limb.object->SetLocalScale(limb.scale * next.scale);
        limb.shown = next;
    }
}

}  // namespace engine
