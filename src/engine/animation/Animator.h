#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/data/Event.h"
#include "engine/reactive/Timers.h"
#include "engine/scene/Component.h"

namespace engine {

/// Poses the limbs under its object as its controller says, and calls what is wired to the clips' events:
///
///     { "type": "Animator", "controller": "animations/figure/controller",
///       "events": { "Chop": ["Axe:Tool.OnSwingByAnimation"] } }
///
/// Time and events run wherever the figure is; limbs move only in sight of the camera. Disabling it holds it
/// where it is and leaves the limbs to others. Naming a parameter that the controller lacks throws.
class Animator final : public Component {
public:
    static void Describe(Schema<Animator>& schema);

    void SetBool(std::string_view name, bool value);
    /// The place of a bool among the controller's parameters, for one that is set in every frame.
    std::size_t BoolIndex(std::string_view name) const;
    void SetBoolAt(std::size_t index, bool value) { values.at(index) = value ? 1 : 0; }
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    /// Asks for the action's events to come once, after this call. If the action is waiting, or playing and
    /// has raised none yet, that run answers the call; otherwise it starts when the actions before it have
    /// ended.
    void SetTrigger(std::string_view name);

private:
    using Motion = AnimatorController::Motion;

    struct Playback {
        const Motion* motion = nullptr;
        float time = 0;
        std::size_t raised = 0;  ///< How many of the clip's events.
    };

    struct Limb {
        Handle<GameObject> object;
        Vec3 position;
        Quat rotation;
        Vec3 scale;
        LimbPose shown;
        /// What was shown less what the clips gave, when they last changed.
        LimbPose lag;
    };

    void Prepare() override;
    void OnEnable() override;
    void Tick();
    void Advance(float seconds);
    void AdvanceState(float seconds);
    void AdvanceAction(float seconds);
    void RaiseEvents();
    float SpeedOf(const Motion& motion) const;
    bool InSight() const;
    void Pose(float seconds);

    Beat beat;
    Asset<AnimatorController> controller;
    std::map<std::string, Event<>> events;

    std::vector<float> values;  ///< Of the controller's parameters.
    Playback state;
    Playback action;
    std::vector<const Motion*> waiting;

    std::vector<Limb> limbs;
    std::vector<LimbPose> pose;
    bool clipsChanged = false;
    bool posedLastFrame = false;
    float fadeLeft = 0;  ///< Seconds.
};

}  // namespace engine
