#pragma once

#include <array>

#include "engine/data/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Canvas;
class RectTransform;
class TweenAnimation;
}  // namespace engine

namespace framework {

enum class TiltingIndicatorResult { Success, Fail };
constexpr auto EnumNames(TiltingIndicatorResult) {
    return std::array{"Success", "Fail"};
}

/// A timing bar: a marker sweeps across it, and a tap tells whether it stood in the target area. The marker
/// and the area share their parent and anchors, since their x values are compared.
class TiltingIndicator final : public engine::Component {
public:
    static void Describe(engine::Schema<TiltingIndicator>& schema);

    engine::RectTransform& SuccessArea() const { return *successArea; }
    engine::RectTransform& IndicatorTransform() const { return *indicatorTransform; }
    engine::RectTransform& WholeIndicator() const { return *wholeIndicator; }

    void SetSuccessAreaWidth(float width);
    void PositionSuccessAreaRandom();
    /// Keeps the area's own width away from both ends of the bar.
    void SetClampedSuccessPosition(float x);
    /// Each call adds one more watch of the button.
    void StartTilting();
    void Show();
    void Hide();
    TiltingIndicatorResult CurrentResult() const;

    engine::Event<TiltingIndicatorResult> OnResulted;

private:
    engine::Handle<engine::Canvas> canvas;
    engine::Handle<engine::RectTransform> indicatorTransform;
    engine::Handle<engine::TweenAnimation> indicatorAnimation;
    engine::Handle<engine::RectTransform> successArea;
    engine::Handle<engine::RectTransform> wholeIndicator;
    engine::Handle<engine::Button> button;
};

}  // namespace framework
