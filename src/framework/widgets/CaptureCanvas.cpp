/*
 * Builds a test overlay from one button template and a set of named panels. Start fills the panels
 * according to two switches and then shows the main one, whose buttons lead to the zone and level
 * lists. Picking a zone applies it at once; picking a level stores the choice, saves it and
 * reloads the game scene.
 */
#include "framework/widgets/CaptureCanvas.h"

#include "engine/data/Schema.h"
#include "engine/graph/Signal.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/blackboards/Persistents.h"
#include "framework/blackboards/SaveLoadPersistentBlackboard.h"
#include "framework/zoning/Zoning.h"

namespace framework {
namespace {

constexpr const char* kButtons = "Buttons";
constexpr const char* kZoning = "Zoning";
constexpr const char* kLevels = "Levels";

}  // namespace

void CaptureCanvas::Describe(engine::Schema<CaptureCanvas>& schema) {
    schema.Field("enabledZoneSelection", &CaptureCanvas::enabledZoneSelection);
    schema.Field("enableLevelSelection", &CaptureCanvas::enableLevelSelection);
    schema.Required("panels", &CaptureCanvas::panels);
    schema.Required("buttonTemplate", &CaptureCanvas::buttonTemplate);
    schema.Field("zoning", &CaptureCanvas::zoning);
    schema.Field("resetGameState", &CaptureCanvas::resetGameState);
    schema.Method("OpenPanel", &CaptureCanvas::OpenPanel);
}

void CaptureCanvas::OpenPanel(std::string_view name) {
    // Hiding all of them first leaves at most one panel visible; an unknown name leaves none.
    for (const auto& panel : panels) panel->SetActive(false);
    if (engine::GameObject* panel = GetPanelByName(name)) panel->SetActive(true);
}

void CaptureCanvas::Start() {
    CreateButtons();
    // The schema lets zoning be absent, but the zone buttons dereference it, so this switch may be
    // on only when a zoning is assigned.
    if (enabledZoneSelection) CreateZoningButtons();
    if (enableLevelSelection) CreateLevelButtons();
    // Comes last, so whichever panels the data left active, only the main one shows after start.
    OpenPanel(kButtons);
}

void CaptureCanvas::CreateButtons() {
    if (enabledZoneSelection)
        InstantiateButton(kButtons, "OpenZoning", kZoning, [this] { OpenPanel(kZoning); });
    if (enableLevelSelection)
        InstantiateButton(kButtons, "OpenLevels", kLevels, [this] { OpenPanel(kLevels); });
}

void CaptureCanvas::CreateZoningButtons() {
    for (int i = 0; i < zoning->ZoneCount(); ++i) {
        // The index is captured by value because the click comes long after the loop has ended.
        // Labels count from 1 and indices from 0: "Zone 1" applies zone 0.
        InstantiateButton(kZoning, std::to_string(i), fmt::format("Zone {0}", i + 1), [this, i] {
            zoning->Apply(i);
            OpenPanel(kButtons);
        });
    }
}

void CaptureCanvas::CreateLevelButtons() {
    // The build's first scene is no island.
    for (int i = 0; i < engine::Scenes::CountInBuild() - 1; ++i) {
        // With four scenes in the build, i runs from 0 to 2, and the buttons "Level 1" to "Level
        // 3" store level indices 1 to 3, skipping scene 0.
        InstantiateButton(kLevels, std::to_string(i), fmt::format("Level {0}", i + 1),
                          [this, i] { RestartOn(i + 1); });
    }
}

void CaptureCanvas::RestartOn(int levelIndex) {
    // The order matters: set the value, save it, then load.
    Persistents::Instance().SetVariableValue("CurrentLevelIndex", levelIndex);
    // "Game" restores the kept values first thing, so the choice must be among them.
    SaveLoadPersistentBlackboard::SaveNow();
    engine::Scenes::Load("Game", engine::LoadMode::Single);
    OpenPanel(kButtons);
    // The reset signal is optional and is raised only after the load has been requested.
    if (resetGameState) resetGameState->RaiseFrom(Object());
}

void CaptureCanvas::InstantiateButton(std::string_view panel, std::string name, std::string label,
                                      std::function<void()> onClick) {
    engine::GameObject* parent = GetPanelByName(panel);
    // Unlike OpenPanel, which tolerates an unknown name, building a button without its panel is an
    // error and stops Start.
    if (!parent) throw engine::Error("there is no panel \"{}\"", panel);
    engine::GameObject& button = buttonTemplate->Instantiate(parent);
    button.SetName(std::move(name));
    // A template may lack a label, and the text is then dropped; the button component below is
    // required.
    if (auto* caption = button.GetComponentInChildren<engine::Label>()) caption->SetText(std::move(label));
    button.RequireComponent<engine::Button>().ObserveClick().Subscribe(Lifetime(), std::move(onClick));
}

engine::GameObject* CaptureCanvas::GetPanelByName(std::string_view name) const {
    // Names are compared exactly, and the first match wins if two panels share a name.
    const auto panel =
        std::ranges::find_if(panels, [&](const auto& object) { return object->Name() == name; });
    return panel == panels.end() ? nullptr : panel->Get();
}

}  // namespace framework
