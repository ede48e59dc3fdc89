/*
 * Reads an animation clip from JSON, turning a list of poses into separate tracks of keys, one for
 * each limb and channel. The poses are taken in order, and `length` serves meanwhile as the time
 * of the latest one, which `AddKey` stamps on its keys. `Decode` adds to what it is given, so it
 * needs a fresh clip.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

#include "engine/data/Schema.h"

namespace engine {

namespace {

void AddKey(AnimationClip& clip, const std::string& limb, Vec3 LimbPose::*channel, const Json* value,
            Ease ease) {
    // A channel the pose does not mention gets no key, so its track runs on to the next pose that
    // does.
    if (!value) return;
    auto track = std::ranges::find_if(clip.tracks, [&](const AnimationClip::Track& other) {
        return other.limb == limb && other.channel == channel;
    });
    if (track == clip.tracks.end()) track = clip.tracks.insert(track, {limb, channel, {}});
    track->keys.push_back({clip.length, Read<Vec3>(*value), ease});
}

void AddPose(AnimationClip& clip, const Json& pose) {
    const float time = pose.At("time").AsFloat();
    // Equal times are allowed. The first pose is compared with 0, so a negative time fails too.
    if (time < clip.length) pose.Fail("poses must be in order of time");
    clip.length = time;
    const Ease ease = Read(pose, "ease", Ease::InOutSine);
    for (const auto& [limb, value] : pose.AsObject()) {
        if (limb == "time" || limb == "ease") continue;
        if (value.IsObject()) value.AllowOnly({"move", "turn", "scale"});
        AddKey(clip, limb, &LimbPose::move, value.Find("move"), ease);
        AddKey(clip, limb, &LimbPose::turn, value.IsObject() ? value.Find("turn") : &value, ease);
        AddKey(clip, limb, &LimbPose::scale, value.Find("scale"), ease);
    }
}

}  // namespace

void Decode(const Json& json, AnimationClip& out) {
    json.AllowOnly({"loop", "events", "poses"});
    out.loops = Read(json, "loop", false);
    for (const Json& pose : json.At("poses").AsArray()) AddPose(out, pose);
    // A single pose at time 0 would leave a clip with no duration.
    if (out.length <= 0) json.Fail("a clip needs a pose after its beginning");

    for (const auto& [event, time] : Read(json, "events", std::map<std::string, float>())) {
        if (time < 0 || time > out.length) json.At("events").Fail("\"{}\" lies outside the clip", event);
        out.moments.push_back({event, time});
    }
    // The map hands events over by name, and the stable sort keeps that order for those at the
    // same time.
    std::ranges::stable_sort(out.moments, {}, &AnimationClip::Moment::time);
}

}  // namespace engine
