#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Sensor;
}

namespace agents {

/// Pulses a sensor in a steady rhythm from the game start; the first game end stops it for good.
class TimedSensorPulse final : public engine::Component {
public:
    static void Describe(engine::Schema<TimedSensorPulse>& schema);

private:
    void Start() override;

    float interval = 0;  ///< Seconds.
    engine::Handle<engine::Sensor> sensor;
};

/// Lets data rebuild the navigation surface.
class UpdateNavmesh final : public engine::Component {
public:
    static void Describe(engine::Schema<UpdateNavmesh>& schema);

    void Do() const;
};

}  // namespace agents
