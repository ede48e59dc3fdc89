/*
 * Keeps a list of the objects near a sensor up to date by repeated scans, and raises events for
 * the differences. A schedule shared by the sensors calls `Pulse` on those that are due; manual
 * ones are pulsed by their callers. `Pulse` takes colliders from the subclass's `Scan`, reduces
 * them to objects and compares these with the `detected` list. The queries read that list and do
 * not scan.
 */
#include "engine/physics/Sensor.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Faults.h"
#include "engine/data/Schema.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

/// Pulses the sensors that do so by themselves.
class SensorSchedule {
public:
    SensorSchedule() {
        Runtime::Current().Attach(Phase::Sensors, [this] { PulseDue(); });
    }

    void Add(Sensor& sensor) {
        // Sensors that appear together are spread over their interval, after a first pulse at once.
        constexpr int kShifts = 6;
        // With an interval of 0.6 the third sensor gets a shift of 0.2: it pulses at once, again
        // after 0.4, and then every 0.6.
        const float shift = sensor.pulseInterval * static_cast<float>(added++ % kShifts) / kShifts;
        // A due time of 0 makes the first pulse come with the next `PulseDue`. A sensor that is
        // enabled again gets a new entry with a new span, while its old one dies.
        entries.push_back({&sensor, sensor.WhileEnabled(), 0, shift});
    }

private:
    struct Entry {
        Sensor* sensor;
        Lifespan span;
        double due;
        float shift;
    };

    void PulseDue() {
        const double now = Clock::Time();
        bool ended = false;
        // By index, because a handler may enable more sensors.
        for (std::size_t i = 0, count = entries.size(); i < count; ++i) {
            Entry& entry = entries[i];
            if (entry.due > now) continue;
            // The span is asked before the sensor pointer is followed, since the sensor may be
            // gone by now.
            if (!entry.span.Alive()) {
                ended = true;
                continue;
            }
            Sensor& sensor = *entry.sensor;
            // This must come before the pulse: a handler that enables a sensor can make `entries`
            // reallocate, which leaves `entry` dangling. The shift is used up here, so it shortens
            // one interval only.
            entry.due = now + sensor.pulseInterval - std::exchange(entry.shift, 0.0f);
            Guard(&sensor, [&] { sensor.Pulse(); });
        }
        // Dead entries are removed after the loop, so that the indices hold while it runs.
        if (ended) std::erase_if(entries, [](const Entry& entry) { return !entry.span.Alive(); });
    }

    std::vector<Entry> entries;
    unsigned added = 0;
};

namespace {

bool Holds(const std::vector<Handle<GameObject>>& objects, const GameObject* wanted) {
    return std::ranges::find(objects, wanted, &Handle<GameObject>::Get) != objects.end();
}

}  // namespace

void Sensor::Describe(Schema<Sensor>& schema) {
    schema.Field("layers", &Sensor::layers);
    schema.Field("pulseInterval", &Sensor::pulseInterval);
    schema.Field("manual", &Sensor::manual);
    schema.Field("figure", &Sensor::figure);
    schema.Field("OnDetected", &Sensor::onDetected);
    schema.Field("OnLostDetection", &Sensor::onLostDetection);
    schema.Method("Clear", &Sensor::Clear);
    schema.Method("HasDetections", &Sensor::HasDetections);
}

void Sensor::Awake() {
    // A figure that is already set ends the climb before it starts. If none is found, `Figure`
    // falls back to the sensor's own object.
    for (GameObject* object = &Object(); object && !figure; object = object->Parent()) {
        if (object->GetComponent<Collider>() || object->GetComponent<Rigidbody>()) figure = object;
    }
}

void Sensor::OnEnable() {
    if (!manual) Slot<SensorSchedule>().Add(*this);
}

void Sensor::Pulse() {
    std::vector<Handle<GameObject>> seen;
    for (const Collider* collider : Scan()) {
        GameObject& object = collider->Object();
        // Leaves out the figure's own parts and whatever the sensor itself hangs under. An object
        // with several colliders is taken once.
        if (!object.IsUnder(Figure()) && !Object().IsUnder(object) && !Holds(seen, &object))
            seen.emplace_back(object);
    }

    std::vector<Handle<GameObject>> gone;
    // With A and B detected and B and C seen, `gone` becomes A, `seen` shrinks to C and `detected`
    // ends as B, C. Appending the new ones last keeps the order of detection.
    std::erase_if(detected, [&](const Handle<GameObject>& object) {
        if (Holds(seen, object.Get())) return false;
        gone.push_back(object);
        return true;
    });
    std::erase_if(seen, [&](const Handle<GameObject>& object) { return Holds(detected, object.Get()); });
    detected.insert(detected.end(), seen.begin(), seen.end());

    // The lists are settled before any event, so handlers can query or clear the sensor. Both
    // loops run over local copies and test each handle, because an earlier handler may have
    // destroyed the object.
    for (const Handle<GameObject>& object : gone) {
        if (object) onLostDetection.Invoke(object.Get(), this);
    }
    for (const Handle<GameObject>& object : seen) {
        if (object) onDetected.Invoke(object.Get(), this);
    }
}

std::vector<GameObject*> Sensor::Detected() const {
    std::vector<GameObject*> objects;
    for (const Handle<GameObject>& object : detected) {
        if (object && object->IsActive()) objects.push_back(object.Get());
    }
    return objects;
}

std::vector<GameObject*> Sensor::DetectedByDistance() const {
    std::vector<GameObject*> objects = Detected();
    // Objects at equal distances stay in the order of their detection.
    std::ranges::stable_sort(objects, {}, [here = Object().Position()](const GameObject* object) {
        return DistanceSquared(object->Position(), here);
    });
    return objects;
}

GameObject* Sensor::Nearest() const {
    const std::vector<GameObject*> objects = DetectedByDistance();
    return objects.empty() ? nullptr : objects.front();
}

bool Sensor::HasDetections() const {
    // Asks the filtered list, as `detected` may still hold objects destroyed or deactivated since
    // the last pulse.
    return !Detected().empty();
}

bool Sensor::Detects(const GameObject& object) const {
    return std::ranges::any_of(Detected(), [&](const GameObject* found) { return found->IsUnder(object); });
}

void RangeSensor::Describe(Schema<RangeSensor>& schema) {
    schema.Base<Sensor>();
    schema.Field("range", &RangeSensor::range);
}

std::vector<Collider*> RangeSensor::Scan() const {
    return Physics::OverlapSphere(Object().Position(), range, layers);
}

void RaySensor::Describe(Schema<RaySensor>& schema) {
    schema.Base<Sensor>();
    schema.Field("length", &RaySensor::length);
    schema.Field("radius", &RaySensor::radius);
    schema.Field("obstructedBy", &RaySensor::obstructedBy);
}

void RaySensor::LookAt(Vec3 point) {
    Object().SetRotation(LookRotation(point - Object().Position()));
}

std::vector<Collider*> RaySensor::Scan() const {
    // Wide enough to take in the obstruction at which the ray ends.
    constexpr float kThinnest = 0.02f;
    const Vec3 from = Object().Position();
    const Vec3 direction = Object().Forward();
    const auto obstruction = Physics::Raycast(from, direction, length, obstructedBy, &Figure());
    // With a length of 5 and an obstruction at 3, the capsule's axis ends at 3, and what lies well
    // beyond goes undetected. The obstruction itself is reported only if `layers` includes it.
    const Vec3 to = obstruction ? obstruction->point : from + direction * length;
    return Physics::OverlapCapsule(from, to, std::max(radius, kThinnest), layers);
}

}  // namespace engine
