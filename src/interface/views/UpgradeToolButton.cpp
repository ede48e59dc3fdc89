/*
 * Shows one tool's level, price and upgrade offer, and starts the upgrade on a click. UpdateUI
 * schedules Refresh, which finds the influencer and the upgrader again, redraws the labels and
 * asks CanInfluence for the button's state. Upgrade and the refused press reuse what was found, so
 * they depend on an earlier refresh. A finished or refused upgrade leads back to UpdateUI.
 */
#include "interface/views/UpgradeToolButton.h"

#include "buildings/usable/ToolUpgrader.h"
#include "engine/reactive/Timers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/blackboards/Accessors.h"
#include "framework/state/GameStateObservables.h"
#include "gathering/characters/Character.h"
#include "gathering/characters/MainPlayerCharacter.h"
#include "gathering/characters/Tool.h"
#include "gathering/influence/BuildingInfluencers.h"
#include "interface/hud/ResourceIcons.h"
#include "interface/views/Refusal.h"

namespace interface {

using gathering::MainPlayerCharacter;

void UpgradeToolButton::Describe(engine::Schema<UpgradeToolButton>& schema) {
    schema.Required("resource", &UpgradeToolButton::resource);
    schema.Required("icon", &UpgradeToolButton::icon);
    schema.Required("toolName", &UpgradeToolButton::toolName);
    schema.Required("levelText", &UpgradeToolButton::levelText);
    schema.Required("cost", &UpgradeToolButton::cost);
    schema.Required("costIcon", &UpgradeToolButton::costIcon);
    schema.Required("upgradeButton", &UpgradeToolButton::upgradeButton);
    schema.Required("upgradeWithAdButton", &UpgradeToolButton::upgradeWithAdButton);
    schema.Required("buttonText", &UpgradeToolButton::buttonText);
    schema.Required("toolIconsRepository", &UpgradeToolButton::toolIconsRepository);
    schema.Field("levelProgressSlider", &UpgradeToolButton::levelProgressSlider);
    schema.Method("OnUpgradeWithAd", &UpgradeToolButton::OnUpgradeWithAd);
    schema.Method("UpdateUI", &UpgradeToolButton::UpdateUI);
}

void UpgradeToolButton::Awake() {
    upgradeButton->ObserveClick().Subscribe(Lifetime(), [this] { Upgrade(); });
    // A press while the button is off repeats the question that Refresh asked, this time so that
    // the reason reaches the player.
    upgradeButton->ObserveRefused().Subscribe(Lifetime(), [this] {
        ExplainRefusal([this] {
            if (influencer) influencer->CanInfluence(upgrader.Get());
        });
    });
    // Being enabled before the first game start is ignored, so Refresh doesn't look for a
    // character and tool too early.
    Object()
        .ObserveEnabled()
        .SkipUntil(framework::GameStateObservables::Instance().ObserveGameStart())
        .Subscribe(Lifetime(), [this] { UpdateUI(); });
}

void UpgradeToolButton::OnUpgradeWithAd() {
    // Looks for the influencer anew but keeps the upgrader from the last refresh.
    FindInfluencer();
    Upgrade();
}

void UpgradeToolButton::Upgrade() {
    if (!influencer) return;
    try {
        // The callback may run after this button has been destroyed, so it holds a handle and
        // tests it instead of relying on a bare pointer.
        influencer->Influence(upgrader.Get(), [self = engine::Handle(this)] {
            if (self) self->UpdateUI();
        });
    } catch (const gathering::CanNotInfluenceException&) {
        UpdateUI();  // The stock has shrunk since the button was lit.
    }
}

void UpgradeToolButton::UpdateUI() {
    // The labels change at the end of a frame, not on return, so a caller can't read the new state
    // at once.
    engine::AfterFrames(1, engine::Phase::EndOfFrame).Subscribe(Lifetime(), [this] { Refresh(); });
}

void UpgradeToolButton::Refresh() {
    const engine::Handle<gathering::Tool> tool =
        MainPlayerCharacter::Instance().Character().GetToolFor(*resource);
    icon->SetSprite(toolIconsRepository->GetIcon(*resource));
    toolName->SetText(tool->Object().Name());
    // Levels count from zero inside, so level 0 is shown as "1".
    levelText->SetText(std::to_string(tool->CurrentLevel() + 1));
    FindInfluencer();
    FindUpgrader();

    cost->SetText(std::to_string(tool->UpgradeRequirement()));
    cost->SetColor(engine::kWhite);
    // The full offer with the button off is the starting point, because CanInfluence may throw
    // before SetInteractable is reached. Each handler below then changes just what differs, and
    // the button stays off.
    ShowOffer(true, true);
    buttonText->SetText("Upgrade");
    upgradeButton->SetInteractable(false);
    try {
        upgradeButton->SetInteractable(influencer->CanInfluence(upgrader.Get()));
    } catch (const gathering::DoesNotHaveAnyUpgrade&) {
        buttonText->SetText("Max");
        ShowOffer(false, false);
    } catch (const gathering::NotEnoughResourceException&) {
        // The advert stays on offer here, unlike in the other two refusals.
        cost->SetColor(engine::kRed);
    } catch (const gathering::DoesNotHaveTheRequiredTool&) {
        buttonText->SetText("Not Owned");
        ShowOffer(true, false);
    }
}

void UpgradeToolButton::FindInfluencer() {
    influencer = nullptr;
    for (auto* candidate :
         MainPlayerCharacter::Instance().Object().GetComponents<gathering::UpgradeToolInfluencer>()) {
        // The first match is kept, and later candidates are not asked.
        if (!influencer && candidate->CanUpgradeToolForResource(*resource)) influencer = candidate;
    }
}

void UpgradeToolButton::FindUpgrader() {
    upgrader = nullptr;
    const auto* open =
        framework::TempVars::Instance().GetVariableValue<engine::GameObject*>("ActiveBuilding");
    // With no building open the upgrader stays null, and an upgrader from a building shown earlier
    // is not reused.
    if (!open) return;
    for (auto* candidate : open->GetComponents<buildings::ToolUpgrader>()) {
        if (!upgrader && candidate->CanUpgradeTool(*resource)) upgrader = candidate;
    }
}

void UpgradeToolButton::ShowOffer(bool price, bool advert) const {
    cost->Object().SetActive(price);
    costIcon->Object().SetActive(price);
    upgradeWithAdButton->Object().SetActive(advert);
}

}  // namespace interface
