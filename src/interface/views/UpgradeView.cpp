/*
 * Fills the upgrade panel from the open building when the nearest View is shown, and carries out
 * the upgrade from either button. OnShown picks the building and hands it to the panel; Rebuild
 * then asks the player's influencer whether the upgrade can go ahead, and turns the answer, or the
 * exception thrown instead, into a lit or unlit button, red prices or a hidden parent. After a
 * successful upgrade both click handlers call Rebuild, so that the panel moves on to the next
 * level. A second component writes the building's level into a label.
 */
#include "interface/views/UpgradeView.h"

#include "buildings/usable/UpgradeBuilding.h"
#include "engine/reactive/Timers.h"
#include "engine/services/Larkspan.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/View.h"
#include "framework/blackboards/Accessors.h"
#include "framework/blackboards/Persistents.h"
#include "gathering/characters/MainPlayerCharacter.h"
#include "gathering/influence/BuildingInfluencers.h"
#include "gathering/influence/Refusals.h"
#include "interface/hud/ResourceEntry.h"
#include "interface/hud/ResourcePanel.h"
#include "interface/views/Refusal.h"

namespace interface {

using engine::Larkspan;

void UpgradeView::Describe(engine::Schema<UpgradeView>& schema) {
    schema.Required("activeBuilding", &UpgradeView::activeBuilding);
    schema.Required("panel", &UpgradeView::panel);
    schema.Required("upgradeButton", &UpgradeView::upgradeButton);
    schema.Method("OnUpgradeButtonClick", &UpgradeView::OnUpgradeButtonClick);
    schema.Method("OnUpgradeWithAdButtonClick", &UpgradeView::OnUpgradeWithAdButtonClick);
    schema.Method("Rebuild", &UpgradeView::Rebuild);
}

void UpgradeView::Awake() {
    const auto* nearest = Object().GetComponentInParents<engine::View>();
    if (!nearest) throw engine::Error("there is no View on this object or above it");
    view = nearest->Object();
    nearest->ObserveShown().Subscribe(Lifetime(), [this] { OnShown(); });
    upgradeButton->ObserveRefused().Subscribe(Lifetime(), [this] {
        // The answer is dropped: CanInfluence is called here for the exception it throws when it
        // refuses.
        ExplainRefusal([this] {
            FetchInfluencer();
            influencer->CanInfluence(building.Get());
        });
    });
}

void UpgradeView::OnShown() {
    const engine::Handle<engine::GameObject> open = activeBuilding.Value();
    if (!open) return;
    const bool introduced = framework::Persistents::Instance().GetVariableValue<bool>("PlayedIntroduction");
    ShowParent(introduced);
    if (!introduced) return;
    // Set only once the introduction has been played; until then Rebuild finds no building and
    // returns at once.
    building = open->RequireComponent<buildings::UpgradeBuilding>();
    panel->Init(*building);
    Rebuild();
}

void UpgradeView::OnUpgradeButtonClick() {
    Larkspan::SendDesignEvent("building:upgrade:resource:" + building->Object().Name(), 1);
    try {
        // This is the influencer that the last Rebuild fetched; without one the click only
        // rebuilds the panel, which fetches it.
        if (influencer) influencer->Influence(building.Get(), {});
    } catch (const gathering::CanNotInfluenceException&) {
        return;  // The stock has shrunk since the button was lit.
    }
    Rebuild();
}

void UpgradeView::OnUpgradeWithAdButtonClick() {
    Larkspan::SendDesignEvent("building:upgrade:ad:" + building->Object().Name(), 1);
    Larkspan::SendDesignEvent("ad:upgrade:building:" + building->Object().Name(), 1);
    try {
        FetchInfluencer();
        influencer->Influence(building.Get(), {});
    } catch (const gathering::CanNotInfluenceException&) {
        return;  // The upgrade is not free after all.
    }
    Rebuild();
}

void UpgradeView::Rebuild() {
    if (!building) return;
    try {
        FetchInfluencer();
        upgradeButton->SetInteractable(influencer->CanInfluence(building.Get()));
        panel->BuildPanel();
    } catch (const gathering::NotEnoughResourceException& refusal) {
        // The exception left the try block before its BuildPanel, so the panel is built here,
        // ahead of MarkMissing, which looks up the panel's entries.
        upgradeButton->SetInteractable(false);
        panel->BuildPanel();
        // At once, so that the price never flashes white, and again after a new panel's own first build.
        engine::NextFrame().StartWith().Subscribe(
            Lifetime(), [this, missing = refusal.Resources()] { MarkMissing(missing); });
    } catch (const gathering::DoesNotHaveAnyUpgrade&) {
        // At the top level there is no price to show. OnShown turns the parent on again before its
        // own Rebuild, so another building is not affected.
        ShowParent(false);
    }
}

void UpgradeView::FetchInfluencer() {
    influencer =
        gathering::MainPlayerCharacter::Instance().GetInfluencerFor<gathering::UpgradeBuildingInfluencer>(
            building.Get());
}

void UpgradeView::MarkMissing(const gathering::ResourceList& missing) {
    for (const auto& resource : missing) {
        // An empty resource, or one that has no entry in the panel, is passed over.
        if (ResourceEntry* entry = resource ? panel->GetEntry(*resource) : nullptr)
            entry->SetTextColor(engine::kRed);
    }
}

void UpgradeView::ShowParent(bool shown) const {
    if (engine::GameObject* parent = view->Parent()) parent->SetActive(shown);
}

void BuildingLevelText::OnEnable() {
    engine::NextFrame().Subscribe(Lifetime(), [this] {
        const auto* building =
            framework::TempVars::Instance().GetVariableValue<buildings::UpgradeBuilding*>("ActiveBuilding");
        // A CurrentLevel of 0 is written as "Level 1". Without an open building the label keeps
        // its text.
        if (building)
            Object().RequireComponent<engine::Label>().SetText(
                fmt::format("Level {0}", building->CurrentLevel() + 1));
    });
}

}  // namespace interface
