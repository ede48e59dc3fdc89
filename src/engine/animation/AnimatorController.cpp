/*
 * Turns a controller's data into motions that refer to parameters and limbs by index, so that
 * playing needs no lookup by name. The lists of names grow while the motions are read, states
 * first and actions after them. Sampling then writes a clip's tracks into a pose laid out in the
 * order of the limb list.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/animation/Keyframes.h"
#include "engine/data/Schema.h"

namespace engine {

namespace {

using Kind = AnimatorController::Kind;

/// The index of `item`, which is added if it is new.
template <class T>
std::size_t Enlist(std::vector<T>& list, const T& item) {
    // A failed search ends at the size of the list, which is just the index the item gets when it
    // is appended.
    const auto index = static_cast<std::size_t>(std::ranges::find(list, item) - list.begin());
    if (index == list.size()) list.push_back(item);
    return index;
}

AnimatorController::Motion ReadMotion(const Json& json, Kind condition, AnimatorController& controller) {
    json.AllowOnly({"when", "clip", "speed"});
    const auto parameter = [&](const char* key, Kind kind) -> std::optional<std::size_t> {
        const Json* name = json.Find(key);
        if (!name) return std::nullopt;
        // Name and kind are compared together, so a bool and a trigger of one name are two
        // parameters, while two motions naming the same bool share one.
        return Enlist(controller.parameters, {name->AsString(), kind});
    };
    AnimatorController::Motion motion{LoadAsset<AnimationClip>(json.At("clip")),
                                      parameter("when", condition),
                                      parameter("speed", Kind::Float),
                                      {}};
    // Tracks of one limb share its index: for Arm, Arm and Leg an empty list yields 0, 0 and 1.
    for (const auto& track : motion.clip->tracks)
        motion.limbs.push_back(Enlist(controller.limbs, track.limb));
    return motion;
}

}  // namespace

void AnimatorController::Motion::Sample(float time, std::span<LimbPose> pose) const {
    const auto& tracks = clip->tracks;
    // `pose` must have a place for each of the controller's limbs. A track sets one channel of its
    // limb, and the rest stays as the caller or an earlier motion left it.
    for (std::size_t i = 0; i < tracks.size(); ++i)
        pose[limbs[i]].*tracks[i].channel = Interpolate(tracks[i].keys, time);
}

std::size_t AnimatorController::IndexOf(std::string_view parameter, Kind kind) const {
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (parameters[i].kind == kind && parameters[i].name == parameter) return i;
    }
    // In the order of `Kind`, whose value picks the name.
    constexpr std::array kKindNames{"bool", "trigger", "float"};
    throw Error("the animator has no {} \"{}\"", kKindNames.at(static_cast<std::size_t>(kind)), parameter);
}

bool AnimatorController::Raises(std::string_view event) const {
    return std::ranges::any_of(actions, [event](const Motion& action) {
        return std::ranges::count(action.clip->moments, event, &AnimationClip::Moment::event) > 0;
    });
}

void Decode(const Json& json, AnimatorController& out) {
    json.AllowOnly({"fade", "states", "actions"});
    out.fade = Read(json, "fade", out.fade);
    for (const Json& entry : json.At("states").AsArray()) {
        const auto& state = out.states.emplace_back(ReadMotion(entry, Kind::Bool, out));
        if (!state.clip->moments.empty()) entry.Fail("only the clip of an action can have events");
    }
    // The animator takes the first state that fits without checking that there is one, and this
    // last state is what always fits.
    if (out.states.empty() || out.states.back().when)
        json.Fail("the last state must be one without \"when\"");

    const Json* actions = json.Find("actions");
    if (!actions) return;
    for (const Json& entry : actions->AsArray()) {
        const auto& action = out.actions.emplace_back(ReadMotion(entry, Kind::Trigger, out));
        // Actions are looked up by their trigger, and one is over when its time reaches the clip's
        // length.
        if (!action.when || action.clip->loops) entry.Fail("an action needs a trigger and a clip that ends");
    }
}

}  // namespace engine
