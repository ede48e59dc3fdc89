#pragma once

#include <string>
#include <vector>

#include "engine/physics/Rigidbody.h"
#include "framework/blackboards/HybridVariable.h"

namespace framework {

/// Pushes tagged bodies that collide with `rigidbody` or enter `collider`; one that does both is pushed
/// twice.
class Bump final : public engine::Component {
public:
    static void Describe(engine::Schema<Bump>& schema);

private:
    void Start() override;
    void Push(engine::Rigidbody& body) const;

    engine::Handle<engine::Rigidbody> rigidbody;
    engine::Handle<engine::Collider> collider;
    float force = 0;
    engine::ForceMode forceMode = engine::ForceMode::Force;
    std::vector<std::string> targetTags;
    engine::Vec3 forceDirection{0, 0, -1};
    /// Pushes away from the bumper instead, the harder the further off the body is.
    bool useCollisionNormalAsForceDirection = true;
};

/// While a game runs, brakes the body on its object by the square of its speed.
class QuadraticDrag final : public engine::Component {
public:
    static void Describe(engine::Schema<QuadraticDrag>& schema);

    // Setting a value drops its binding.
    float Constant() const { return constant.Value(); }
    void SetConstant(float value) { constant = HybridVariable(value); }
    engine::ForceMode DragForceMode() const { return dragForceMode.Value(); }
    void SetDragForceMode(engine::ForceMode mode) { dragForceMode = HybridVariable(mode); }

private:
    void Start() override;
    void Brake() const;

    engine::Handle<engine::Rigidbody> rigidbody;
    HybridVariable<float> constant{1};
    HybridVariable<engine::ForceMode> dragForceMode{engine::ForceMode::Force};
};

}  // namespace framework
