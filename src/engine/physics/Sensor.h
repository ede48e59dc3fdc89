#pragma once

#include <vector>

#include "engine/data/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"

namespace engine {

class Collider;

/// Detects the objects that have a collider, trigger or not, in its range; never those of its own figure.
/// What it knows is as old as its last pulse.
class Sensor : public Component {
public:
    static void Describe(Schema<Sensor>& schema);

    /// Looks now, and raises the events for what was lost and then for what is new.
    void Pulse();
    /// Forgets everything without a word, so that the next pulse detects it anew.
    void Clear() { detected.clear(); }

    /// In the order of their detection, without those since destroyed or deactivated.
    std::vector<GameObject*> Detected() const;
    /// Nearest first, by the objects' positions.
    std::vector<GameObject*> DetectedByDistance() const;
    /// Null when nothing is detected.
    GameObject* Nearest() const;
    bool HasDetections() const;
    /// True if `object` or one of its descendants is detected.
    bool Detects(const GameObject& object) const;

protected:
    virtual std::vector<Collider*> Scan() const = 0;
    const GameObject& Figure() const { return figure ? *figure : Object(); }

    LayerMask layers;

private:
    friend class SensorSchedule;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { Clear(); }

    float pulseInterval = 0.1f;  ///< Seconds; 0 is every frame.
    bool manual = false;         ///< It pulses only when told to.
    /// By default the nearest object, from its own upwards, that has a collider or a body.
    Handle<GameObject> figure;
    Event<GameObject*, Sensor*> onDetected;
    Event<GameObject*, Sensor*> onLostDetection;  ///< Objects that were destroyed just leave the list.

    std::vector<Handle<GameObject>> detected;
};

/// Detects within a sphere around its object.
class RangeSensor final : public Sensor {
public:
    static void Describe(Schema<RangeSensor>& schema);

private:
    std::vector<Collider*> Scan() const override;

    float range = 1;  ///< Metres, whatever the object's scale.
};

/// Detects along its object's forward direction, up to and including the first obstruction.
class RaySensor final : public Sensor {
public:
    static void Describe(Schema<RaySensor>& schema);

    /// Turns the sensor's object towards the point.
    void LookAt(Vec3 point);

private:
    std::vector<Collider*> Scan() const override;

    float length = 5;
    float radius = 0;
    LayerMask obstructedBy{0};
};

}  // namespace engine
