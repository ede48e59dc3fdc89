/*
 * Drives the whole game from outside: a fixture starts it, puts the figure and its stock into a
 * known state, presses buttons by path, and then reads back what the screen shows. The tests share
 * one rhythm: set stocks with Hold, bring up a sheet with Visit or a card with FindGolden, act
 * through Tap, let game time run, and compare texts, colours and levels. Time moves on just in
 * Step, RunFor and RunUntil, so a check made right after a change sees the screen as it was
 * before. Reopen restarts on the same data folder, which is how tests learn what was saved. The
 * later tests sweep the figure over many places and screen sizes, and count how often the
 * interesting case came up, so that a sweep that misses it fails.
 */
#include "agents/servants/ServantBehaviour.h"
#include "agents/waves/EnemyWave.h"
#include "autoplay/Hands.h"
#include "autoplay/Survey.h"
#include "buildings/sites/Building.h"
#include "buildings/usable/Merchant.h"
#include "buildings/usable/ServantSpawner.h"
#include "buildings/usable/Storage.h"
#include "buildings/usable/UpgradeBuilding.h"
#include "engine/graph/Signal.h"
#include "engine/physics/Collider.h"
#include "engine/reactive/Roster.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/services/Larkspan.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WaypointMarker.h"
#include "framework/blackboards/Accessors.h"
#include "framework/blackboards/Persistents.h"
#include "framework/loading/Loading.h"
#include "gathering/characters/CollectableTool.h"
#include "gathering/characters/MainPlayerCharacter.h"
#include "gathering/characters/Player.h"
#include "gathering/characters/Tool.h"
#include "gathering/influence/NullInfluencer.h"
#include "gathering/influence/Refusals.h"
#include "gathering/persistence/Persistency.h"
#include "gathering/resources/CollectableInteractableResource.h"
#include "gathering/resources/Health.h"
#include "interface/hud/ResourceEntry.h"
#include "interface/hud/ResourcePanel.h"
#include "staging/Staging.h"
#include "support/Files.h"
#include "support/Fingers.h"
#include "support/LayoutInspector.h"

namespace {

using namespace buildings;
using namespace engine;
using namespace testing;
using agents::ServantBehaviour;
using autoplay::Figure;
using autoplay::Stock;
using framework::Persistents;
using framework::TempVars;
using gathering::CollectableGoldenTool;
using gathering::Resource;
using staging::Build;
using staging::GiveTool;
using staging::Hold;

// Tests reckon from this number as well as relying on it to be enough: two hires from a full purse
// must leave exactly 900 less twice the price. It therefore has to cover the dearest run of
// purchases that a test makes between two calls of Hold.
constexpr int kPlenty = 900;

// The blow is made of the health's own resource and its whole current amount, so a single strike
// takes whatever is left: 37 left gives a blow of 37. It lives on the stack and is lent to
// OnInfluenced by pointer for the length of the call. A null influencer stands as its source, so
// no attacker has to exist in the scene.
void Strike(gathering::Health& health) {
    Resource blow(health.Key(), health.CurrentAmount());
    health.OnInfluenced(gathering::NullInfluencer::Instance(), &blow);
}

/// The shipped game on its last island, worked by touches.
class ScreensTest : public GameTest {
protected:
    // Each test gets a fixture of its own, so this runs before every one of them and none inherits
    // another's progress. The game is started twice: once to have variables that can be set and
    // saved, and once more to land with them.
    ScreensTest() {
        Scenes::LoadFirst("Game");
        Persistents::Instance().SetVariableValue("CurrentLevelIndex", 3);
        for (const char* flag : {"PlayedIntroduction", "PlayedCutscene", "CompletedSmallIslands"})
            Persistents::Instance().SetVariableValue(flag, true);
        // Saving has to come between setting the variables and Reopen, because the restart goes by
        // what was saved. Without it the second start would not know of the island or of the
        // scenes already played.
        Raise("SavePersistents");
        Reopen();
        // Food is given after the restart, to the game that the test will play. HoldPlenty leaves
        // food out, so this is the larder that a test starts from unless it sets its own.
        Hold("Food", kPlenty);
    }

    // Waits until the game can be played and then lets one more second pass, so that what appears
    // on landing has had time to do so. A landing that fails is recorded without ending the test,
    // since this is an EXPECT.
    void Land() {
        EXPECT_TRUE(RunUntil(autoplay::IsPlaying));
        RunFor(1);
    }

    /// As if the game had been killed.
    void Reopen() {
        // Nothing is saved here on purpose: what a test finds afterwards is what the game had
        // stored by itself. References and pointers into the scene that were taken before this
        // call must not be used after it, so tests copy numbers first and look objects up again.
        Restart();
        Scenes::LoadFirst("Game");
        Land();
    }

    void StartAfresh() {
        // The folder has to change before Reopen, which then starts a game with nothing saved,
        // without the island and the flags that the constructor stored in the other folder.
        settings.dataFolder = dataFolder / "new";
        Reopen();
    }

    static void HoldPlenty() {
        // Food, meat, fish and tools are not among these, so a test that depends on them has to
        // set them itself.
        for (const char* kind : {"Wood", "Stone", "Coin"}) Hold(kind, kPlenty);
    }

    /// Stands in front of the finished building until its sheet has risen.
    void Visit(const std::string& name) {
        // The walk away comes first so that a sheet left open by an earlier visit, even one to
        // this same building, is closed and has to rise anew. That lets a test visit a building
        // again to see its sheet freshly filled. The building needs a child named Volume with a
        // collider, from which the place to stand is worked out.
        Build(name);
        WalkAway();
        const Bounds volume = Get<Collider>(name + "/Volume").WorldBounds();
        // At the front of where it is used, arriving up the screen: whatever the figure did before, it does
        // no longer.
        Figure().SetPosition({volume.Center().x, 0.02f, volume.min.z - 0.6f});
        autoplay::Hands hands;
        hands.Steer(kForward);
        RunFor(0.1f);
        hands.LetGo();
        RunFor(2);
        // An ASSERT in a helper ends the helper and not the test that called it. The failure is
        // recorded, and the test then goes on without a sheet, so later failures may merely follow
        // from this one.
        ASSERT_TRUE(Shows("Sheet"));
    }

    // The sheet must be gone while the stick is still held, a fifth of a second after the figure
    // starts to leave, and not just once it has come to rest. With no sheet open the check holds
    // by itself, which is why Visit can begin with this call. The three steps at the end let the
    // released stick take effect.
    void WalkAway() {
        autoplay::Hands hands;
        hands.Steer(-kForward);
        RunFor(0.2f);
        EXPECT_FALSE(Shows("Sheet"));
        hands.LetGo();
        Step(3);
    }

    /// Boards the island's ship from its gangway and watches until the loading card or an advert covers the
    /// game. Gives the seconds for which "Setting sail!" stood whole on the screen before that.
    float SecondsTheSailIsTold(glm::ivec2 size) {
        // The figure is set straight onto the gangway, a little above the ground, and the game is
        // then stepped one frame at a time for at most six seconds. Each frame in which the banner
        // is active and both its corners lie on the screen adds one frame's length to the result,
        // so a banner that slides in counts from the moment it is whole.
        Screen::Resize(size);
        Build("Ship");
        RunFor(1);
        EXPECT_TRUE(Get<MeshRenderer>("Gangway").IsActiveAndEnabled());
        Figure().SetPosition(Flat(Get<Collider>("Gangway").WorldBounds().Center()) + kUp * 0.1f);
        float told = 0;
        // Starting as true for other sizes means that the picture is inspected at the default size
        // alone. Further down, std::exchange sets the flag when it is first reached, and it is
        // reached only once a full second has been told, so the inspection happens at most once in
        // a call.
        bool inspected = size != Screen::kDefaultSize;
        // Keeps the first guides found while the banner is up. As long as it is empty the guides
        // are asked for again on each frame, so a sign that shows for a single frame in the middle
        // of the sailing is enough to fail the check at the end.
        std::string leading;
        for (float waited = 0; waited < 6; waited += kFrame) {
            // Looked at before anything is counted, so the frame in which the advert or the card
            // appears adds nothing to the time told.
            if (Shows("AdvertCard") || Get<Canvas>("Loading").Enabled()) break;
            const Rect banner = Get<RectTransform>("SetSail").ScreenRect();
            const Rect screen{{}, Screen::Size()};
            // Aboard, nothing leads back to the empty pier any longer.
            if (Shows("SetSail") && leading.empty()) leading = GuidesShown();
            if (Shows("SetSail") && screen.Contains(banner.position) && screen.Contains(banner.Max()))
                told += kFrame;
            if (told >= 1 && !std::exchange(inspected, true)) {
                Inspect("Hud", "setting-sail");
                // Sets the size again so that the rest of the count is taken on the screen that
                // was asked for, whatever size the inspection leaves behind.
                Screen::Resize(size);
            }
            Step();
        }
        EXPECT_EQ(leading, "") << "still shown as the ship sails";
        return told;
    }

    /// The objective's line and whatever points the way to where it is done.
    static std::string GuidesShown() {
        // Builds a list of names, each followed by a space, for instance "News/Objective Gangway
        // ", so that a failed comparison with the empty string prints which guide was left over.
        std::string shown;
        for (const char* path : {"News/Objective", "Goal/Sign", "BuildingArrow/Arrow", "Pointer/Arrow"}) {
            // Scenes::Find is asked first because some of these signs need not exist on the island
            // at hand, while Shows expects an object at its path.
            if (Scenes::Find(path) && Shows(path)) shown += std::string(path) + " ";
        }
        if (Get<MeshRenderer>("Gangway").IsActiveAndEnabled()) shown += "Gangway ";
        for (const WaypointMarker* marker : Roster<WaypointMarker>::Members()) {
            // A waypoint's object stays in the roster when it points at nothing, so being listed
            // proves little. It counts when it has a position on the screen.
            if (marker->Object().Name() == "Waypoint" && marker->ScreenPosition()) shown += "Waypoint ";
        }
        return shown;
    }

    // Tells whether the object is active, not whether the player can see it: it may still be
    // transparent or outside the screen. Tests that care about those ask for alpha and rectangles
    // as well.
    static bool Shows(std::string_view path) { return Find(path).IsActive(); }
    /// What the figure says over its head.
    static std::string Said() { return Shows("Notice") ? Get<Label>("Notice/Text").Text() : ""; }
    // True when a touch would be accepted at this moment. It is false for a button that is greyed
    // out and also for one that lies under a card, which the advert test relies on.
    static bool Lit(std::string_view path) { return Get<Button>(path).CanBeTouched(); }
    static std::string Text(std::string_view path) { return Get<Label>(path).Text(); }
    static bool IsRed(std::string_view path) { return IsRed(Get<Label>(path)); }
    // Compares red with green and leaves blue aside, so the exact shade may change freely. A label
    // of red 0.9 and green 0.3 counts, as 0.9 is more than 0.6; white does not, as 1 is not more
    // than 2.
    static bool IsRed(const Label& label) { return label.GetColor().r > 2 * label.GetColor().g; }
    // Counts from zero, whereas the sheet's heading counts from one: a building that shows "Level
    // 1" gives 0 here, and the tent at its top, "Level 3", gives 2.
    static int LevelOf(std::string_view name) { return Get<UpgradeBuilding>(name).CurrentLevel(); }

    // Presses whether or not the button is lit, which is what the tests of refusals need. The 0.3
    // seconds afterwards are part of the call, so a test that adds up elapsed time has to include
    // them.
    void Tap(std::string_view path) {
        TapButton(*this, path);
        RunFor(0.3f);
    }

    void WatchAdvert() {
        // Lets the advert run to its end and a little over, and expects the card to go without any
        // press. Tests of an advert broken off press CloseAdvertButton instead.
        ASSERT_TRUE(Shows("AdvertCard"));
        RunFor(Larkspan::kAdvertSeconds + 0.3f);
        ASSERT_FALSE(Shows("AdvertCard"));
    }

    /// Drops a golden tool of that template, and steps on it.
    void FindGolden(const std::string& name) {
        // The tool is created where the figure stands and may come to rest elsewhere, so its
        // position is read again a second later and the figure is moved there. The offer opens
        // from that contact, not from the creation.
        const Handle tool =
            LoadAsset<Template>("templates/pickups/" + name)->Instantiate(Figure().Position());
        RunFor(1);
        Figure().SetPosition(Flat(tool->Position()));
        RunFor(0.6f);
        ASSERT_TRUE(Shows("GoldenOffer"));
    }

    void Inspect(std::string_view path, const std::string& state) { inspector.Inspect(path, state); }

    /// The names of the design events sent so far that begin with one of these.
    std::vector<std::string> DesignEvents(std::initializer_list<std::string_view> beginnings) const {
        // Reads the whole log of the current data folder from its beginning, so a later call
        // returns the earlier names again, in the order in which they were written. With "tool:"
        // and "ad:upgrade:" as beginnings it keeps "tool:enabled:X" and drops
        // "ad:goldenitem:Food".
        std::vector<std::string> names;
        std::istringstream lines(ReadFile(settings.dataFolder / "analytics.jsonl"));
        for (std::string line; std::getline(lines, line);) {
            const Json event = Json::Parse(line, "analytics");
            // The kind is checked before the name is read, so entries of other kinds need not have
            // a name or a value.
            if (event.At("kind").AsString() != "design") continue;
            const std::string name = event.At("name").AsString();
            if (std::ranges::none_of(beginnings,
                                     [&](std::string_view start) { return name.starts_with(start); }))
                continue;
            names.push_back(name);
            // Each event that is kept stands for one occurrence. Something that happened twice
            // must show as two entries, not as one with a value of 2.
            EXPECT_EQ(event.At("value").AsDouble(), 1) << name;
        }
        return names;
    }

private:
    // Held by the fixture so that all the inspections within a test go through the same inspector.
    // It is private because tests reach it through Inspect.
    LayoutInspector inspector;
};

// Walks the tent through its three levels and checks both sides of the price: one stone short,
// then the exact sum. The order matters, since each part starts from the level and the stock that
// the one before left.
TEST_F(ScreensTest, AnUpgradeIsRefusedThenPaidAndAtTheLastLevelNoLongerOffered) {
    Visit("Tent");
    EXPECT_EQ(Text("Sheet/Heading"), "Tent");
    EXPECT_EQ(Text("Header/Rank"), "Level 1");
    std::map<std::string, int> price;
    // Copied as plain numbers while the tent is at its first level, because the building's
    // requirements move on to the next price once it is upgraded, and the old one is still needed
    // for the stocks and checks below.
    for (const auto& entry : Get<UpgradeBuilding>("Tent").Requirements())
        price[entry->Key().ToString()] = entry->CurrentAmount();

    for (const auto& [kind, amount] : price) Hold(kind, amount);
    // Every kind is held at exactly its price, and then stone is set one lower, so stone alone is
    // missing. For a price of 20 stone the figure holds 19. This relies on stone being part of the
    // tent's price, as operator[] would otherwise add it at 0.
    Hold("Stone", price["Stone"] - 1);
    RunFor(0.3f);
    Inspect("Sheet", "upgrade-short");
    for (const auto& [kind, amount] : price) {
        const auto* entry = Get<interface::ResourceConsumerRequirementsPanel>("Upgrade/Cost")
                                .GetEntry(Resource::Create(kind));
        const Label& label = *entry->Object().GetComponentInChildren<Label>();
        EXPECT_EQ(label.Text(), std::to_string(amount));
        // One comparison covers both directions: the missing kind must be red and the kinds that
        // suffice must not be.
        EXPECT_EQ(IsRed(label), kind == "Stone") << kind;
    }
    EXPECT_FALSE(Lit("Upgrade/UpgradeButton"));
    // A button that cannot be afforded stays silent until it is pressed. The press must then leave
    // the level alone and name the missing kind, so both are checked after the tap and the silence
    // before it.
    EXPECT_EQ(Said(), "");
    Tap("Upgrade/UpgradeButton");
    EXPECT_EQ(LevelOf("Tent"), 0);
    EXPECT_EQ(Said(), "Need Stone");

    Hold("Stone", price["Stone"]);
    RunFor(0.3f);
    Inspect("Sheet", "upgrade-ready");
    Tap("Upgrade/UpgradeButton");
    EXPECT_EQ(Text("Header/Rank"), "Level 2");
    // The figure held exactly the price, so zero of each kind proves that it was taken in full and
    // once. The button is then unlit because the next level has a price of its own.
    for (const auto& [kind, amount] : price) EXPECT_EQ(Stock(kind), 0) << kind;
    EXPECT_FALSE(Lit("Upgrade/UpgradeButton"));

    HoldPlenty();
    RunFor(0.3f);
    Tap("Upgrade/UpgradeButton");
    // The tent's third level is its last, so the offer goes at once, and the note that takes its
    // place is looked for after two seconds.
    EXPECT_EQ(Text("Header/Rank"), "Level 3");
    EXPECT_FALSE(Shows("Upgrade"));
    RunFor(2);
    Inspect("Sheet", "upgrade-last");
    EXPECT_TRUE(Shows("TopLevel"));

    Visit("Tent");
    EXPECT_FALSE(Shows("Upgrade"));
    Visit("CampFire1");
    EXPECT_FALSE(Shows("TopLevel"));
    EXPECT_EQ(Text("Sheet/Heading"), "Camp Fire");
    EXPECT_EQ(Text("Header/Rank"), "Level 1");
    EXPECT_TRUE(Lit("Upgrade/UpgradeButton"))
        << "the last building's top level must not hide this one's offer";

    // The level has to come back from what the game saved on its own after the upgrades.
    Reopen();
    EXPECT_EQ(LevelOf("Tent"), 2);
}

TEST_F(ScreensTest, EveryOtherSheetReadsWholeOnEachScreen) {
    // These are object names exactly as they stand in the scene, the space in the second included.
    // Each also serves as the name of its inspection, so the looks can be told apart.
    for (const char* name : {"Tower1", "WoodenWall_Bend_lvl1 2", "Bridge2", "CampFire2"}) {
        SCOPED_TRACE(name);
        Visit(name);
        EXPECT_FALSE(Text("Upgrade/Benefit").empty()) << name;
        Inspect("Sheet", name);
        WalkAway();
    }
}

TEST_F(ScreensTest, AnAdvertBuysOneUpgradeOnlyWhenWatchedToItsEnd) {
    Visit("Tent");
    Tap("Upgrade/AdButton");
    RunFor(1);
    Inspect("AdvertCard", "advert");
    EXPECT_FALSE(Lit("Upgrade/AdButton")) << "the card takes every touch";
    Tap("CloseAdvertButton");
    EXPECT_FALSE(Shows("AdvertCard"));
    // Runs for the full length of an advert after the card was closed early, so that a reward
    // which merely arrives late would be caught as well.
    RunFor(Larkspan::kAdvertSeconds);
    EXPECT_EQ(LevelOf("Tent"), 0);

    // A few pieces of wood show that the watched advert pays for everything: the five must still
    // be there after the upgrade.
    Hold("Wood", 5);
    Tap("Upgrade/AdButton");
    WatchAdvert();
    EXPECT_EQ(Text("Header/Rank"), "Level 2");
    EXPECT_EQ(Stock("Wood"), 5);
    EXPECT_FALSE(Lit("Upgrade/UpgradeButton")) << "the next level has its price again";

    Reopen();
    EXPECT_EQ(LevelOf("Tent"), 1);
}

TEST_F(ScreensTest, AThumbLeftOnTheStickDuringAnAdvertDoesNotCostTheReward) {
    Visit("Tent");
    // The place is a share of the screen's size, so it scales with the screen. Finger 1 goes down
    // before the advert is opened and is not lifted again in this test.
    const Vec2 thumb = Screen::Size() * Vec2(0.7f, 0.6f);
    Touch::Press(1, thumb);
    RunFor(0.2f);
    Tap("Upgrade/AdButton");
    // The finger moves once the card is already up, so the drag falls within the advert. It must
    // neither walk the figure away from the tent nor lose the upgrade that the advert is being
    // watched for.
    Touch::Move(1, thumb - Vec2(0, 100));
    WatchAdvert();
    EXPECT_EQ(LevelOf("Tent"), 1);
    // The free upgrade has to be used up by the tent. Were the variable still set, the next
    // building could be upgraded without paying.
    EXPECT_FALSE(TempVars::Instance().GetVariableValue<bool>("HasFreeUpgrade"));
}

// Goes through the three things that can stand in the way of a hire, one at a time: first coins
// are missing, then the mill has no place left, then there is no bed. Each is cleared before the
// next is tried, so a refusal has one cause.
TEST_F(ScreensTest, TheMillHiresWhileThereAreCoinsPlacesAndBeds) {
    Visit("Lumbermill");
    const auto& shop = Get<ServantSpawner>("Lumbermill");
    const int price = shop.Requirements().at(0)->CurrentAmount();
    // One coin below the price is the largest purse that must still be refused.
    Hold("Coin", price - 1);
    RunFor(0.3f);
    Inspect("Sheet", "mill-short");
    EXPECT_EQ(Text("HireButton/Price"), std::to_string(price));
    EXPECT_TRUE(IsRed("HireButton/Price"));
    EXPECT_FALSE(Lit("CollectButton"));
    Tap("HireButton");
    EXPECT_EQ(ServantBehaviour::Count(), 0);
    EXPECT_EQ(Said(), "Need Coin");
    Inspect("Sheet", "mill-refused");

    HoldPlenty();
    RunFor(0.3f);
    Inspect("Sheet", "mill-ready");
    // Three presses, but the mill has room for two at this level. The third must neither hire nor
    // charge: at a price of 50, for example, the purse goes from 900 to 800 and stays there.
    for (int i = 0; i < 3; ++i) Tap("HireButton");
    EXPECT_EQ(ServantBehaviour::Count(), 2);
    EXPECT_EQ(Stock("Coin"), kPlenty - 2 * price);
    EXPECT_FALSE(IsRed("HireButton/Price")) << "coins are not what is missing";
    Inspect("Sheet", "mill-full");

    Tap("Upgrade/UpgradeButton");
    // The price is asked of the mill again after its upgrade rather than taken from the variable
    // above, so the label is held to the terms of the new level.
    EXPECT_EQ(Text("HireButton/Price"), std::to_string(shop.Requirements().at(0)->CurrentAmount()));
    EXPECT_FALSE(Lit("HireButton"));
    EXPECT_THAT(Text("Mill/Room"), HasSubstr("need a tent"));
    Inspect("Sheet", "mill-no-bed");
    // The upgrade gave the mill more room, and the tent now gives the bed that was lacking. The
    // next press must hire without the sheet being opened again.
    Build("Tent");
    Tap("HireButton");
    EXPECT_EQ(ServantBehaviour::Count(), 3);

    Tap("Upgrade/UpgradeButton");
    EXPECT_FALSE(Shows("Upgrade"));
    RunFor(2);
    Inspect("Sheet", "mill-last");
    Tap("HireButton");
    Reopen();
    // The fourth worker is hired right before the restart, so this also shows that a hire is kept
    // without waiting for anything else to happen.
    EXPECT_EQ(ServantBehaviour::Count(), 4);
}

TEST_F(ScreensTest, TheMillHandsOverItsStoreOnArrivalAndAtTheButton) {
    Build("Lumbermill");
    auto& store = Get<StoredResource>("Lumbermill");
    // The wood is put into the store before the figure arrives, and no button is pressed: coming
    // to the mill has to be enough to get it. The mill is built beforehand so that its store can
    // be filled.
    store.Increase(12);
    Visit("Lumbermill");
    EXPECT_TRUE(RunUntil([] { return Stock("Wood") == 12; }, 5));

    // With the figure already standing there, new goods stay in the store until the button is
    // pressed. That is why the label and the bar can be read at 37.
    store.Increase(37);
    RunFor(0.3f);
    EXPECT_EQ(Text("CollectButton/Price"), "37");
    EXPECT_EQ(Text("Lumbermill/Bar/Text"), fmt::format("37 / {}", store.Capacity()));
    Tap("CollectButton");
    EXPECT_FALSE(Lit("CollectButton"));
    // Gives the goods time to reach the figure. The wood should then be the 12 from the arrival
    // and the 37 from the button, 49 together, with nothing left behind or counted twice.
    RunFor(4);
    EXPECT_EQ(Stock("Wood"), 49);
    EXPECT_EQ(store.CurrentAmount(), 0);

    Visit("Quarry");
    // Filled after the arrival, so that the goods wait for the button. The icon must have changed
    // too, since the same button served for wood a moment ago.
    Get<StoredResource>("Quarry").Increase(45);
    RunFor(0.3f);
    EXPECT_EQ(Get<Image>("CollectButton/Goods").GetSprite()->Name(), "stone");
    Inspect("Sheet", "quarry");
    Tap("CollectButton");
    EXPECT_TRUE(RunUntil([] { return Stock("Stone") == 45; }, 5));
}

TEST_F(ScreensTest, EveryMarketTradesBothWaysOnTheTermsThatItShows) {
    // Neither raiders nor hunger may interfere.
    Persistents::Instance().SetVariableValue("RepelledScouts", true);
    Raise("SavePersistents");
    Reopen();
    // Set after the restart so that it applies to the game now running. With the player eating
    // nothing, food amounts can be compared exactly in the two food markets.
    framework::GameConfigs::Instance().SetVariableValue("Consumption_Regular_Player", 0);
    for (const std::string name : {"WoodMarket", "StoneMarket", "FoodMarket1", "FoodMarket2"}) {
        SCOPED_TRACE(name);
        // A trade of food leaves the larder low, and the line would send the player off for berries.
        Hold("Food", kPlenty);
        const auto& merchant = Get<Merchant>(name);
        const std::string goods = merchant.DemandedResource()->Name();
        // Checks one direction of trade from the label to the stocks. It takes the button, what is
        // given at which price, and what is gained, so selling and buying go through the same
        // steps with the roles swapped.
        const auto trade = [&](const std::string& button, const std::string& given, int price,
                               const std::string& gained, int yield) {
            EXPECT_EQ(Text(button + "/Price"), std::to_string(price));
            EXPECT_EQ(Text(button + "/Yield"), std::to_string(yield));
            Hold(gained, 0);
            // One short of two trades. At a price of 10 the figure holds 19: the first press
            // leaves 9, and the second, coming right after it, must be refused. What remains is
            // one less than the price, and the yield has come in once.
            Hold(given, 2 * price - 1);
            RunFor(0.2f);
            EXPECT_FALSE(IsRed(button + "/Price"));
            for (int i = 0; i < 2; ++i) Tap(button);
            EXPECT_FALSE(Lit(button));
            EXPECT_TRUE(IsRed(button + "/Price"));
            Tap(button);
            EXPECT_EQ(Said(), "Need " + given);
            // Lets the goods arrive before the stocks are compared. The gained kind was set to 0
            // above, so its stock has to equal one yield.
            RunFor(3);
            EXPECT_EQ(Stock(given), price - 1);
            EXPECT_EQ(Stock(gained), yield);
        };
        // Asks the merchant for its terms on each call instead of keeping them. The second call,
        // after the upgrades, therefore checks the labels and the trades against the terms of the
        // last level.
        const auto tradeBothWays = [&] {
            trade("SellButton", goods, merchant.AmountToBuy(), "Coin", merchant.PaymentInReturn());
            trade("BuyButton", "Coin", merchant.ReverseAmountToBuy(), goods,
                  merchant.ReversePaymentInReturn());
        };

        Visit(name);
        tradeBothWays();
        Inspect("Sheet", name + "-short");
        HoldPlenty();
        RunFor(0.3f);
        Inspect("Sheet", name + "-ready");
        for (int i = 0; i < 2; ++i) Tap("Upgrade/UpgradeButton");
        EXPECT_FALSE(Shows("Upgrade"));
        tradeBothWays();
        Inspect("Sheet", name + "-last");
    }
}

TEST_F(ScreensTest, ATradeIsSavedThoughThePlayerWalksOffAtOnce) {
    using Amounts = std::map<std::string, int>;
    Visit("WoodMarket");
    Hold("Wood", kPlenty);
    Hold("Coin", 0);
    // Just after a regular save, so that the next one comes too late to help.
    ASSERT_TRUE(RunUntil(
        [] { return gathering::Persistency::Load("PlayerResource", Amounts())["Wood"] == kPlenty; }));
    // Copied now because the restart replaces the merchant, and the number is still needed after
    // it.
    const int yield = Get<Merchant>("WoodMarket").PaymentInReturn();

    Tap("SellButton");
    // The figure leaves 0.3 seconds after the sale, when the coins may still be on their way to
    // it. The sale has to be completed and saved all the same.
    WalkAway();
    RunFor(2);
    Reopen();
    EXPECT_EQ(Stock("Coin"), yield);
}

TEST_F(ScreensTest, TheBlacksmithsRowsFollowTheCoinsAndTheTools) {
    for (const char* kind : {"Wood", "Stone", "Blood"}) GiveTool(kind);
    Visit("Blacksmith");
    // The tool is looked up by the kind of resource that it works on, and the lookup gives null
    // for a tool that is not owned, so GiveTool has to come first. The reference is good until
    // Reopen.
    const auto& axe = *autoplay::OwnedTool("Wood");
    const int price = axe.UpgradeRequirement();
    Inspect("Sheet", "forge-short");
    EXPECT_EQ(Text("AxeRow/Name"), "Axe");
    EXPECT_EQ(Text("AxeRow/Cost"), std::to_string(price));
    EXPECT_TRUE(IsRed("AxeRow/Cost"));
    Tap("AxeRow/UpgradeButton");
    // The row counts levels from one, and the tool itself from zero. A refused press leaves "1"
    // here, and "2" after the purchase matches a CurrentLevel of 1.
    EXPECT_EQ(Text("AxeRow/Level"), "1");
    EXPECT_EQ(Said(), "Need Coin");

    // Exactly one upgrade's worth. Buying for the axe empties the purse, and the other rows have
    // to notice this although nothing was pressed in them.
    Hold("Coin", price);
    RunFor(0.2f);
    Tap("AxeRow/UpgradeButton");
    EXPECT_EQ(Text("AxeRow/Level"), "2");
    EXPECT_EQ(Stock("Coin"), 0);
    EXPECT_FALSE(Lit("HammerRow/UpgradeButton")) << "the coins are gone for the other rows too";

    HoldPlenty();
    RunFor(0.2f);
    Inspect("Sheet", "forge-ready");
    // No fishing rod has been given yet, so its row must offer neither way to upgrade, even with a
    // full purse.
    EXPECT_EQ(Text("FishingRodRow/Caption"), "Not Owned");
    EXPECT_FALSE(Lit("FishingRodRow/UpgradeButton"));
    EXPECT_FALSE(Shows("FishingRodRow/AdButton"));
    // The second upgrade is the axe's last. The row must then drop its price and its advert as
    // well as its button's light.
    Tap("AxeRow/UpgradeButton");
    EXPECT_EQ(Text("AxeRow/Caption"), "Max");
    EXPECT_FALSE(Lit("AxeRow/UpgradeButton"));
    EXPECT_FALSE(Shows("AxeRow/Cost"));
    EXPECT_FALSE(Shows("AxeRow/AdButton"));
    Inspect("Sheet", "forge-max");

    GiveTool("Fish");
    GiveTool("Meat");
    Visit("Blacksmith");
    // Pairs each row with the resource kind under which its tool is looked up. The hammer, under
    // "Construction", is owned without having been given in this test, and the axe is left out
    // because it is already at its top.
    const std::map<std::string, std::string> rows{{"PickAxeRow", "Stone"},
                                                  {"HammerRow", "Construction"},
                                                  {"FishingRodRow", "Fish"},
                                                  {"HuntingBowRow", "Meat"},
                                                  {"LongbowRow", "Blood"}};
    for (const auto& [row, kind] : rows) {
        Tap(row + "/UpgradeButton");
        EXPECT_EQ(autoplay::OwnedTool(kind)->CurrentLevel(), 1) << row;
    }
    for (int i = 0; i < 2; ++i) Tap("Upgrade/UpgradeButton");
    RunFor(2);
    Inspect("Sheet", "forge-last");

    // Read before the restart for comparison after it. The figure has spent coins by now, so a
    // purse brought back from before the purchases would differ.
    const int coins = Stock("Coin");
    Reopen();
    EXPECT_EQ(autoplay::OwnedTool("Wood")->CurrentLevel(), 2);
    EXPECT_EQ(Stock("Coin"), coins);
}

TEST_F(ScreensTest, AnAdvertUpgradesOnlyTheToolThatItWasWatchedFor) {
    GiveTool("Wood");
    Visit("Blacksmith");
    // The hammer's advert is broken off and the axe's is watched. The first choice must be
    // forgotten, or the reward would go to the hammer.
    Tap("HammerRow/AdButton");
    Tap("CloseAdvertButton");
    Tap("AxeRow/AdButton");
    WatchAdvert();
    EXPECT_EQ(Text("AxeRow/Level"), "2");
    EXPECT_EQ(Text("HammerRow/Level"), "1");
    EXPECT_EQ(Stock("Coin"), 0);
    // No upgrade may be left over: with no coins, neither the axe's next level nor the smithy's
    // own may be on offer for free.
    EXPECT_FALSE(Lit("AxeRow/UpgradeButton"));
    EXPECT_FALSE(Lit("Upgrade/UpgradeButton"));

    Reopen();
    EXPECT_EQ(autoplay::OwnedTool("Wood")->CurrentLevel(), 1);
}

TEST_F(ScreensTest, AGoldenToolIsDeclinedGivenUpOrEarned) {
    const auto extraSpeed = [] {
        return TempVars::Instance().GetVariableValue<float>("AdditionalMovementSpeed");
    };
    // Current gives nothing once no golden tool is left, whether it was declined, ran out or was
    // never earned. It is a lambda so that RunUntil can ask it again and again.
    const auto gone = [] { return !CollectableGoldenTool::Current(); };

    FindGolden("goldenHammer");
    EXPECT_THAT(Text("GoldenOffer/Offer"), HasSubstr("Swing"));
    Inspect("GoldenOffer", "golden-hammer");
    Tap("DeclineButton");
    EXPECT_FALSE(Shows("GoldenOffer"));
    EXPECT_TRUE(gone());

    // Accepted, but the advert is closed early. The offer goes at once, while the tool itself may
    // linger and has up to eleven seconds to vanish, and no speed may remain from it.
    FindGolden("goldenHaste");
    Tap("AcceptButton");
    Tap("CloseAdvertButton");
    EXPECT_FALSE(Shows("GoldenOffer"));
    EXPECT_TRUE(RunUntil(gone, 11));
    EXPECT_EQ(extraSpeed(), 0);

    FindGolden("goldenHaste");
    EXPECT_THAT(Text("GoldenOffer/Offer"), HasSubstr("boots"));
    Inspect("GoldenOffer", "golden-boots");
    Tap("AcceptButton");
    WatchAdvert();
    // Longer than the eleven seconds within which the unearned boots had to be gone, so still
    // having them shows that they were really earned.
    RunFor(12);
    ASSERT_FALSE(gone());
    EXPECT_TRUE(CollectableGoldenTool::Current()->IsActive());
    EXPECT_GT(extraSpeed(), 0);
    Inspect("Hud", "golden-bonus");
    EXPECT_TRUE(RunUntil(gone, 120));
    // The bonus has to be taken back in full when the time is up. Exactly zero is expected, since
    // a remainder would add up over several pairs of boots.
    EXPECT_EQ(extraSpeed(), 0);
}

TEST_F(ScreensTest, EachToolUpgradeIsReportedWithHowItWasPaid) {
    GiveTool("Wood");
    // Events carry the name of the tool's object and not the resource kind by which the tests look
    // it up.
    const std::string axe = autoplay::OwnedTool("Wood")->Object().Name();
    Visit("Blacksmith");
    Tap("AxeRow/UpgradeButton");
    Tap("AxeRow/AdButton");
    // Neither a press without coins nor an advert closed early may report an upgrade. The one
    // event so far comes from the axe being given.
    Tap("CloseAdvertButton");
    EXPECT_THAT(DesignEvents({"tool:", "ad:upgrade:"}), ElementsAre("tool:enabled:" + axe))
        << "no coins and no advert watched: nothing was upgraded";

    Tap("AxeRow/AdButton");
    WatchAdvert();
    // Asked after the advert has raised the axe by one level, so this is the price of the second
    // upgrade.
    Hold("Coin", autoplay::OwnedTool("Wood")->UpgradeRequirement());
    RunFor(0.2f);
    Tap("AxeRow/UpgradeButton");
    ASSERT_EQ(Text("AxeRow/Caption"), "Max");
    // ElementsAre checks the order too: the advert is reported before the upgrade that it paid
    // for, and the one paid in coins comes last. The first name appears again because the log is
    // read from its start.
    EXPECT_THAT(DesignEvents({"tool:", "ad:upgrade:"}),
                ElementsAre("tool:enabled:" + axe, "ad:upgrade:tool:" + axe, "tool:upgrade:ad:" + axe,
                            "tool:upgrade:resource:" + axe));
}

TEST_F(ScreensTest, AGoldenToolIsReportedWhenItsAdvertIsAccepted) {
    FindGolden("goldenHammer");
    Tap("DeclineButton");
    EXPECT_THAT(DesignEvents({"ad:goldenitem:"}), IsEmpty());

    FindGolden("goldenHammer");
    // Accepting is what is reported, so the hammer counts although its advert is broken off, while
    // the declined one above left no entry. The events name the tools by resource kind: the hammer
    // as "Construction", the boots as "Food".
    Tap("AcceptButton");
    Tap("CloseAdvertButton");
    FindGolden("goldenHaste");
    Tap("AcceptButton");
    WatchAdvert();
    EXPECT_THAT(DesignEvents({"ad:goldenitem:"}),
                ElementsAre("ad:goldenitem:Construction", "ad:goldenitem:Food"));
}

TEST_F(ScreensTest, ARefusalIsNoticedInItsOwnColourOrElseInWhite) {
    // The rock refuses the figure because it has no pickaxe. If it already owned one, no notice
    // would come and the rest would prove nothing.
    ASSERT_EQ(autoplay::OwnedTool("Stone"), nullptr);
    const Vec3 rock = Scenes::Find("CrystalRock")->Position();
    const Vec3 away = Figure().Position();
    staging::PlaceFigure(rock - Vec3(0, 0, 1.2f));
    ASSERT_TRUE(RunUntil([] { return Shows("Notice"); }, 3));
    EXPECT_EQ(Text("Notice/Text"), "Need PickAxe!");
    EXPECT_EQ(Get<Label>("Notice/Text").GetColor(), kRed);

    staging::PlaceFigure(away);
    // The red notice has to be gone first. The next one reuses the same label, and the check is
    // that it does not keep the red.
    RunFor(2);
    ASSERT_FALSE(Shows("Notice"));
    // Raises the refusal directly on the figure, so that no situation has to be set up in which
    // upkeep runs out. This one brings no colour of its own.
    LoadAsset<Signal>("signals/InfluencerException")
        ->RaiseOn(Figure(), {gathering::NotEnoughUpkeep().Share()});
    Step();
    EXPECT_TRUE(Shows("Notice"));
    EXPECT_EQ(Text("Notice/Text"), "Not enough upkeep");
    EXPECT_EQ(Get<Label>("Notice/Text").GetColor(), kWhite)
        << "a refusal without a colour must stay readable";
}

TEST_F(ScreensTest, EachRefusedPressSaysWhyThatButtonWasRefused) {
    Visit("WoodMarket");
    // With neither wood nor coins both buttons refuse, each for its own reason, so a notice that
    // still told of the other button would be seen.
    Hold("Wood", 0);
    Hold("Coin", 0);
    RunFor(0.2f);
    Tap("SellButton");
    EXPECT_EQ(Said(), "Need Wood");
    // At once, while the first answer is still up.
    Tap("BuyButton");
    EXPECT_EQ(Said(), "Need Coin");
    Tap("SellButton");
    EXPECT_EQ(Said(), "Need Wood");
    // Pressed again, the same answer stands, and goes in its time.
    Tap("SellButton");
    EXPECT_EQ(Said(), "Need Wood");
    RunFor(2);
    EXPECT_EQ(Said(), "");

    // A store with nothing in it, which the figure's own influencer passes over without a word.
    WalkAway();
    Visit("Lumbermill");
    ASSERT_EQ(Get<StoredResource>("Lumbermill").CurrentAmount(), 0);
    ASSERT_FALSE(Lit("CollectButton"));
    Tap("CollectButton");
    EXPECT_EQ(Said(), "Storage is empty");
}

TEST_F(ScreensTest, ARefusalAtASiteStaysWhileTheFigureIsThereClearOfThePriceAndGoesSoonAfter) {
    // These are built first, while the tower itself stays unbuilt, so that its price is up. All
    // kinds but wood are then plentiful, and the refusal has to be about wood.
    for (const char* site :
         {"CampFire1", "WoodMarket", "Lumbermill", "Tent", "Blacksmith", "StoneMarket", "FoodMarket1"})
        Build(site);
    HoldPlenty();
    Hold("Wood", 0);
    RunFor(1);
    const Bounds solid = Get<Collider>("Tower1/Solid").WorldBounds();
    const Vec3 over = Find("Tower1/PanelPosition").Position();
    for (const glm::ivec2& size : {glm::ivec2(960, 540), Screen::kDefaultSize, glm::ivec2(1080, 2340)}) {
        Screen::Resize(size);
        // In front of the tower, beside it and behind it, where the price has stepped up over the figure.
        for (const Vec3& at : {Vec3(solid.Center().x, 0.02f, solid.min.z - 0.4f),
                               Vec3(solid.min.x - 0.4f, 0.02f, solid.Center().z),
                               Vec3(solid.max.x + 0.4f, 0.02f, solid.Center().z),
                               Vec3(solid.Center().x, 0.02f, solid.max.z + 0.4f)}) {
            const std::string where = fmt::format("{}x{}, {} m east and {} m north of the tower", size.x,
                                                  size.y, at.x - solid.Center().x, at.z - solid.Center().z);
            // The sweep takes long enough for the larder to run down, so food is filled up at each
            // place.
            Hold("Food", kPlenty);
            Figure().SetPosition(at);
            // A step towards it, so that whatever the figure did before, it does no longer.
            {
                autoplay::Hands hands;
                hands.Steer(Normalized(Flat(solid.Center() - at)));
                RunFor(0.1f);
                hands.LetGo();
            }
            ASSERT_TRUE(RunUntil([] { return Said() == "Need Wood"; }, 3)) << where;
            // Counts the frames in which the refusal stands. Since a frame without it is skipped
            // and not failed on the spot, the count of 180 below tells at the end whether there
            // was a gap.
            int said = 0;
            for (int frame = 0; frame < 180; ++frame) {
                Step();
                if (Said() != "Need Wood") continue;
                ++said;
                const Rect notice = Get<Canvas>("Notice").DrawnRect();
                for (const Canvas* canvas : Roster<Canvas>::Members()) {
                    // Looks at panels that hang in the world and can be seen at the moment. The
                    // notice is one of them and would overlap itself, so it is passed over.
                    if (!canvas->InWorld() || canvas->Object().Name() == "Notice" || canvas->Alpha() <= 0)
                        continue;
                    EXPECT_FALSE(Overlap(notice, canvas->DrawnRect()))
                        << where << ": the refusal covers " << canvas->Object().Path();
                }
                // Stops at the first bad frame. The sweep has 2160 of them, from three sizes, four
                // places and 180 frames each, and one cause could otherwise fill the report.
                if (HasFailure()) return;
            }
            EXPECT_EQ(said, 180) << where << ": the refusal is not said the whole time";
            // Off, down the screen or, from behind, aside, and standing there.
            autoplay::Hands hands;
            // From behind, the way down the screen would lead into the tower, so the figure goes
            // right instead. From the front and the sides it goes down the screen.
            hands.Steer(at.z > solid.max.z ? kRight : -kForward);
            RunFor(1.2f);
            hands.LetGo();
            EXPECT_GT(glm::distance(Flat(Figure().Position()), Flat(over)), 5) << where;
            EXPECT_TRUE(RunUntil([] { return Said().empty(); }, 2))
                << where << ": it stays after the figure left";
            // Having gone once is not enough: after three more seconds with the figure standing
            // away from the tower, the refusal must not have come back.
            RunFor(3);
            EXPECT_EQ(Said(), "") << where;
        }
    }
}

TEST_F(ScreensTest, AnOfferAndASheetShareTheScreen) {
    // The offer is opened first and has to survive the walk to the smithy, so that both are up
    // when their rectangles are compared.
    FindGolden("goldenHammer");
    Visit("Blacksmith");
    Inspect("GoldenOffer", "golden-at-forge");
    EXPECT_FALSE(
        Overlap(Get<RectTransform>("Sheet").ScreenRect(), Get<RectTransform>("GoldenOffer").ScreenRect()));
}

TEST_F(ScreensTest, TheWaveTimerCountsDownToAFightThatClosesTheSheet) {
    HoldPlenty();
    Hold("Meat", 4);
    Hold("Fish", 12);
    Hold("Food", -5);
    Visit("Tent");
    EXPECT_FALSE(Shows("WaveTimer"));
    auto& wave = Get<agents::EnemyWave>("Scouts");
    int seconds = 0;
    Subscription listening;
    // Subscribed before the timer starts, because the length of the countdown comes with the
    // starting event. The subscription object has to live as long as the listener is wanted, and
    // the lambda writes to the local variable above, so both stay in this scope.
    wave.ObserveCountdownStarted().Subscribe(listening.Begin(),
                                             [&](auto started) { seconds = Truncate(started.Countdown); });
    wave.StartTimer();
    RunFor(0.8f);
    EXPECT_TRUE(Shows("Hud/WaveWarning"));
    EXPECT_EQ(Text("Hud/WaveWarning/Text"), "Raiders are coming!");
    Inspect("Hud", "wave-warning");

    RunFor(10);
    EXPECT_FALSE(Shows("Hud/WaveWarning"));
    // By now 0.8 and 10 seconds have passed, 10.8 in all, and the clock rounds the remainder down.
    // If the countdown were 90 seconds, 79.2 would be left and "01:19" shown, which is 90 less 11.
    // The bar uses the unrounded time and would stand at 0.88.
    EXPECT_EQ(Text("WaveTimer/Text"), fmt::format("{:02}:{:02}", (seconds - 11) / 60, (seconds - 11) % 60));
    EXPECT_NEAR(Get<ProgressBar>("WaveTimer/Bar").Progress(), 1 - 10.8f / static_cast<float>(seconds), 0.02f);
    Inspect("Hud", "wave-timer");

    ASSERT_TRUE(RunUntil(autoplay::WaveIsOn, static_cast<float>(seconds)));
    RunFor(1);
    EXPECT_FALSE(Shows("WaveTimer"));
    // Nothing was pressed and the figure did not move, so it is the fight itself that closes the
    // sheet.
    EXPECT_FALSE(Shows("Sheet"));
    EXPECT_TRUE(Shows("Enemies"));
    EXPECT_THAT(Text("Enemies/Text"), StartsWith(std::to_string(wave.TotalSoldier())));
    Inspect("Hud", "wave-fight");

    // The condition also does the work: each time it is asked, it strikes down the enemies that
    // are alive then. Soldiers that appear later are caught by a later call, and those already at
    // zero are not struck again.
    ASSERT_TRUE(RunUntil([] {
        for (auto* health : Scenes::FindAll<gathering::Health>()) {
            if (health->Object().Tag() == "Enemy" && health->CurrentAmount() > 0) Strike(*health);
        }
        return Shows("Victory");
    }));
    RunFor(0.5f);
    EXPECT_FALSE(Shows("Enemies"));
    Inspect("Hud", "wave-won");
    // With the fight over, the offer has to come back by itself to the figure, which was not sent
    // to the tent a second time.
    EXPECT_TRUE(RunUntil([] { return Lit("Upgrade/UpgradeButton"); }, 2));
}

TEST_F(ScreensTest, BannersTellOfANewToolAndOfAFall) {
    GiveTool("Fish");
    RunFor(0.5f);
    EXPECT_TRUE(Shows("NewTool"));
    EXPECT_EQ(Text("NewTool/Text"), "Fishing Rod");
    Inspect("Hud", "new-tool");

    // Takes the figure's whole life at once. The defeat leads on to the loading card, and an alpha
    // of exactly 1 is awaited there so that the card is inspected when fully opaque.
    Strike(Figure().RequireComponent<gathering::Health>());
    RunFor(1.7f);
    EXPECT_TRUE(Shows("Defeat"));
    EXPECT_EQ(Text("Life/Text"), "0");
    Inspect("Hud", "defeat");
    ASSERT_TRUE(RunUntil([] { return Get<CanvasGroup>("Loading").Alpha() == 1; }));
    Inspect("Loading", "loading");
    // Waits for the game to begin again after the fall, and then the banner must not have come
    // along.
    Land();
    EXPECT_FALSE(Shows("Defeat"));
}

TEST_F(ScreensTest, AnEmptyLarderIsShownUntilFoodComesIn) {
    Land();
    EXPECT_FALSE(Shows("Hungry"));
    Hold("Food", 0);
    // The notice is given a second and a half to follow the larder, the same for coming as for
    // going.
    RunFor(1.5f);
    EXPECT_TRUE(Shows("Hungry"));
    Hold("Food", kPlenty);
    RunFor(1.5f);
    EXPECT_FALSE(Shows("Hungry"));
}

TEST_F(ScreensTest, NoCounterBarOrPriceHidesTheGoalsArrowOrTheFigure) {
    // The arrow over the axe ahead, where the objective's line, the counters and the raid's bar lie.
    Get<agents::EnemyWave>("Scouts").StartTimer();
    RunFor(3);
    ASSERT_TRUE(Shows("WaveTimer"));
    // The offsets in the loop are subtracted from this point, so each tells where the axe lies as
    // seen from the figure: (0, 0, 8) puts it 8 m ahead, and (9, 0, 4) puts it 9 m to the right
    // and 4 m ahead.
    const Vec3 axe = Flat(Find("AxePickup").Position());
    for (const Vec3& ahead :
         {Vec3(0, 0, 8), Vec3(0, 0, 11), Vec3(4, 0, 10), Vec3(-4, 0, 10), Vec3(9, 0, 4)}) {
        Figure().SetPosition(axe - ahead);
        RunFor(0.5f);
        ASSERT_TRUE(Shows("Goal/Sign/Arrow"));
        Inspect("Hud", fmt::format("goal-{}-{}-m-off", ahead.x, ahead.z));
    }

    // The price that the arrow points down at stays whole, at every bob. The figure leaves the last spot,
    // beside a tree, before it takes an axe, for one in front of the site and out of its reach.
    Figure().SetPosition(Flat(Find("CampFire1").Position()) - kForward * 4.6f);
    // Owning the tools moves the objective on from the axe to the camp fire, which the check of
    // the line below confirms before the price is looked at.
    for (const char* kind : {"Wood", "Stone", "Blood", "Meat"}) GiveTool(kind);
    HoldPlenty();
    RunFor(1);
    ASSERT_EQ(Text("News/Objective/Text"), "Build the camp fire");
    const std::string cost =
        std::to_string(Get<Building>("CampFire1").Requirements().front()->CurrentAmount());
    // Samples the arrow's bobbing about every tenth of a second, since a price might be covered at
    // one height of the arrow and free at another.
    for (float waited = 0; waited < 1; waited += 0.1f) {
        RunFor(0.1f);
        const Overlay overlay = Overlay::Paint();
        // Searches what is actually painted for a text equal to the cost, so it tests the drawn
        // result and not the state of the label. The first match is taken.
        const auto price = std::ranges::find_if(overlay.Items(), [&](const Overlay::Item& item) {
            const auto* text = std::get_if<OverlayText>(&item);
            return text && text->text == cost;
        });
        ASSERT_NE(price, overlay.Items().end());
        EXPECT_EQ(std::get<OverlayText>(*price).color.a, 1) << waited << " s";
    }

    // The figure just behind a site, under the price that floats over it. The price steps up over the figure,
    // and reads whole.
    const Vec3 over = Find("WoodMarket/PanelPosition").Position();
    const Vec3 price = Flat(over);
    ASSERT_FALSE(Get<Building>("WoodMarket").Built());
    // The price's canvas is recognised by where it stands, within a centimetre of the site's panel
    // position, as no path to it is used here.
    const Canvas* shown = nullptr;
    for (const Canvas* canvas : Roster<Canvas>::Members()) {
        if (canvas->InWorld() && glm::distance(canvas->Object().Position(), over) < 0.01f) shown = canvas;
    }
    ASSERT_TRUE(shown);
    int lifted = 0;
    for (const float behind : {1.0f, 2.0f, 3.0f}) {
        Figure().SetPosition(price + kForward * behind);
        RunFor(0.5f);
        Inspect("Hud", fmt::format("figure-{}-m-behind-a-price", behind));
        // Standing this close with plenty in hand may build the market, and its price is then
        // gone, so such a place is passed over.
        if (Get<Building>("WoodMarket").Built()) continue;
        EXPECT_EQ(shown->Alpha(), 1) << behind << " m behind";
        // Counts the places where the price's lower edge is drawn more than a pixel above the
        // point where it hangs in the world. At least one is needed, otherwise the figure never
        // made it step up.
        lifted += shown->DrawnRect().position.y > Camera::Main()->WorldToScreen(over).y + 1 ? 1 : 0;
    }
    EXPECT_GT(lifted, 0);
}

TEST_F(ScreensTest, WhatHangsOverTheGoalStepsOverItsArrowWhole) {
    // The camp fire's price, and then the mill's bar when a woodcutter is to be hired there, with the figure
    // all around the site, behind it too, where the price has stepped up over the figure into the arrow.
    for (const char* kind : {"Wood", "Stone", "Blood", "Meat"}) GiveTool(kind);
    HoldPlenty();
    for (const auto& [site, hangs, objective] :
         {std::tuple{"CampFire1", "CampFire1/PanelPosition", "Build the camp fire"},
          {"Lumbermill", "Lumbermill/Bar", "Hire a woodcutter at the mill"}}) {
        // The view compares the text, where a plain comparison of the two char pointers would
        // compare addresses. For the mill, the buildings that lead up to it are finished first, so
        // that the objective becomes the hiring of a woodcutter.
        if (std::string_view(site) == "Lumbermill") {
            for (const char* before : {"CampFire1", "WoodMarket", "Lumbermill"}) Build(before);
        }
        const Vec3 at = Flat(Find(site).Position());
        Figure().SetPosition(at - kForward * 8.0f);
        RunFor(1);
        ASSERT_EQ(Text("News/Objective/Text"), objective);
        const Vec3 over = Find(hangs).Position();
        const Canvas* shown = nullptr;
        for (const Canvas* canvas : Roster<Canvas>::Members()) {
            if (canvas->InWorld() && glm::distance(canvas->Object().Position(), over) < 0.01f) shown = canvas;
        }
        ASSERT_TRUE(shown) << hangs;
        const Bounds volume = Get<Collider>(std::string(site) + "/Volume").WorldBounds();
        // Counts the frames in which the panel's centre came within one arrow's height of the
        // arrow's. Were it zero, the two never met and the checks for overlap would have passed
        // for nothing.
        int met = 0;
        for (const glm::ivec2& size : {glm::ivec2(960, 540), Screen::kDefaultSize, glm::ivec2(1080, 2340)}) {
            Screen::Resize(size);
            for (float across = -4; across <= 4; across += 2) {
                for (float behind = -7; behind <= 5; behind += 1) {
                    // Out of the site's reach, where the figure would build it or open its sheet.
                    const Vec3 place = at + Vec3(across, 0.02f, behind);
                    // Leaves out places less than a metre from the volume's sides. All three
                    // components must pass, and Flat makes both heights zero, so it is the added 1
                    // that lets the height pass, as 0 is less than 1.
                    if (glm::all(glm::lessThan(glm::abs(Flat(place - volume.Center())),
                                               Flat(volume.HalfExtents()) + 1.0f)))
                        continue;
                    Figure().SetPosition(place);
                    RunFor(0.2f);
                    const std::string where =
                        fmt::format("{}x{}, {} m across, {} m behind", size.x, size.y, across, behind);
                    // Through a whole bob of the arrow.
                    for (int frame = 0; frame < 60; ++frame) {
                        Step();
                        const std::optional<Rect> arrow =
                            Get<ShowThrough>("Goal/Sign/Arrow/Look").ScreenRect();
                        // Frames without an arrow, or with the panel faded out entirely, have
                        // nothing that could overlap.
                        if (!Shows("Goal/Sign/Arrow/Look") || !arrow || shown->Alpha() <= 0) continue;
                        const Rect drawn = shown->DrawnRect();
                        met += glm::distance(drawn.Center(), arrow->Center()) < arrow->size.y ? 1 : 0;
                        EXPECT_FALSE(Overlap(*arrow, drawn)) << hangs << " under the arrow, " << where;
                        // The panel may be see-through for one reason alone: a panel of the screen
                        // lies where it is drawn, which AlphaAt tells. Otherwise it has to be
                        // fully opaque, so fading is no way to avoid the arrow.
                        EXPECT_TRUE(KeepClear::AlphaAt(drawn) < 1 || shown->Alpha() == 1)
                            << hangs << " fades under the arrow, " << where;
                        if (HasFailure()) return;
                    }
                }
            }
        }
        EXPECT_GT(met, 0) << hangs << " was never beside the arrow";
    }
}

TEST_F(ScreensTest, APriceFadesOutBeforeThePanelsOnTheScreenWouldCoverIt) {
    // The prices that each island shows on landing, and on the last a mill's bar with its icon hanging out to
    // the left, swept up the screen under the counters down the left, the objective's line and the pills at
    // the top right, frame by frame.
    for (const int island : {1, 2, 3}) {
        // Each island gets a data folder of its own. The first Reopen starts a new game there, the
        // island is then set and saved into it, and the second Reopen lands on that island. With
        // one restart fewer, the number would go to the wrong game or not be read.
        settings.dataFolder = dataFolder / fmt::format("island{}", island);
        Reopen();
        Persistents::Instance().SetVariableValue("CurrentLevelIndex", island);
        Raise("SavePersistents");
        Reopen();
        if (island == 3) Build("Lumbermill");
        // Positions are copied out before the sweep, as the canvases themselves may move or go
        // while the figure passes. The notice is left out because it belongs to the figure and not
        // to a site.
        std::vector<Vec3> prices;
        for (const Canvas* canvas : Roster<Canvas>::Members()) {
            if (canvas->InWorld() && canvas->Object().Name() != "Notice")
                prices.push_back(Flat(canvas->Object().Position()));
        }
        ASSERT_FALSE(prices.empty()) << "island " << island;
        for (const glm::ivec2& size : {glm::ivec2(960, 540), Screen::kDefaultSize, glm::ivec2(1080, 2340)}) {
            Screen::Resize(size);
            int under = 0;
            int whole = 0;
            for (const Vec3& price : prices) {
                for (const float across : {-10.0f, -5.0f, 0.0f, 5.0f, 10.0f}) {
                    for (float behind = 2; behind <= 20; behind += 0.5f) {
                        SCOPED_TRACE(fmt::format("island {}, {}x{}, {} m across, {} m behind", island, size.x,
                                                 size.y, across, behind));
                        // The vector is subtracted, so its negative height lifts the figure by 2
                        // cm. An across of 10 puts the figure 10 m to the left of the price and
                        // thus the price to the right of the screen's middle.
                        Figure().SetPosition(price - Vec3(across, -0.02f, behind));
                        for (int frame = 0; frame < 3; ++frame) {
                            Step();
                            // This is the actual check. It is made on three successive frames at
                            // each place, the first of them right after the jump, so a fade that
                            // lags behind the figure would show.
                            LayoutInspector::CheckWorldKeepsClear();
                            if (HasFailure()) return;
                            // Whole, or over a place that is itself under a panel.
                            for (const Canvas* canvas : Roster<Canvas>::Members()) {
                                if (!canvas->InWorld()) continue;
                                if (canvas->Alpha() == 1) ++whole;
                                const Vec3 place = Camera::Main()->WorldToScreen(canvas->Object().Position());
                                for (const KeepClear* panel : Roster<KeepClear>::Members())
                                    under += panel->ScreenRect().Contains(Vec2(place)) ? 1 : 0;
                            }
                        }
                    }
                }
            }
            // The two counts guard against a sweep without meaning. If no price's place ever came
            // under a panel there was nothing to avoid, and if none was ever opaque, prices that
            // are hidden all the time would pass.
            EXPECT_GT(under, 0) << "island " << island << ", " << size.x << "x" << size.y;
            EXPECT_GT(whole, 0) << "island " << island << ", " << size.x << "x" << size.y;
        }
    }
}

TEST_F(ScreensTest, APriceIsDrawnWhileItsSiteIsInSightThoughItsPlaceIsAboveTheScreen) {
    // The raft on the first island and the bridge on the second, tall prices over low sites, with the figure
    // ever further south of them, the sites themselves in sight while their prices' places leave the top.
    for (const auto& [island, site, before] :
         {std::tuple{1, "Ship", std::vector<std::string>{"CampFire1", "Tent"}},
          {2, "Bridge1", std::vector<std::string>{"WoodMarket", "Lumbermill"}}}) {
        settings.dataFolder = dataFolder / fmt::format("island{}", island);
        Reopen();
        Persistents::Instance().SetVariableValue("CurrentLevelIndex", island);
        Raise("SavePersistents");
        Reopen();
        for (const std::string& each : before) Build(each);
        RunFor(1);
        // The place where the price belongs, high above the site. Its projection is compared below
        // with that of the ground beneath it, which stands for the site itself.
        const Vec3 over = Find(std::string(site) + "/PanelPosition").Position();
        const Canvas* price = nullptr;
        for (const Canvas* canvas : Roster<Canvas>::Members()) {
            if (canvas->InWorld() && glm::distance(canvas->Object().Position(), over) < 0.01f) price = canvas;
        }
        ASSERT_TRUE(price) << site;
        int above = 0;
        for (const glm::ivec2& size : {glm::ivec2(960, 540), Screen::kDefaultSize, glm::ivec2(1080, 2340)}) {
            Screen::Resize(size);
            for (float behind = 2; behind <= 16; behind += 1) {
                Hold("Food", kPlenty);
                Figure().SetPosition(Flat(over) - kForward * behind + kUp * 0.02f);
                RunFor(0.3f);
                const std::string where =
                    fmt::format("island {}, {}x{}, {} m behind {}", island, size.x, size.y, behind, site);
                const Rect safe = Screen::SafeArea();
                const Vec2 place(Camera::Main()->WorldToScreen(over));
                const Vec2 ground(Camera::Main()->WorldToScreen(Flat(over)));
                // The site in sight, clear of the panels.
                if (!safe.Contains(ground) ||
                    std::ranges::any_of(Roster<KeepClear>::Members(), [&](const KeepClear* panel) {
                        return panel->ScreenRect().Contains(ground);
                    }))
                    continue;
                // Counts the places that matter: the site is in view while the price's own place
                // has left the safe area. The price must then still be drawn inside it. Places
                // where both are in view are checked too but do not count.
                above += safe.Contains(place) ? 0 : 1;
                const Rect drawn = price->DrawnRect();
                EXPECT_TRUE(safe.Contains(drawn.position) && safe.Contains(drawn.Max()))
                    << where << ": the price is not drawn, its site at " << ground.x << ", " << ground.y;
                // Partly faded is allowed here, as the price may have moved near a panel, but it
                // must not vanish altogether.
                EXPECT_GT(price->Alpha(), 0) << where;
            }
        }
        EXPECT_GT(above, 0) << site << ": the price's place never left the top";
    }
}

TEST_F(ScreensTest, TheGoalsArrowIsDrawnWholeAndClearOfThePanelsOrTheStarStandsInForIt) {
    // The figure ever further south of the axe, and to the right of it, where the day's pill lies.
    const Vec3 axe = Flat(Find("AxePickup").Position());
    for (const glm::ivec2& size : {glm::ivec2(960, 540), Screen::kDefaultSize}) {
        Screen::Resize(size);
        int arrows = 0;
        int stars = 0;
        // Negative values put the figure to the left of the axe, so that the axe and its arrow lie
        // toward the right of the screen.
        for (const float across : {0.0f, -6.0f, -9.0f}) {
            for (float behind = 3; behind < 16; behind += 0.5f) {
                Figure().SetPosition(axe + Vec3(across, 0, -behind));
                RunFor(0.5f);
                const std::string where =
                    fmt::format("{}x{}, {} m across, {} m behind", size.x, size.y, across, behind);
                ASSERT_TRUE(Shows("Goal/Sign")) << where;
                // Either of two answers will do: the arrow, which is then held to being whole and
                // uncovered, or the star in its place. Neither of them showing is the failure.
                if (!Shows("Goal/Sign/Arrow/Look")) {
                    EXPECT_TRUE(Get<WaypointMarker>("Goal/Sign").ScreenPosition())
                        << where << ": nothing shows the way";
                    ++stars;
                    continue;
                }
                ++arrows;
                const Rect arrow = Get<ShowThrough>("Goal/Sign/Arrow/Look").ScreenRect().value();
                EXPECT_TRUE(Screen::SafeArea().Contains(arrow.position) &&
                            Screen::SafeArea().Contains(arrow.Max()))
                    << where << ": the edge cuts the arrow";
                for (const KeepClear* panel : Roster<KeepClear>::Members())
                    EXPECT_FALSE(Overlap(panel->ScreenRect(), arrow))
                        << where << ": " << panel->Path() << " covers the arrow";
            }
        }
        // Both answers have to occur at each size, otherwise the sweep would have tested just one
        // side of the changeover.
        EXPECT_GT(arrows, 0);
        EXPECT_GT(stars, 0);
    }
}

TEST_F(ScreensTest, AGoalInPlainViewWhoseArrowTheTopWouldCutIsMarkedBesideItAndNotFromAnEdge) {
    // The figure walks across under the axe, which stands near the top of the screen, its arrow past the top
    // or under the day's pill. From the edge the star would point across the screen and flip sides.
    const Vec3 axe = Flat(Find("AxePickup").Position());
    // With the canvas units, from the safe area's top, that the panels there cover and a little more.
    for (const auto& [size, covered] :
         {std::pair{glm::ivec2(960, 540), 90.0f}, {Screen::kDefaultSize, 135.0f}}) {
        Screen::Resize(size);
        // Asked after the resize, because the scale depends on the screen. It turns canvas units
        // into pixels: at 0.5 pixels per unit, a strip of 90 units would be 45 pixels high.
        const float unit = Canvas::PixelsPerUnit();
        const Rect safe = Screen::SafeArea();
        int beside = 0;
        for (const float behind : {6.0f, 8.0f, 10.0f, 12.0f}) {
            for (float across = -8; across <= 8; across += 1) {
                Figure().SetPosition(axe + Vec3(across, 0, -behind));
                RunFor(0.5f);
                const std::string where =
                    fmt::format("{}x{}, {} m across, {} m behind", size.x, size.y, across, behind);
                // Two points of the same sign are projected, its foot and its arrow. The star may
                // stand near either of them, so the shorter of the two distances is what counts
                // below.
                const Vec3 goal = Camera::Main()->WorldToScreen(Find("Goal/Sign").Position());
                const Vec3 top = Camera::Main()->WorldToScreen(Find("Goal/Sign/Arrow").Position());
                // Plainly in view: on the screen, below the panels along its top and clear of every panel.
                const bool inView =
                    goal.z > 0 && safe.Contains(goal) && goal.y < safe.Max().y - covered * unit &&
                    std::ranges::none_of(Roster<KeepClear>::Members(), [&](const KeepClear* panel) {
                        return panel->ScreenRect().Contains(goal);
                    });
                // Judges just those places where the goal is plainly visible and its arrow is not.
                // The others belong to the arrow, or to a star at the edge.
                if (!inView || Shows("Goal/Sign/Arrow/Look")) continue;
                const std::optional<Vec2> star = Get<WaypointMarker>("Goal/Sign").ScreenPosition();
                ASSERT_TRUE(star) << where << ": nothing marks the goal";
                // Over it, beside it or beside its top, where the arrow would stand.
                EXPECT_LT(std::min(glm::distance(*star, Vec2(goal)), glm::distance(*star, Vec2(top))),
                          70 * unit)
                    << where << ": the star stands away from it";
                // Nor does it touch a panel, as if it were part of it.
                const Rect drawn = Get<WaypointMarker>("Goal/Sign").ScreenRect().value();
                // The star's rectangle is widened by 3.5 pixels on each side before the
                // comparison, so a bare gap is not enough. One from 100 to 140 is tested as 96.5
                // to 143.5.
                for (const KeepClear* panel : Roster<KeepClear>::Members())
                    EXPECT_FALSE(Overlap({drawn.position - 3.5f, drawn.size + 7.0f}, panel->ScreenRect()))
                        << where << ": the star touches " << panel->Path();
                ++beside;
            }
        }
        EXPECT_GT(beside, 0) << size.x << "x" << size.y;
    }
}

TEST_F(ScreensTest, WaypointsPointToTreesAndRocksOffTheScreenWithoutCoveringTheFigure) {
    GiveTool("Wood");
    GiveTool("Stone");
    // The nearest tree to the landing place, its position copied. The four viewpoints are then set
    // 22 m from it to the north, south, east and west, so that a pin has to point in different
    // directions.
    const Vec3 tree = gathering::CollectableInteractableResource::GetClosestByResource(
                          gathering::ResourceKey("Wood"), Figure().Position())
                          ->Object()
                          .Position();
    int shown = 0;
    for (const auto& [name, way] :
         {std::pair{"north", kForward}, {"south", -kForward}, {"east", kRight}, {"west", -kRight}}) {
        Figure().SetPosition(Flat(tree) + way * 22.0f);
        RunFor(3);
        for (const WaypointMarker* marker : Roster<WaypointMarker>::Members())
            shown += marker->ScreenPosition() ? 1 : 0;
        Inspect("Hud", std::string("waypoints-") + name);
    }
    // Without a single pin on the screen in any direction, the inspections above would have looked
    // at nothing.
    EXPECT_GT(shown, 0);
}

TEST_F(ScreensTest, NoPinIsLeftOnTheScreenAsTheShipSails) {
    // The first island, whose ship sails on to the next.
    settings.dataFolder = dataFolder / "first";
    Reopen();
    GiveTool("Wood");
    GiveTool("Stone");
    HoldPlenty();
    Build("Ship");
    // Far from every tree and rock, so that both pins show until the figure steps aboard.
    const Vec3 gangway = Flat(Get<Collider>("Gangway").WorldBounds().Center()) + kUp * 0.1f;
    RunFor(1);
    // Counts waypoint markers by name, so the goal's own star is not taken for a pin.
    const auto pins = [] {
        int shown = 0;
        for (const WaypointMarker* marker : Roster<WaypointMarker>::Members())
            shown += marker->Object().Name() == "Waypoint" && marker->ScreenPosition() ? 1 : 0;
        return shown;
    };
    Figure().SetPosition(gangway);
    bool sailing = false;
    // Steps frame by frame, since a pin left over for one frame would be missed by a longer run.
    // Frames before the banner are not judged, but from its first frame on no pin may be left.
    for (float waited = 0; waited < 6 && !Shows("AdvertCard"); waited += kFrame) {
        Step();
        if (!Shows("SetSail")) continue;
        sailing = true;
        EXPECT_EQ(pins(), 0) << waited << " s after boarding";
    }
    // Makes sure that the banner came up at all, as the check inside the loop is skipped without
    // it.
    EXPECT_TRUE(sailing);
}

TEST_F(ScreensTest, TheGoalsStarKeepsAboveAnOpenSheet) {
    int shown = 0;
    for (const char* name : {"Tent", "Lumbermill", "Blacksmith", "Quarry"}) {
        Visit(name);
        const Rect sheet = Get<RectTransform>("Sheet").ScreenRect();
        // While a sheet is open the ordinary marker has to step back, and the one under OverSheet
        // takes over, if the goal needs pointing at. That need not be so at every building, so the
        // loop allows for none and the count asks for one at least.
        EXPECT_FALSE(Get<WaypointMarker>("Sign").ScreenPosition())
            << name << ": it would be behind the sheet";
        if (const auto star = Get<WaypointMarker>("Sign/OverSheet").ScreenPosition()) {
            ++shown;
            // The star's pixels count down from the top, the sheet's up from the bottom.
            EXPECT_GT(Screen::Size().y - star->y, sheet.Max().y)
                << name << " at " << star->x << ", " << star->y;
        }
    }
    EXPECT_GT(shown, 0) << "the way on went out of sight while a sheet was open";
}

TEST_F(ScreensTest, ANewGameShowsHowToMoveUntilTheFirstDrag) {
    StartAfresh();
    EXPECT_TRUE(Shows("DragHint"));
    Inspect("Hud", "first-sight");
    // The walk is done with the stick, so it serves as the first drag. That the hint stays away
    // after the restart shows that the drag was remembered.
    WalkAway();
    EXPECT_FALSE(Shows("DragHint"));
    Reopen();
    EXPECT_FALSE(Shows("DragHint"));
}

TEST_F(ScreensTest, EveryShipIsSeenLeavingBeforeTheAdvertOrTheCard) {
    for (const glm::ivec2& size : {glm::ivec2(960, 540), Screen::kDefaultSize}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        // A folder for each size, so that both rounds begin with a new game on the first island.
        settings.dataFolder = dataFolder / fmt::format("{}x{}", size.x, size.y);
        Reopen();
        Screen::Resize(size);
        HoldPlenty();
        // Landing with food, as a player does, so that the line is not about berries.
        Hold("Food", kPlenty);
        RunFor(301);
        EXPECT_GT(SecondsTheSailIsTold(size), 2) << "leaving the first island";
        EXPECT_FALSE(Shows("AdvertCard")) << "the tutorial is spared";
        // Read after the ship has left and before the landing, so that the comparison spans the
        // crossing itself and nothing spent earlier enters into it.
        std::map<std::string, int> goods;
        for (const char* kind : {"Wood", "Stone", "Coin", "Food"}) goods[kind] = Stock(kind);
        Land();
        ASSERT_EQ(autoplay::Island(), 2);
        // The line tells what came along and what did not.
        // The larder is eaten from on the way ashore as ever.
        for (const auto& [kind, amount] : goods)
            EXPECT_NEAR(Stock(kind), amount, kind == "Food" ? 3 : 0) << kind;
        // The island's own opening: the axe is lost in the crossing while the hammer is kept, and
        // the line then sends the player to a new axe.
        EXPECT_FALSE(Get<gathering::Tool>("Axe").IsEnabled());
        EXPECT_TRUE(Get<gathering::Tool>("Hammer").IsEnabled());
        EXPECT_EQ(Text("News/Objective/Text"), "Your goods came ashore, but the axe sank: take this one");
        if (size == Screen::kDefaultSize) Inspect("Hud", "second-island");

        Screen::Resize(size);
        HoldPlenty();
        EXPECT_GT(SecondsTheSailIsTold(size), 2) << "leaving the second island";
        // The advert comes while the ship is still on its way, and the voyage waits for it.
        ASSERT_TRUE(RunUntil([] { return Shows("AdvertCard"); }, 1));
        EXPECT_FALSE(Get<Canvas>("Loading").Enabled());
        EXPECT_THAT(Text("AdvertCard/Terms"), Not(HasSubstr("reward")));
        // The advert is broken off here on purpose. It promises no reward, and the voyage has to
        // go on to the third island all the same.
        Tap("CloseAdvertButton");
        Land();
        EXPECT_EQ(autoplay::Island(), 3);
    }
}

TEST_F(ScreensTest, AWorldPanelAtTheEdgeOfTheScreenIsDrawnWhole) {
    Build("Lumbermill");
    WalkAway();
    const Vec3 bar = Find("Lumbermill/Bar").Position();
    const Rect screen{{}, Screen::Size()};
    int seenAtAnEdge = 0;
    // From the mill's bar at the right edge to the bar at the left one, its icon hanging out to the left.
    for (float right = -6; right <= 6; right += 0.5f) {
        SCOPED_TRACE(right);
        Figure().SetPosition({bar.x + right, 0.02f, bar.z - 3});
        RunFor(0.3f);
        for (const Canvas* canvas : Roster<Canvas>::Members()) {
            const Rect drawn = canvas->ScreenRect();
            if (!canvas->InWorld() || !Overlap(screen, drawn)) continue;
            // Counts panels within 40 pixels of the left or right edge, where cutting could
            // happen. The check at the end wants at least five such sightings over the whole
            // sweep.
            if (drawn.position.x < 40 || drawn.Max().x > screen.Max().x - 40) ++seenAtAnEdge;
            // Goes through the parts and not just the canvas, because a part such as the bar's
            // icon can reach beyond the rectangle of the canvas that it belongs to.
            for (const auto* part : canvas->Object().GetComponentsInChildren<RectTransform>())
                EXPECT_TRUE(screen.Contains(part->ScreenRect().position) &&
                            screen.Contains(part->ScreenRect().Max()))
                    << part->Path() << " is cut by the edge";
        }
    }
    EXPECT_GT(seenAtAnEdge, 4);
}

TEST_F(ScreensTest, TheLastShipBringsTheClosingCardAndLifeGoesOn) {
    Build("Ship");
    Figure().SetPosition(Flat(Get<Collider>("Gangway").WorldBounds().Center()) + kUp * 0.1f);
    RunFor(2);
    ASSERT_TRUE(Shows("ClosingCard"));
    Inspect("ClosingCard", "closing");
    Tap("StayButton");
    // Time for the card to come back if the figure, who is still aboard, were to set it off again.
    RunFor(3);
    EXPECT_FALSE(Shows("ClosingCard"));

    // The walk has to move the figure by more than half a metre, which shows that the closing card
    // has given the controls back.
    const Vec3 aboard = Figure().Position();
    WalkAway();
    EXPECT_GT(glm::distance(Figure().Position(), aboard), 0.5f);
    Reopen();
    // The end of the game must be saved as well, and a finished game must still open and land like
    // any other, since Reopen waits for play to begin.
    EXPECT_TRUE(autoplay::IsFinished());
}

}  // namespace
