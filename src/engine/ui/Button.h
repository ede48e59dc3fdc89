#pragma once

#include <string>

#include "engine/data/Event.h"
#include "engine/ui/Widget.h"

namespace engine {

/// Clicks when a finger comes down and leaves on it. Its object's image and children are its look: they sink
/// under a press, and turn grey while it is not interactable. A tap on it then is refused: it shakes, and
/// `OnRefused` lets the screen say why.
class Button final : public Widget {
public:
    static constexpr float kSmallestTargetDp = 48;

    static void Describe(Schema<Button>& schema);
    /// Hands presses to the buttons for as long as the runtime lives.
    static void RouteTouches();

    bool Interactable() const { return interactable; }
    void SetInteractable(bool on) { interactable = on; }
    Stream<> ObserveClick() const { return onClick.Observe().AsUnit(); }
    Stream<> ObserveRefused() const { return onRefused.Observe().AsUnit(); }

    /// The pixels that answer a press: `ScreenRect`, grown to the smallest target.
    Rect TouchRect() const;
    /// Whether a tap on its middle would click it now.
    bool CanBeTouched() const;

private:
    void OnDisable() override;
    void Style(Brush& brush) const override;
    bool BlocksTouch(const Canvas&) const override { return true; }
    void Follow(int finger);
    void SetPressed(bool down);

    bool interactable = true;
    Event<> onClick;
    Event<> onRefused;

    Subscription press;
    bool pressed = false;
    std::optional<double> releasedAt;
    std::optional<double> refusedAt;
};

}  // namespace engine
