#pragma once

#include "engine/graph/Signal.h"
#include "framework/blackboards/HybridVariable.h"

namespace engine {
class Label;
}

namespace gathering {

/// Ends the introduction when the site on its object is complete.
class EndTutorial final : public engine::Component {
public:
    static void Describe(engine::Schema<EndTutorial>& schema);

private:
    void Start() override;

    engine::Asset<engine::Signal> save;  ///< Asks for a save of the persistent blackboard.
    engine::Asset<engine::Signal> onTutorialEnded;
};

/// Writes the day's number into a label each time it is enabled.
class UpdateDayCount final : public engine::Component {
public:
    static void Describe(engine::Schema<UpdateDayCount>& schema);

private:
    void OnEnable() override;

    engine::Handle<engine::Label> text;
    framework::HybridVariable<int> day;
};

}  // namespace gathering
