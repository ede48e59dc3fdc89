#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Viewpoint.h"
#include "engine/scene/Component.h"

namespace engine {

/// A place that the camera could be in. The enabled one of the highest priority leads; of equals, the one
/// enabled last. With a target it sits at an offset from it and looks at it; without, it is where its object
/// is.
class VirtualCamera final : public Component {
public:
    /// Gives this frame's movement along "Mouse X" or "Mouse Y".
    using InputAxisSource = std::function<float(std::string_view axis)>;

    static void Describe(Schema<VirtualCamera>& schema);

    /// There is one for all virtual cameras, and it stays until it is replaced.
    static void SetInputAxisSource(InputAxisSource source);
    /// 0 without a source.
    static float InputAxis(std::string_view axis);

    int Priority() const { return priority; }
    void SetPriority(int value) { priority = value; }
    Vec3 FollowOffset() const { return followOffset; }
    void SetFollowOffset(Vec3 offset) { followOffset = offset; }

private:
    friend class Camera;

    void OnEnable() override;
    void Follow();

    int priority = 10;
    Handle<GameObject> follow;
    /// Finds a target that is in another scene, or made later.
    std::string followTag;
    Vec3 followOffset{0, 21, -17.5f};
    /// From the target to the point in the middle of the screen.
    Vec3 aimOffset{0, 0.8f, 0};
    /// Seconds in which it makes up about two thirds of its lag.
    float damping = 0.15f;
    /// Degrees that it circles the target for each unit of "Mouse X".
    float orbitSpeed = 0;

    float orbit = 0;
    std::optional<Vec3> focus;
    Vec3 lastTargetPosition;
};

/// Shows the world. While there are virtual cameras it moves to the leading one.
class Camera final : public Component {
public:
    static void Describe(Schema<Camera>& schema);

    /// The one that has been enabled longest, or null.
    static Camera* Main();

    Viewpoint View() const;
    /// Pixels from the lower left, and in z the metres ahead of the camera, negative behind it.
    Vec3 WorldToScreen(Vec3 point) const { return View().ToScreen(point); }
    float PixelsPerMetre(Vec3 point) const { return View().PixelsPerMetre(point); }
    /// Makes the view tremble by up to `metres`, dying away over `seconds` of real time.
    void Shake(float metres, float seconds);

private:
    void OnEnable() override;
    void Move();
    Vec3 Tremble() const;

    /// Degrees across the shorter side of the screen, so that things keep their size in any window.
    float fieldOfView = 28;
    /// Seconds from one virtual camera to the next.
    float blendTime = 0.8f;

    Handle<VirtualCamera> leader;
    float blendLeft = 0;
    /// How far the camera was from its leader when the blend began.
    Vec3 blendOffset;
    Quat blendRotation;

    double shakeEnd = 0;
    float shakeSlope = 0;  ///< Metres for each second that is left.
};

}  // namespace engine
