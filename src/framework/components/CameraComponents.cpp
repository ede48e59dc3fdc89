#include "framework/components/CameraComponents.h"

#include "engine/input/Touch.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace framework {

using namespace engine;

void CameraTouchAxisProvider::Describe(Schema<CameraTouchAxisProvider>& schema) {
    schema.Field("sensitivity", &CameraTouchAxisProvider::sensitivity);
    schema.Field("ignoreOnGui", &CameraTouchAxisProvider::ignoreOnGui);
}

void CameraTouchAxisProvider::Start() {
    VirtualCamera::SetInputAxisSource([self = Handle<CameraTouchAxisProvider>(this)](std::string_view axis) {
        return self ? self->OnGetInputAxis(axis) : 0;
    });
}

float CameraTouchAxisProvider::OnGetInputAxis(std::string_view axisName) const {
    if (Touch::Fingers().empty()) return 0;
    const Finger& finger = Touch::Fingers().front();
    if (finger.startedOverUi && ignoreOnGui) return 0;
    if (axisName == "Mouse X") return finger.ScaledDelta().x * sensitivity;
    if (axisName == "Mouse Y") return finger.ScaledDelta().y * sensitivity;
    throw Error("Axis does not exist: {}", axisName);
}

void CameraFollowOffsetFromBlackboard::Describe(Schema<CameraFollowOffsetFromBlackboard>& schema) {
    schema.Required("offset", &CameraFollowOffsetFromBlackboard::offset);
}

void CameraFollowOffsetFromBlackboard::Start() {
    Object().RequireComponent<VirtualCamera>().SetFollowOffset(offset.Value());
}

}  // namespace framework
