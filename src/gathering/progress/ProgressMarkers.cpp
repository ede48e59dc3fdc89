/*
 * Two small components around the persistent blackboard and the day's number. One records that the
 * introduction has been played once its building is completed, and the other fills a label when
 * enabled.
 */
#include "gathering/progress/ProgressMarkers.h"

#include "buildings/sites/Building.h"
#include "engine/ui/Label.h"
#include "framework/blackboards/GlobalBlackboardConstants.h"
#include "framework/blackboards/Persistents.h"

namespace gathering {

using framework::Persistents;

namespace {

constexpr auto kPlayedTutorial = framework::GlobalBlackboardConstants::Persistents::PlayedIntroduction;

}  // namespace

void EndTutorial::Describe(engine::Schema<EndTutorial>& schema) {
    schema.Required("save", &EndTutorial::save);
    schema.Required("onTutorialEnded", &EndTutorial::onTutorialEnded);
}

void EndTutorial::Start() {
    // On a later run the flag is already set, so the component goes before it subscribes, and
    // neither signal is raised again.
    if (Persistents::Instance().GetVariableValue<bool>(kPlayedTutorial)) return DestroyComponentNow();
    Object().RequireComponent<buildings::Building>().ObserveBuildCompleted().Subscribe(Lifetime(), [this] {
        // The flag must be set before the save is asked for, or the save could miss it.
        Persistents::Instance().SetVariableValue(kPlayedTutorial, true);
        save->RaiseFrom(Object());
        onTutorialEnded->RaiseFrom(Object());
    });
}

void UpdateDayCount::Describe(engine::Schema<UpdateDayCount>& schema) {
    schema.Required("text", &UpdateDayCount::text);
    schema.Required("day", &UpdateDayCount::day);
}

void UpdateDayCount::OnEnable() {
    // The day is read only here, so a change shows at the next enabling.
    text->SetText(fmt::format("Day {}", day.Value()));
}

}  // namespace gathering
