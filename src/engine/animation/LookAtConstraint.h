#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Turns its object about the vertical axis to face the source, late in each frame.
class LookAtConstraint final : public Component {
public:
    static void Describe(Schema<LookAtConstraint>& schema);

    Handle<GameObject> Source() const { return source; }
    /// Replaces the source. With none the object stays as it is.
    void SetSource(Handle<GameObject> newSource) { source = newSource; }

private:
    void OnEnable() override;

    Handle<GameObject> source;
};

}  // namespace engine
