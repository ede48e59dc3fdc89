#pragma once

#include "engine/graph/State.h"

namespace engine {
class Joystick;
}

namespace framework {

/// Holds from when any finger comes down until any finger leaves.
class FingerDown final : public engine::ConditionTask {
    void OnInit() override;
    bool OnCheck() override { return fingerDown; }

    bool fingerDown = false;
};

/// Holds from when any finger leaves until any finger comes down.
class FingerUp final : public engine::ConditionTask {
    void OnInit() override;
    bool OnCheck() override { return fingerUp; }

    bool fingerUp = false;
};

/// Holds for one check after a tap.
class Tap final : public engine::ConditionTask {
    void OnInit() override;
    bool OnCheck() override { return std::exchange(tap, false); }

    bool tap = false;
};

/// The joystick's direction over the ground: of length 1, or zero.
class MovementDirection final : public engine::Node {
public:
    static void Describe(engine::Schema<MovementDirection>& schema);

private:
    engine::Vec3 Result() const;

    engine::Input<engine::Handle<engine::Joystick>> joystick;
};

/// Tells when the screen is touched and let go, and the joystick's direction in between. After the game's end
/// it is quiet until its graph is unpaused or restarted.
class JoystickMovement final : public engine::Node {
public:
    static void Describe(engine::Schema<JoystickMovement>& schema);

private:
    void OnPostGraphStarted() override;
    void OnGraphPaused() override { subscriptions.Dispose(); }
    void OnGraphUnpaused() override;

    engine::Joystick* Stick() const;
    void Arm();
    void Move();
    void Stop();
    /// Takes the step on the first frame on which the screen is, or is not, touched.
    void Await(bool touched, void (JoystickMovement::*step)());

    engine::Input<engine::Handle<engine::Joystick>> joystick;
    engine::FlowOut onMove;
    engine::FlowOut onStop;

    engine::Handle<engine::Joystick> found;  ///< Stands in while the parameter is unset.
    engine::Vec3 direction;
    engine::Subscription subscriptions;  ///< Holds the next two.
    engine::Subscription waiting;
    engine::Subscription steering;
};

}  // namespace framework
