/*
 * Runs a timing bar in which a tap is judged by how far the marker is from the target area.
 * Callers set the area's width, place it, and then start the tilting. A click measures the result
 * and raises it as an event, and that event in turn stops the marker's animation.
 */
#include "framework/widgets/TiltingIndicator.h"

#include "engine/animation/TweenAnimation.h"
#include "engine/core/Random.h"
#include "engine/data/Schema.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace framework {

void TiltingIndicator::Describe(engine::Schema<TiltingIndicator>& schema) {
    schema.Required("canvas", &TiltingIndicator::canvas);
    schema.Required("indicatorTransform", &TiltingIndicator::indicatorTransform);
    schema.Required("indicatorAnimation", &TiltingIndicator::indicatorAnimation);
    schema.Required("successArea", &TiltingIndicator::successArea);
    schema.Required("wholeIndicator", &TiltingIndicator::wholeIndicator);
    schema.Required("button", &TiltingIndicator::button);
    schema.Field("OnResulted", &TiltingIndicator::OnResulted);
    schema.Method("SuccessArea", &TiltingIndicator::SuccessArea);
    schema.Method("IndicatorTransform", &TiltingIndicator::IndicatorTransform);
    schema.Method("WholeIndicator", &TiltingIndicator::WholeIndicator);
    schema.Method("SetSuccessAreaWidth", &TiltingIndicator::SetSuccessAreaWidth);
    schema.Method("PositionSuccessAreaRandom", &TiltingIndicator::PositionSuccessAreaRandom);
    schema.Method("SetClampedSuccessPosition", &TiltingIndicator::SetClampedSuccessPosition);
    schema.Method("StartTilting", &TiltingIndicator::StartTilting);
    schema.Method("Show", &TiltingIndicator::Show);
    schema.Method("Hide", &TiltingIndicator::Hide);
    schema.Method("CurrentResult", &TiltingIndicator::CurrentResult);
}

// Call this before placing the area, since both placing methods read the width.
void TiltingIndicator::SetSuccessAreaWidth(float width) {
    successArea->SetWidth(width);
}

void TiltingIndicator::PositionSuccessAreaRandom() {
    const float room = wholeIndicator->Width() - successArea->Width();
    // With a bar 300 wide and an area of 60, x falls between 0 and 240. The area must not be wider
    // than the bar, or the range turns negative.
    successArea->SetAnchoredPosition({engine::Random::Shared().Range(0, room), 0});
}

void TiltingIndicator::SetClampedSuccessPosition(float x) {
    const float width = successArea->Width();
    // With the same sizes x is held between 60 and 240. The clamp needs its lower bound not to
    // exceed the upper, so the area may take up at most half of the bar.
    successArea->SetAnchoredPosition({glm::clamp(x, width, wholeIndicator->Width() - width), 0});
}

void TiltingIndicator::StartTilting() {
    indicatorAnimation->Play();
    // Listening to the event rather than the button means that a result raised by other code stops
    // the marker too.
    OnResulted.Observe().Subscribe(Lifetime(), [this] { indicatorAnimation->Kill(); });
    // The result is worked out before the event is raised, so it is taken before the animation is
    // killed.
    button->ObserveClick().Subscribe(Lifetime(), [this] { OnResulted.Invoke(CurrentResult()); });
}

void TiltingIndicator::Show() {
    canvas->SetEnabled(true);
}

void TiltingIndicator::Hide() {
    // Only the canvas is switched off: the animation and the button subscriptions are left as they
    // are.
    canvas->SetEnabled(false);
}

TiltingIndicatorResult TiltingIndicator::CurrentResult() const {
    const float miss = std::abs(indicatorTransform->AnchoredPosition().x - successArea->AnchoredPosition().x);
    // The edge counts as a hit. With the area 60 wide at x 150, a marker at 180 succeeds and one
    // at 181 fails.
    return miss <= successArea->Width() / 2 ? TiltingIndicatorResult::Success : TiltingIndicatorResult::Fail;
}

}  // namespace framework
