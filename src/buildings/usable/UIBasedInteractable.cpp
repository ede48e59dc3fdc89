/*
 * Answers an influence by sending the panel's event and recording the building's object in a
 * temporary variable. That one variable serves all buildings of this type, so each use replaces
 * the building recorded by the one before.
 */
#include "buildings/usable/UIBasedInteractable.h"

#include "engine/data/Schema.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/View.h"
#include "framework/blackboards/Accessors.h"
#include "framework/blackboards/GlobalBlackboardConstants.h"

namespace buildings {

void UIBasedInteractable::Describe(engine::Schema<UIBasedInteractable>& schema) {
    schema.Base<BaseInteractableBuilding>();
    schema.Required("panelOpenEvent", &UIBasedInteractable::panelOpenEvent);
}

void UIBasedInteractable::OnInternalInfluenced(gathering::IInfluencer&, gathering::IResource*) {
    engine::UiEvents::Send(panelOpenEvent);
    framework::TempVars::Instance().SetVariableValue(
        framework::GlobalBlackboardConstants::TempVars::ActiveBuilding, engine::Handle(Object()));
}

}  // namespace buildings
