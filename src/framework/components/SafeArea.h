#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {
class RectTransform;
}

namespace framework {

/// Anchors its rectangle to the part of the screen that no notch or system bar covers.
class SafeArea final : public engine::Component {
public:
    static void Describe(engine::Schema<SafeArea>& schema);

    /// Follows the screen from now on; it may be called again after `Stop`.
    void Start() override;
    void Stop() { disposable.Dispose(); }
    void Refresh();
    /// In pixels.
    static engine::Rect GetSafeArea();
    void ApplySafeArea(const engine::Rect& area);

private:
    void Awake() override;

    engine::Handle<engine::RectTransform> panel;
    engine::Rect lastSafeArea;
    engine::Subscription disposable;
};

}  // namespace framework
