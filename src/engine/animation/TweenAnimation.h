#pragma once

#include <optional>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// A component that places its object in a plane, as an element of the interface does. A `TweenAnimation`
/// moves that place instead of the local position.
class IAnchored {
public:
    virtual ~IAnchored() = default;
    virtual Vec2 AnchoredPosition() const = 0;
    virtual void SetAnchoredPosition(Vec2 position) = 0;
};

/// A tween written in data. It leads away from the pose that its object had when it was first played.
///
///     pop in:  { "scale": 0, "from": true, "ease": "OutBack", "playOnEnable": true }
///     bob:     { "move": [0, 0.3, 0], "ease": "InOutSine", "loops": -1, "yoyo": true, "playOnEnable": true }
///     spin:    { "turn": [0, 360, 0], "ease": "Linear", "loops": -1, "playOnEnable": true }
///     squash:  { "scale": [1.1, 0.85, 1.1], "punch": true }
class TweenAnimation final : public Component {
public:
    static void Describe(Schema<TweenAnimation>& schema);

    /// From the beginning, unless it is playing. It plays only while the component is enabled.
    void Play();
    void Restart();
    /// Stops it where it stands.
    void Kill();
    bool IsPlaying() const { return playing.Alive(); }

private:
    struct Pose {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };

    void Prepare() override;
    void OnEnable() override;
    void Advance();
    /// `progress` counts loops.
    void Show(float progress) const;
    Vec3 Position() const;
    void SetPosition(Vec3 position) const;

    std::optional<Vec3> move;   ///< Along the parent's axes.
    std::optional<Vec3> turn;   ///< Degrees about the own axes.
    std::optional<Vec3> scale;  ///< A factor.
    bool from = false;          ///< Leads to the pose instead.
    bool punch = false;         ///< Out and back with a wobble, in place of the ease.
    float duration = 0.4f;      ///< Seconds for each loop.
    AnimationCurve ease = Ease::OutQuad;
    int loops = 1;      ///< Negative: for ever.
    bool yoyo = false;  ///< Every second loop runs backwards.
    bool playOnEnable = false;

    std::optional<Pose> rest;
    double elapsed = 0;
    Subscription playing;
};

}  // namespace engine
