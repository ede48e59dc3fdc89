#pragma once

#include "engine/scene/Component.h"

namespace engine {

struct DrawList;
struct Viewpoint;

/// A component that adds to the picture of the world while it is enabled and active.
class Drawable : public Component {
public:
    /// Called only when a frame is drawn, so it must change nothing.
    virtual void Draw(DrawList& list) const = 0;
};

/// All that the loaded scenes show from there.
DrawList DrawScenes(const Viewpoint& viewpoint);

}  // namespace engine
