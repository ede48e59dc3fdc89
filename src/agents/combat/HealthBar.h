#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Renderer;
}

namespace gathering {
class Health;
}

namespace agents {

/// Shows its object while the `Health` on it or above it is hurt but alive.
class HealthBar final : public engine::Component {
public:
    static void Describe(engine::Schema<HealthBar>& schema);

private:
    void Start() override;
    void OnNext(int value) const;

    engine::Handle<engine::Renderer> barRenderer;
    engine::Handle<gathering::Health> health;
};

}  // namespace agents
