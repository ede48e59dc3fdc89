/*
 * Gives tools a method that files feedback players on a global blackboard, and exposes one
 * component's blackboard handle to data.
 */
#include "buildings/costs/BlackboardUtilities.h"

#include "engine/animation/FeedbackPlayer.h"
#include "engine/data/Schema.h"
#include "engine/graph/Blackboard.h"
#include "engine/scene/Scenes.h"

namespace buildings {

void FeedbacksGBUtilities::Describe(engine::Schema<FeedbacksGBUtilities>& schema) {
    schema.Method("UpdateFeedbacks", &FeedbacksGBUtilities::UpdateFeedbacks);
}

void FeedbacksGBUtilities::UpdateFeedbacks() const {
    auto& blackboard = Object().RequireComponent<engine::GlobalBlackboard>();
    // The object's name is the variable's name, so players need distinctly named objects to get a
    // variable each.
    for (engine::FeedbackPlayer* player : engine::Scenes::FindAll<engine::FeedbackPlayer>())
        blackboard.Set(player->Object().Name(), player);
}

void BuildingStatsGlobalBlackboard::Describe(engine::Schema<BuildingStatsGlobalBlackboard>& schema) {
    schema.Field("blackboard", &BuildingStatsGlobalBlackboard::blackboard);
}

}  // namespace buildings
