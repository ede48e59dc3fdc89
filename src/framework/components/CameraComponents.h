#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "framework/blackboards/HybridVariable.h"

namespace framework {

/// Feeds the first finger's movement to the virtual cameras. The last one to start is heard.
class CameraTouchAxisProvider final : public engine::Component {
public:
    static void Describe(engine::Schema<CameraTouchAxisProvider>& schema);

    /// The axes are "Mouse X" and "Mouse Y".
    float OnGetInputAxis(std::string_view axisName) const;

private:
    void Start() override;

    float sensitivity = 1;
    bool ignoreOnGui = false;
};

/// Gives the virtual camera on its object its follow offset, once.
class CameraFollowOffsetFromBlackboard final : public engine::Component {
public:
    static void Describe(engine::Schema<CameraFollowOffsetFromBlackboard>& schema);

private:
    void Start() override;

    HybridVariable<engine::Vec3> offset;
};

}  // namespace framework
