/*
 * Builds screens from JSON on top of a small settlement and checks what their labels, buttons and
 * bars show as stock, levels, timers and tuning values change. Most tests settle the objects, load
 * and start the game, open the screen for the "Mill", act, and compare the text from Shown.
 * Screens take the building from the TempVars variable ActiveBuilding, and free upgrades hang on
 * HasFreeUpgrade on the same board. Some views follow changes at once, while others redraw only
 * when opened, enabled or rebuilt, so the order of giving, opening and looking matters.
 */
#include "agents/waves/EnemyWave.h"
#include "buildings/usable/Storage.h"
#include "buildings/usable/UpgradeBuilding.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/View.h"
#include "framework/blackboards/Accessors.h"
#include "framework/blackboards/Persistents.h"
#include "gathering/characters/Tool.h"
#include "interface/hud/ResourceEntry.h"
#include "interface/hud/ResourceIcons.h"
#include "interface/hud/ResourcePanel.h"
#include "interface/views/UpgradeToolButton.h"
#include "interface/views/UpgradeView.h"
#include "support/Files.h"
#include "support/Fingers.h"
#include "support/SettlementTest.h"

namespace interface {
namespace {

using engine::Button;
using engine::Label;
using engine::ProgressBar;
using engine::UiEvents;
using framework::TempVars;
using gathering::Resource;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;

class PanelsTest : public SettlementTest {
public:
    // These templates are what the tests refer to as "test/entry", "test/flying" and "test/cost".
    // In them "." names the object that carries the component.
    PanelsTest() {
        Define("test", R"({
            "entry": { "rect": { "size": [100, 40] }, "components": ["Image", "Label",
                { "type": "ResourceEntry", "icon": ".", "amountText": ".", "iconsRepo": "ui/resourceIcons" }] },
            "flying": { "components": ["Image"] },
            "cost": { "name": "Cost", "components": [
                { "type": "ResourceConsumerRequirementsPanel", "resourceEntryTemplate": "test/entry", "entryParent": "." }] } })");
    }

    /// The texts that are shown on and under an object; a red one is followed by "!".
    static std::string Shown(std::string_view path) {
        std::string texts;
        if (!Find(path).IsActive()) return "hidden";
        for (const Label* label : Find(path).GetComponentsInChildren<Label>()) {
            // The mark is added even to an empty text, so a red label without text reads "!".
            texts +=
                (texts.empty() ? "" : " ") + label->Text() + (label->GetColor() == engine::kRed ? "!" : "");
        }
        return texts;
    }

    /// A screen of these objects, which `Open` shows for the "Mill".
    static std::string ScreenOf(const std::string& children) {
        // The text begins with a comma because it is appended to the object that Settle gets
        // first.
        return R"(, { "components": ["Canvas"], "children": [{ "name": "Section", "children": [{ "name": "View",
            "components": [{ "type": "View", "showOn": ["Open"], "hideOn": ["Close"] }], "children": [)" +
               children + "] }] }] }";
    }

    void Open() {
        // Closing first makes this a true reopening when the screen is already up, so prices and
        // buttons are worked out from the present stock.
        UiEvents::Send("Close");
        UiEvents::Send("Open");
        TempVars::Instance().SetVariableValue("ActiveBuilding", &Find("Mill"));
        Step(3);
    }

    void Tap(std::string_view button) {
        TapButton(*this, button);
        Step(2);
    }

    void SettleUpgradeScreen() {
        Settle(Finished("Mill", R"("UpgradeBuilding")") + ScreenOf(R"(
            { "name": "Rank", "components": ["Label", "BuildingLevelText"] }, { "extends": "test/cost" },
            { "name": "Buy", "components": [{ "type": "Button", "OnClick": ["UpgradeView.OnUpgradeButtonClick"] },
              { "type": "UpgradeView", "activeBuilding": { "bind": "TempVars/ActiveBuilding" }, "panel": "Cost", "upgradeButton": "." }] })"));
        LoadAndStart();
    }

    // Levels count from 0 here: a Mill that has never been upgraded gives 0 while its screen reads
    // "Level 1".
    static int MillLevel() { return Get<buildings::UpgradeBuilding>("Mill").CurrentLevel(); }
};

// Plays the part of a building that asks for resources. The list hands out plain pointers into
// owed, so this object must outlive their use by the panel; completing close is what ends the
// panel.
struct Debt final : engine::Tracked, IRequirementPanelOwner {
    gathering::ResourceList Requirements() const override { return {owed[0].get(), owed[1].get()}; }
    engine::Stream<> ObserveClose() const override { return close.Observe(); }

    std::array<std::unique_ptr<Resource>, 2> owed{
        std::make_unique<Resource>(gathering::ResourceKey("Wood"), 5),
        std::make_unique<Resource>(gathering::ResourceKey("Stone"), 3)};
    engine::Subject<> close;
};

TEST_F(PanelsTest, TheStockPanelFollowsTheStockAndLandsIconsOnItsEntries) {
    engine::Screen::Resize({1080, 2340});
    Settle(
        R"({ "components": ["Canvas"], "children": [{ "name": "Hud", "rect": { "anchor": "top-right" }, "components": ["Layout",
        { "type": "PlayerResourcesPanel", "resourceEntryTemplate": "test/entry", "entryParent": ".",
          "slidingResourceTemplate": "test/flying", "resourceIconsRepository": "ui/resourceIcons" }] }] })");
    Give("Stone", 12);
    Give("Wood", 2);
    // Wood is back at 0 before the panel gets a frame, so the two changes must leave no trace in
    // the number shown.
    Give("Wood", -2);
    Step();
    EXPECT_EQ(Shown("Hud"), "0 12 0");

    PlayerResourcesPanel& panel = *PlayerResourcesPanel::Instance();
    EXPECT_EQ(panel.GetEntry(Kind("Fish")), nullptr);
    const auto& entry = panel.GetEntry(Kind("Stone"))->Object().RequireComponent<engine::Image>();
    auto& icon = panel.CreateSlidingResource({300, 500}, {0.5f, 0.5f}, Kind("Stone"), engine::Vec3(1));
    // The icon is 100 by 100 and centred on the point asked for: 300 - 50 = 250 and 500 - 50 =
    // 450.
    EXPECT_EQ(icon.ScreenRect(), (engine::Rect{{250, 450}, {100, 100}}));
    EXPECT_EQ(icon.Object().RequireComponent<engine::Image>().GetSprite(), entry.GetSprite());
    // The entry's centre is a point on the screen, and InverseTransform brings it into the panel's
    // own space, in which the icon is placed.
    icon.SetAnchoredPosition(panel.InverseTransform(entry.ScreenRect().Center()));
    EXPECT_EQ(icon.ScreenRect().Center(), engine::Vec2(780, 2300));

    // It lands beneath the number, not over it.
    const engine::Overlay overlay = engine::Overlay::Paint();
    std::vector<std::string> order;
    // Items come in the order they are painted, and a later one covers an earlier one. The entries
    // have images too, so the flying icon is told apart by its rectangle.
    for (const auto& item : overlay.Items()) {
        if (const auto* text = std::get_if<engine::OverlayText>(&item)) order.push_back(text->text);
        if (const auto* drawn = std::get_if<engine::OverlayIcon>(&item);
            drawn && drawn->rect == icon.ScreenRect())
            order.emplace_back("icon");
    }
    EXPECT_THAT(order, ElementsAre("icon", "0", "12", "0"));
}

TEST_F(PanelsTest, ARequirementsPanelListsOnlyWhatIsUnpaidUntilItsOwnerClosesIt) {
    Add(Hub() + R"(, { "extends": "test/cost" })");
    // A handle is kept because the panel is destroyed during the test; the handle then turns
    // false, where a plain pointer would dangle.
    const engine::Handle panel = Find("Cost").GetComponent<ResourceConsumerRequirementsPanel>();
    Debt debt;
    panel->Init(debt);
    StartGame();
    EXPECT_EQ(Shown("Cost"), "5 3");
    // Wood is paid off and loses its entry, while Stone goes from 3 to 2 and keeps its own.
    debt.owed[0]->SetAmount(0);
    debt.owed[1]->SetAmount(2);
    Step();
    EXPECT_EQ(Shown("Cost"), "2");
    EXPECT_EQ(panel->GetEntry(Kind("Wood")), nullptr);

    // A new game must neither bring the paid entry back nor list the remaining one twice.
    Raise("GameEnd");
    Raise("GameStart");
    EXPECT_EQ(Shown("Cost"), "2");
    debt.close.Complete();
    Step();
    EXPECT_FALSE(panel);
}

TEST_F(PanelsTest, AKindWithoutAnIconIsAFault) {
    EXPECT_FALSE(
        engine::LoadAsset<ResourceIconsRepository>("ui/resourceIcons")->GetIcon(Resource::Create("Silk")));
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("Silk")));
}

TEST_F(PanelsTest, TheUpgradeScreenSellsLevelsFromTheIntroductionToTheLast) {
    SettleUpgradeScreen();
    Give("Wood", 10);
    Open();
    // The screen stays shut, although it was sent Open, until PlayedIntroduction is set.
    EXPECT_EQ(Shown("Section"), "hidden");

    framework::Persistents::Instance().SetVariableValue("PlayedIntroduction", true);
    Open();
    // The price is 10 Wood and 5 Stone. The 10 in stock cover the first, and the missing Stone is
    // shown in red and locks the button.
    EXPECT_EQ(Shown("Section"), "Level 1 10 5!");
    EXPECT_FALSE(Get<Button>("Buy").Interactable());

    Give("Stone", 5);
    // The screen has to be opened again to notice the Stone that was just given.
    Open();
    Tap("Buy");
    EXPECT_THAT((std::array{MillLevel(), Held("Wood"), Held("Stone")}), ElementsAre(1, 0, 0));
    EXPECT_EQ(Shown("Cost"), "7!");

    TempVars::Instance().SetVariableValue("HasFreeUpgrade", true);
    // The second level costs 7 of something that is not in stock, so only the free upgrade can buy
    // it. It is also the last level, which is why the screen then closes.
    Get<UpgradeView>("Buy").OnUpgradeWithAdButtonClick();
    EXPECT_THAT((std::array{MillLevel(), Held("Coin")}), ElementsAre(2, 0));
    EXPECT_EQ(Shown("Section"), "hidden");
    EXPECT_THAT(
        ReadFile(dataFolder / "analytics.jsonl"),
        ContainsRegex("building:upgrade:resource:Mill.*building:upgrade:ad:Mill.*ad:upgrade:building:Mill"));
}

TEST_F(PanelsTest, AnUpgradeThatHasBecomeUnaffordableIsRefusedWithoutAFault) {
    // This is set before the settlement is loaded, so the introduction counts as played from the
    // start.
    persistents = R"("PlayedIntroduction": true)";
    SettleUpgradeScreen();
    Give("Wood", 10);
    Give("Stone", 5);
    Open();
    // Taking one Wood leaves 9 of the 10 needed while the button is still enabled from the
    // opening, so the refusal has to come from the purchase itself.
    Give("Wood", -1);
    Tap("Buy");
    // HasFreeUpgrade was not set in this test, so this way must be refused as well.
    Get<UpgradeView>("Buy").OnUpgradeWithAdButtonClick();
    EXPECT_THAT((std::array{MillLevel(), Held("Wood"), Held("Stone")}), ElementsAre(0, 9, 5));
    // The price keeps the colours of the last drawing until Rebuild compares it with the stock
    // again.
    EXPECT_EQ(Shown("Cost"), "10 5");
    Get<UpgradeView>("Buy").Rebuild();
    EXPECT_EQ(Shown("Cost"), "10! 5");
}

TEST_F(PanelsTest, AToolRowShowsEachRefusalAndSellsLevels) {
    Settle(Finished("Mill", R"({ "type": "ToolUpgrader", "resource": "resources/Construction" })") +
           ScreenOf(R"(
        { "name": "Row", "components": ["Image", { "type": "UpgradeToolButton", "resource": "resources/Construction",
            "icon": ".", "toolName": "Name", "levelText": "Level", "cost": "Price", "costIcon": "Price", "upgradeButton": "Buy",
            "upgradeWithAdButton": "Advert", "buttonText": "Buy", "toolIconsRepository": "ui/toolIcons" }],
          "children": [
            { "components": ["Label", "Image"], "copies": [{ "name": "Name" }, { "name": "Level" }, { "name": "Price" }] },
            { "name": "Buy", "components": ["Button", "Label"] },
            { "name": "Advert", "rect": { "anchor": "top", "size": 80 }, "components": ["Button", { "type": "Label", "text": "advert" }] } ] })"));
    LoadAndStart();
    Open();
    // Until the tool is owned, its row explains itself on the button and hides the advert's
    // button.
    EXPECT_EQ(Shown("Row"), "Hammer 1 4 Not Owned");
    EXPECT_FALSE(Get<Button>("Buy").Interactable());

    Get<gathering::Tool>("Hammer").SetIsEnabled(true);
    Give("Coin", 5);
    Open();
    EXPECT_EQ(Shown("Row"), "Hammer 1 4 Upgrade advert");
    Tap("Buy");
    // Paying 4 of the 5 coins leaves 1, too little for the next price of 9. The advert is still on
    // offer although buying is locked.
    EXPECT_EQ(Shown("Row"), "Hammer 2 9! Upgrade advert");
    EXPECT_FALSE(Get<Button>("Buy").Interactable());

    TempVars::Instance().SetVariableValue("HasFreeUpgrade", true);
    Get<UpgradeToolButton>("Row").OnUpgradeWithAd();
    Step(2);
    // At the last level the price and the advert go away, and the free upgrade has left the single
    // coin alone.
    EXPECT_EQ(Shown("Row"), "Hammer 3 Max");
    EXPECT_EQ(Held("Coin"), 1);
}

TEST_F(PanelsTest, TheWaveTimerAnnouncesACountdownOnceAndStopsAtZero) {
    Define(
        "soldier",
        R"({ "components": ["Character", { "type": "Health", "resourceTemplate": "resources/Blood", "initialAmount": 1 }] })");
    Settle(R"({ "name": "Wave", "components": [{ "type": "EnemyWave", "delayAfterTriggered": 62.4 },
                                               { "type": "Spawner", "count": 1, "template": "soldier" }] },
              { "name": "Timer", "components": ["Label", "ProgressBar", { "type": "WaveTimerView", "progressor": ".", "text": "." }] })");
    int announcements = 0;
    UiEvents::Observe().Subscribe(Find("Timer").Lifetime(), [&](const std::string& event) {
        // The comparison adds 1 for the wanted event and 0 for others.
        announcements += event == "OnWaveEnabled";
    });
    LoadAndStart();
    Get<agents::EnemyWave>("Wave").StartTimer();
    EXPECT_EQ(announcements, 1);
    EXPECT_EQ(Shown("Timer"), "01:02");
    // This leaves 62.4 - 15.6 = 46.8 s, which the text cuts down to whole seconds and the bar
    // shows as 46.8 / 62.4 = 0.75.
    RunFor(15.6f);
    EXPECT_EQ(Shown("Timer"), "00:46");
    EXPECT_NEAR(Get<ProgressBar>("Timer").Progress(), 0.75, 0.001);
    // The countdown is overrun by about 3 s, and the text must not go below zero.
    RunFor(50);
    EXPECT_EQ(Shown("Timer"), "00:00");
}

TEST_F(PanelsTest, AStorageBarFollowsAmountAndCapacity) {
    // The capacity is bound to the building's current stats and is no fixed number, so an upgrade
    // changes it: 20 at first, 100 a level later.
    Settle(Finished("Mill", R"("UpgradeBuilding", "Storage", "Label", "ProgressBar",
        { "type": "StoredResource", "resourceTemplate": "resources/Wood", "capacity": { "bind": "CurrentBuildingStats/Capacity" } },
        { "type": "StorageCapacityBar", "text": ".", "progressor": ".", "fullColor": "#ff0000" })"));
    LoadAndStart();
    auto& stored = Get<buildings::StoredResource>("Mill");
    const auto barColor = [] { return Get<ProgressBar>("Mill").GetColor(); };
    const engine::Color usual = barColor();
    stored.SetAmount(12);
    EXPECT_EQ(Shown("Mill"), "12 / 20");

    // Full, it waits to be emptied, and says so.
    stored.SetAmount(20);
    EXPECT_EQ(Shown("Mill"), "Full: 20");
    EXPECT_EQ(barColor(), engine::kRed);
    stored.SetAmount(19);
    EXPECT_EQ(Shown("Mill"), "19 / 20");
    EXPECT_EQ(barColor(), usual);

    // The store is filled again so that the upgrade has a full one to reopen. The amount stays 20,
    // and the bar falls to 20 / 100 = 0.2.
    stored.SetAmount(20);
    TempVars::Instance().SetVariableValue("HasFreeUpgrade", true);
    Get<buildings::UpgradeBuilding>("Mill").Consume(Stock(), nullptr);
    EXPECT_EQ(Shown("Mill"), "20 / 100") << "a larger store has room again";
    EXPECT_EQ(barColor(), usual);
    EXPECT_FLOAT_EQ(Get<ProgressBar>("Mill").Progress(), 0.2f);
}

TEST_F(PanelsTest, BindersWriteTuningValuesEachTimeTheyAreEnabled) {
    // Amounts find their entries by kind and not by position: A takes the 5 of Wood, C the 8 of
    // Stone, and B shows nothing because no Coin is required.
    Add(Board("TempVars", R"("Count": 3)") + R"(, { "name": "Offer", "components": ["Label",
        { "type": "BindToHybridVariable_Int", "variable": { "bind": "TempVars/Count" }, "text": ".", "format": true, "formatText": "x{0}" },
        { "type": "BindToHybridVariable_RequirementPairCollection", "requirements": { "Stone": 8, "Wood": 5 }, "entries": ["A", "B", "C"] }],
      "children": [{ "extends": "test/entry", "components": [{ "type": "ResourceEntry", "manualResource": "resources/${kind}" }], "copies": [
        { "name": "A", "with": { "kind": "Wood" } }, { "name": "B", "with": { "kind": "Coin" } }, { "name": "C", "with": { "kind": "Stone" } }] }] })");
    // The label was written when the object was enabled, so the new count shows only after it is
    // switched off and on.
    TempVars::Instance().SetVariableValue("Count", 4);
    EXPECT_EQ(Shown("Offer"), "x3 5 8");
    Find("Offer").SetActive(false);
    Find("Offer").SetActive(true);
    EXPECT_EQ(Shown("Offer"), "x4 5 8");
}

TEST_F(PanelsTest, AGraphHearsItsOwnUiEventOnceAlsoAfterARestart) {
    Add(R"({ "name": "Trade", "components": ["Button", "Label", { "type": "TradeButton", "button": ".", "sourceResourceAmount": "." },
        { "type": "GraphOwner", "graph": { "flow": ["heard.Raised -> flip -> red"], "nodes": {
            "heard": { "type": "OnUIEventRaised", "Event": "Poor" },
            "flip": { "call": "TradeButton.SetInteractive", "args": [{ "type": "Not", "value": { "get": "TradeButton.Interactive" } }] },
            "red": { "call": "TradeButton.SetSourceColor", "args": ["#ff0000"] } } } }] })");
    Step();
    // Switching off and on restarts the graph, which must not leave it listening twice.
    Find("Trade").SetActive(false);
    Find("Trade").SetActive(true);
    Step();
    // Names are matched by case, so this event must not be heard. The graph flips the button each
    // time it hears one, so a second hearing would make it interactable again.
    UiEvents::Send("poor");
    UiEvents::Send("Poor");
    EXPECT_FALSE(Get<Button>("Trade").Interactable());
    EXPECT_EQ(Shown("Trade"), "!");
}

}  // namespace
}  // namespace interface
