#pragma once

#include "engine/scene/Component.h"

namespace engine {
class GlobalBlackboard;
}

/// Companions of blackboards, for tools. They do nothing by themselves.
namespace buildings {

class FeedbacksGBUtilities final : public engine::Component {
public:
    static void Describe(engine::Schema<FeedbacksGBUtilities>& schema);

    /// Puts every feedback player of the loaded scenes on its object's blackboard, under its object's name.
    void UpdateFeedbacks() const;
};

class BuildingRequirementsGBUtilities final : public engine::Component {};

class BuildingStatsGlobalBlackboard final : public engine::Component {
public:
    static void Describe(engine::Schema<BuildingStatsGlobalBlackboard>& schema);

private:
    engine::Handle<engine::GlobalBlackboard> blackboard;
};

}  // namespace buildings
