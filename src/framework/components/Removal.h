#pragma once

#include "engine/scene/Component.h"

namespace framework {

/// Returns its object to the pool `delay` seconds after it was last enabled.
class UnspawnObject final : public engine::Component {
public:
    static void Describe(engine::Schema<UnspawnObject>& schema);

private:
    void OnEnable() override;

    float delay = 0;
    engine::Subscription timer;
};

class DestroySelf final : public engine::Component {
public:
    static void Describe(engine::Schema<DestroySelf>& schema);

    /// Destroys its object at the end of the frame.
    void Do() const;
};

}  // namespace framework
