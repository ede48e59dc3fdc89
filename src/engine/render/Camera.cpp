/*
 * Moves the cameras frame by frame. Move first lets each enrolled virtual camera place its own
 * object through Follow, then picks a leader by priority and brings the camera's object to the
 * leader's pose, blending after a change of leader. View reads that pose later and adds the
 * tremble only to its result, so a shake never feeds back into a blend.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/data/Schema.h"
#include "engine/reactive/Roster.h"
#include "engine/reactive/Timers.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"

namespace engine {
namespace {

/// A target that moves further in one frame was put there, and the camera cuts to it.
constexpr float kJump = 5;

struct InputAxes {
    VirtualCamera::InputAxisSource source;
};

}  // namespace

void VirtualCamera::Describe(Schema<VirtualCamera>& schema) {
    schema.Field("priority", &VirtualCamera::priority);
    schema.Field("follow", &VirtualCamera::follow);
    schema.Field("followTag", &VirtualCamera::followTag);
    schema.Field("followOffset", &VirtualCamera::followOffset);
    schema.Field("aimOffset", &VirtualCamera::aimOffset);
    schema.Field("damping", &VirtualCamera::damping);
    schema.Field("orbitSpeed", &VirtualCamera::orbitSpeed);
}

void VirtualCamera::SetInputAxisSource(InputAxisSource source) {
    Slot<InputAxes>().source = std::move(source);
}

float VirtualCamera::InputAxis(std::string_view axis) {
    const InputAxisSource& source = Slot<InputAxes>().source;
    return source ? source(axis) : 0;
}

void VirtualCamera::OnEnable() {
    // Without a focus the next Follow cuts to the target, instead of gliding from where it was
    // before it was disabled.
    focus.reset();
    Roster<VirtualCamera>::Join(*this, WhileEnabled());
}

void VirtualCamera::Follow() {
    // The search is repeated on each call for as long as there is no target.
    if (!follow && !followTag.empty()) follow = Scenes::FindWithTag(followTag);
    if (!follow) return;

    const Vec3 target = follow->Position();
    // The jump is measured between target positions, not from the focus, so that lag behind a fast
    // target does not cause a cut. Testing the damping here also keeps the division below from a
    // zero.
    if (!focus || damping <= 0 || glm::distance(target, lastTargetPosition) > kJump) {
        focus = target;
    } else {
        // The exponential makes the lag independent of the frame rate: with a damping of 0.15, one
        // step of 0.15 s keeps 37% of it, and so do two of 0.075 s.
        focus = glm::mix(target, *focus, std::exp(-Clock::DeltaTime() / damping));
    }
    lastTargetPosition = target;

    if (orbitSpeed != 0) orbit += orbitSpeed * InputAxis("Mouse X");
    const Vec3 offset = Yaw(orbit) * followOffset;
    Object().SetPosition(*focus + offset);
    Object().SetRotation(LookRotation(aimOffset - offset));
}

void Camera::Describe(Schema<Camera>& schema) {
    schema.Field("fieldOfView", &Camera::fieldOfView);
    schema.Field("blendTime", &Camera::blendTime);
}

Camera* Camera::Main() {
    return Roster<Camera>::First();
}

Viewpoint Camera::View() const {
    const Vec2 size = Screen::Size();
    // Turns the angle across the shorter side into the vertical one. In a window of 1920 by 1080
    // the factor is 1; at 1080 by 1920 it is 1.78, and 28 degrees become about 48.
    const float slope = Tan(glm::radians(fieldOfView) / 2) * size.y / std::min(size.x, size.y);
    return {Object().Position() + Tremble(), Object().Rotation(), glm::degrees(2 * Atan(slope)), size};
}

void Camera::Shake(float metres, float seconds) {
    if (seconds <= 0) return;
    shakeEnd = Clock::RealTime() + seconds;
    shakeSlope = metres / seconds;
}

Vec3 Camera::Tremble() const {
    const auto left = static_cast<float>(shakeEnd - Clock::RealTime());
    if (left <= 0) return {};
    // Two unrelated frequencies, so that the path does not repeat.
    return Object().Rotation() * Vec3(std::sin(left * 83), std::sin(left * 59), 0) * (shakeSlope * left);
}

void Camera::OnEnable() {
    Roster<Camera>::Join(*this, WhileEnabled());
    Every(Phase::Cameras).Subscribe(WhileEnabled(), [this](auto) { Move(); });
}

void Camera::Move() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* candidate : Roster<VirtualCamera>::Members()) {
        candidate->Follow();
        // Candidates that do not lead have followed too, so their poses are current when they take
        // over. Of equals, the later member wins.
        if (!best || candidate->priority >= best->priority) best = candidate;
    }
    if (!best) return;

    const GameObject& goal = best->Object();
    if (leader != best) {
        // The first leader gets no blend. The offset is kept relative to the goal, so a leader
        // that moves during the blend carries the camera along.
        blendLeft = leader ? blendTime : 0;
        blendOffset = Object().Position() - goal.Position();
        blendRotation = Object().Rotation();
        leader = best;
    }
    blendLeft = std::max(blendLeft - Clock::DeltaTime(), 0.0f);
    // Falls from 1 to 0. The test also keeps a blend time of 0 away from smoothstep, whose edges
    // must differ.
    const float behind = blendLeft > 0 ? glm::smoothstep(0.0f, blendTime, blendLeft) : 0;
    Object().SetPosition(goal.Position() + blendOffset * behind);
    Object().SetRotation(Slerp(goal.Rotation(), blendRotation, behind));
}

}  // namespace engine
