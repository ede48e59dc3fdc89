/*
 * Passes flow to Raised when an observed UI event has the wanted name, which is read afresh at
 * each event.
 */
#include "interface/views/UiGraph.h"

#include "engine/ui/View.h"

namespace interface {

void OnUIEventRaised::Describe(engine::Schema<OnUIEventRaised>& schema) {
    schema.Output("Raised", &OnUIEventRaised::raised);
    schema.Required("Event", &OnUIEventRaised::eventName);
}

void OnUIEventRaised::OnGraphStarted() {
    Listen(engine::UiEvents::Observe(), [this](const std::string& name) {
        if (name == eventName.Get()) raised();
    });
}

}  // namespace interface
