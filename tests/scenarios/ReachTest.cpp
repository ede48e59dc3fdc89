#include <algorithm>

#include "autoplay/Survey.h"
#include "buildings/sites/Building.h"
#include "buildings/usable/Merchant.h"
#include "buildings/usable/UIBasedInteractable.h"
#include "engine/data/Assets.h"
#include "engine/input/Touch.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reactive/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/ui/View.h"
#include "framework/blackboards/Accessors.h"
#include "gathering/characters/CollectableTool.h"
#include "gathering/characters/MainPlayerCharacter.h"
#include "gathering/characters/Tool.h"
#include "gathering/resources/CollectableInteractableResource.h"
#include "staging/Staging.h"
#include "support/GameTest.h"

/// What the figure works, where it stands among the shipped sources and buildings.
namespace {

using engine::GameObject;
using engine::Vec3;
using gathering::CollectableInteractableResource;
using namespace staging;

using engine::Vec2;

/// The corners of the triangles that `object` draws, three by three, in pixels on screen. Tools are left out:
/// they show only while at work.
std::vector<Vec2> Picture(const GameObject& object) {
    const engine::Viewpoint view = engine::Camera::Main()->View();
    std::vector<Vec2> corners;
    for (const auto* renderer : object.GetComponentsInChildren<engine::MeshRenderer>()) {
        if (!renderer->Enabled() || renderer->Object().GetComponentInParents<gathering::Tool>()) continue;
        const engine::Mat4& matrix = renderer->Object().Matrix();
        for (const Vec3& corner : renderer->Triangles())
            corners.emplace_back(view.ToScreen(Vec3(matrix * engine::Vec4(corner, 1))));
    }
    return corners;
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

bool Inside(Vec2 point, const Vec2* triangle) {
    bool below = false;
    bool above = false;
    for (int i = 0; i < 3; ++i) {
        const float side = Cross(triangle[(i + 1) % 3] - triangle[i], point - triangle[i]);
        below |= side < 0;
        above |= side > 0;
    }
    return !(below && above);
}

float ToSegment(Vec2 point, Vec2 a, Vec2 b) {
    const Vec2 along = b - a;
    const float squared = glm::dot(along, along);
    const float t = squared > 0 ? std::clamp(glm::dot(point - a, along) / squared, 0.0f, 1.0f) : 0;
    return glm::length(point - (a + along * t));
}

bool Crossing(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    return (Cross(b - a, c - a) > 0) != (Cross(b - a, d - a) > 0) &&
           (Cross(d - c, a - c) > 0) != (Cross(d - c, b - c) > 0);
}

float Apart(const Vec2* t, const Vec2* u) {
    for (int i = 0; i < 3; ++i) {
        if (Inside(t[i], u) || Inside(u[i], t)) return 0;
    }
    float least = 1e9f;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const Vec2 a = t[i], b = t[(i + 1) % 3], c = u[j], d = u[(j + 1) % 3];
            if (Crossing(a, b, c, d)) return 0;
            least = std::min(
                {least, ToSegment(a, c, d), ToSegment(b, c, d), ToSegment(c, a, b), ToSegment(d, a, b)});
        }
    }
    return least;
}

struct Box {
    Vec2 low{1e9f};
    Vec2 high{-1e9f};
    void Add(Vec2 point) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    float To(const Box& other) const {
        return glm::length(glm::max(Vec2(0), glm::max(other.low - high, low - other.high)));
    }
};

/// The triangles of `corners` that lie nearer than `within` pixels to `other`.
std::vector<std::pair<const Vec2*, Box>> Near(const std::vector<Vec2>& corners, const Box& other,
                                              float within) {
    std::vector<std::pair<const Vec2*, Box>> near;
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
        Box box;
        for (std::size_t j = i; j < i + 3; ++j) box.Add(corners[j]);
        if (box.To(other) < within) near.emplace_back(&corners[i], box);
    }
    return near;
}

/// Pixels of ground that show between two pictures, up to `within`; 0 where they meet.
float Gap(const std::vector<Vec2>& a, const std::vector<Vec2>& b, float within) {
    Box allOfA;
    Box allOfB;
    for (const Vec2& corner : a) allOfA.Add(corner);
    for (const Vec2& corner : b) allOfB.Add(corner);
    float least = within;
    const auto nearA = Near(a, allOfB, least);
    const auto nearB = Near(b, allOfA, least);
    for (const auto& [t, boxT] : nearA) {
        for (const auto& [u, boxU] : nearB) {
            if (boxT.To(boxU) >= least) continue;
            least = std::min(least, Apart(t, u));
            if (least == 0) return 0;
        }
    }
    return least;
}

/// Metres from `from` along `way` at which the figure, facing back, shows `pixels` of ground between its
/// picture and that of `thing`, as the camera that follows the figure sees it. The figure stands there.
float WhereGapIs(GameObject& thing, Vec3 from, Vec3 way, float pixels) {
    GameObject& figure = autoplay::Figure();
    const GameObject& look = *figure.FindDescendant("Figure");
    // Out of reach, so that the figure stands idle.
    GameObject& volume = *thing.FindDescendant("Volume");
    volume.SetActive(false);
    figure.Face(-way);
    float metres = 4;
    for (int pass = 0; pass < 3; ++pass) {
        staging::PlaceFigure(from + way * metres);
        staging::RunFor(0.5f);
        const std::vector<Vec2> seen = Picture(thing);
        float near = 0;
        float far = 8;
        for (int step = 0; step < 14; ++step) {
            const float middle = (near + far) / 2;
            figure.SetPosition(from + way * middle);
            (Gap(Picture(look), seen, pixels) < pixels ? near : far) = middle;
        }
        metres = near;
    }
    staging::PlaceFigure(from + way * metres);
    volume.SetActive(true);
    return metres;
}

/// Metres from the middle of `ring` along `way` at which the figure's feet, the foot point of its picture,
/// leave the ring's picture: its rim on that side, as the camera sees it with the figure there.
float RimOf(const GameObject& ring, Vec3 way) {
    const Vec3 middle = engine::Flat(ring.Position());
    const engine::Viewpoint view = engine::Camera::Main()->View();
    const std::vector<Vec2> seen = Picture(ring);
    const auto onRing = [&](float metres) {
        const Vec2 feet(view.ToScreen(middle + way * metres));
        for (std::size_t i = 0; i + 2 < seen.size(); i += 3) {
            if (Inside(feet, &seen[i])) return true;
        }
        return false;
    };
    // Within the band of the ring (0.72 to 0.85 m), and well outside it.
    float near = 0.78f;
    float far = 2;
    EXPECT_TRUE(onRing(near)) << ring.Name() << " shows no ring there";
    for (int step = 0; step < 14; ++step) {
        const float middleOf = (near + far) / 2;
        (onRing(middleOf) ? near : far) = middleOf;
    }
    return near;
}

/// The eight ways from a ring's middle, east first and then anticlockwise seen from above.
Vec3 Side(int eighth) {
    const float turn = glm::radians(45.0f * static_cast<float>(eighth));
    return {std::cos(turn), 0, std::sin(turn)};
}

/// A stride of the figure, in metres; about 17 px at 540 x 960.
constexpr float kStride = 0.5f;
/// How far the figure's boots show around its foot point, in metres; about 9 px at 540 x 960.
constexpr float kBoots = 0.22f;

struct ReachTest : GameTest {
    ReachTest() {
        // The shipped rock waits for a free point of its own before it can be mined.
        Define("test/rock", R"({ "extends": "templates/sources/fractured", "with": { "model": "rock" } })");
        // Worked with the first axe and pickaxe.
        Define("test/oldTree", R"({ "extends": "templates/sources/oldTree", "with": { "level": 0 } })");
        Define("test/crystalRock",
               R"({ "extends": "templates/sources/crystalRock", "with": { "level": 0 } })");
    }
    /// A source of that template, standing at `at` and started.
    static CollectableInteractableResource& Put(const std::string& source, Vec3 at) {
        GameObject& made = engine::LoadAsset<engine::Template>(source)->Instantiate(at);
        staging::RunFor(2 * kFrame);
        return made.RequireComponent<CollectableInteractableResource>();
    }
    /// The figure stands there, facing north as it does after walking up the screen.
    static void Stand(Vec3 at) {
        PlaceFigure(at);
        autoplay::Figure().Face({0, 0, 1});
    }
    /// Whether the figure, standing at `at` with wood in hand, pays some into a site within 1.5 s.
    bool BuildsFrom(Vec3 at) {
        Hold("Wood", 100);
        Stand(at);
        return RunUntil([] { return autoplay::Stock("Wood") < 100; }, 1.5f);
    }
    /// Before `Launch`: so dear that no site is paid up while a test pays in.
    void MakeSitesDear() {
        engine::Json prices = engine::Assets::Get("tuning/BuildingRequirements");
        for (auto& [key, price] : prices.AsObject()) {
            if (key.starts_with('$')) continue;
            for (auto& [kind, amount] : price.AsObject()) amount = amount.AsInt() * 100;
        }
        Define("tuning/BuildingRequirements", prices.Dump());
    }
    /// On the last island with its camp fire built and the tent's site open beside it, each in reach from
    /// `kBetweenFireAndTent`; sites are dear and the figure holds the hammer. The fire.
    const GameObject& BeginBetweenTheFireAndTheTent() {
        MakeSitesDear();
        BeginOnIsland(3);
        Launch();
        Build("CampFire1");
        Build("WoodMarket");
        GiveTool("Construction");
        return Find("CampFire1");
    }
    static constexpr Vec3 kBetweenFireAndTent{-2, 0, 0.8f};
    /// The figure walks up to `to` from a stride back, heading `way`, and stops there, so that whatever it
    /// did before, it does no longer. `ready` comes as it sets out.
    void WalkUp(Vec3 to, Vec3 way, const std::function<void()>& ready) {
        way = engine::Normalized(way);
        PlaceFigure(to - way * 1.5f);
        autoplay::Figure().Face(way);
        // The joystick's right is east and its up north.
        const Vec2 thumb(270, 600);
        engine::Touch::Press(0, thumb);
        Step();
        engine::Touch::Move(0, thumb + Vec2(way.x, way.z) * 40.0f);
        RunFor(0.1f);
        ready();
        const auto shortOf = [&] { return glm::dot(to - autoplay::Figure().Position(), way) > 0.05f; };
        for (int frame = 0; frame < 120 && shortOf(); ++frame) Step();
        engine::Touch::Release(0);
        PlaceFigure(to);
        autoplay::Figure().RequireComponent<engine::Rigidbody>().SetVelocity(Vec3(0));
    }
    /// Whether the figure works `source` within `seconds`.
    bool Works(const CollectableInteractableResource& source, float seconds = 3) {
        const int before = source.CurrentAmount();
        return RunUntil([&] { return source.CurrentAmount() < before; }, seconds);
    }
    /// The thumb walks the figure from where it stands towards `middle`, and lets go as its feet come
    /// `within` metres of it, where the figure stands. The metres from `middle` at which `done` first held,
    /// within 3 s, or -1.
    float WalkIn(Vec3 middle, float within, const std::function<bool()>& done) {
        const Vec3 way = engine::Normalized(middle - engine::Flat(autoplay::Figure().Position()));
        const Vec2 thumb(270, 300);
        engine::Touch::Press(0, thumb);
        Step();
        engine::Touch::Move(0, thumb + Vec2(way.x, way.z) * 54.0f);
        bool pressed = true;
        float metres = 0;
        const bool met = RunUntil(
            [&] {
                const float off = glm::length(engine::Flat(autoplay::Figure().Position()) - middle);
                if (pressed && off <= within) {
                    engine::Touch::Release(0);
                    pressed = false;
                }
                metres = off;
                return done();
            },
            3);
        if (pressed) engine::Touch::Release(0);
        return met ? metres : -1;
    }
    /// Of a ring whose middle is `middle` and whose rim lies `rim` metres out along `way`: `done` does not
    /// come about within `seconds` while the figure stands a stride off the rim (where it can stand there),
    /// and does once it is on the rim, walking in from beyond, or placed `beyond` the rim.
    void ExpectDoneOnTheRim(Vec3 middle, Vec3 way, float rim, bool strideOff, bool walks,
                            const std::function<bool()>& done, float seconds, const std::string& where,
                            float beyond = 0) {
        if (strideOff) {
            Stand(middle + way * (rim + kStride));
            EXPECT_FALSE(RunUntil(done, seconds)) << where << ": a stride off";
            EXPECT_NEAR(glm::length(engine::Flat(autoplay::Figure().Position()) - middle), rim + kStride,
                        0.02f)
                << where << ": the figure was moved";
        }
        if (walks) {
            Stand(middle + way * (rim + 2));
            RunFor(0.3f);
            const float met = WalkIn(middle, rim, done);
            EXPECT_GE(met, 0) << where;
            EXPECT_LT(met, rim + kStride) << where;
        } else {
            Stand(middle + way * (rim + beyond));
            EXPECT_TRUE(RunUntil(done, seconds)) << where;
        }
    }
};

// Pixels of ground between the figure's picture and a thing's, at 540 x 960, where the figure is 44 px wide:
// about half its width, and more than its width.
constexpr float kBeside = 24;
constexpr float kApart = 48;

// A tree on the first island, with room around it, and a place out of reach of anything.
const Vec3 kGlade{-3.6f, 0, -2.6f};
const Vec3 kClearing{0.5f, 0, 2};

CollectableInteractableResource& GladeTree() {
    return *CollectableInteractableResource::GetClosestByResource(gathering::ResourceKey("Wood"), kGlade);
}

TEST_F(ReachTest, OfWhatIsInReachTheFigureWorksTheWholeTreeItStandsAtAndFaces) {
    Launch();
    GiveTool("Wood");
    GiveTool("Stone");
    auto& tree = GladeTree();
    const Vec3 foot = tree.Object().Position();
    // Where each neighbour stands, and the figure, from the tree's foot; the figure faces the tree.
    struct Case {
        const char* what;
        const char* source;
        Vec3 neighbour;
        Vec3 figure;
        int pieces;  ///< Of the neighbour; 0 is whole.
    };
    for (const Case& each :
         {Case{"a stump that grows back at the figure's side",
               "templates/sources/tree",
               {1, 0, -2.1f},
               {0, 0, -2.1f},
               1},
          Case{"a rock beside the figure", "test/rock", {1.3f, 0, -2.1f}, {0, 0, -1.8f}, 0}}) {
        // Away from everything first, so that nothing is being worked when the figure arrives.
        Stand(kClearing);
        RunFor(0.2f);
        tree.Replenish();
        auto& neighbour = Put(each.source, foot + each.neighbour);
        if (each.pieces > 0) neighbour.SetAmount(each.pieces);
        const int left = neighbour.CurrentAmount();
        Stand(foot + each.figure);
        RunFor(0.2f);
        ASSERT_TRUE(autoplay::InReach(neighbour.Object()) && neighbour.InteractionEnabled()) << each.what;
        // The tree is felled whole before the figure turns to anything else.
        for (int hit = 0; hit < tree.InitialAmount(); ++hit) {
            EXPECT_TRUE(Works(tree)) << each.what << ", hit " << hit;
            EXPECT_GE(neighbour.CurrentAmount(), left) << each.what << ", hit " << hit;
        }
        neighbour.Object().DestroyNow();
    }
}

TEST_F(ReachTest, AStumpThatGrowsBackWaitsWhileAWholeTreeIsInReach) {
    Launch();
    GiveTool("Wood");
    auto& tree = GladeTree();
    const Vec3 foot = tree.Object().Position();
    // The figure works a stump at its side, facing it, while the tree is away.
    tree.Object().SetActive(false);
    auto& stump = Put("templates/sources/tree", foot + Vec3(1.2f, 0, -2.1f));
    stump.SetAmount(2);
    PlaceFigure(foot + Vec3(0.2f, 0, -2.1f));
    autoplay::Figure().Face({1, 0, 0});
    ASSERT_TRUE(Works(stump));
    // It grows back as the tree returns.
    stump.SetAmount(2);
    tree.Object().SetActive(true);
    for (int hit = 0; hit < tree.InitialAmount(); ++hit) {
        EXPECT_TRUE(Works(tree)) << "hit " << hit;
        EXPECT_EQ(stump.CurrentAmount(), 2) << "hit " << hit;
    }
}

TEST_F(ReachTest, TheFigureWorksWhatItsPictureMeetsAndNothingAcrossAGap) {
    Launch();
    GiveTool("Wood");
    GiveTool("Stone");
    auto& tree = GladeTree();
    const Vec3 foot = tree.Object().Position();
    // From the tree's foot: against the crown's edge aside and behind, the head at the crown's lower edge in
    // front; and a stride of grass aside or in front of the head.
    for (const auto& [where, works] : {std::pair(Vec3(1.9f, 0, 0), true),
                                       {Vec3(-1.9f, 0, 1.2f), true},
                                       {Vec3(0, 0, -2.1f), true},
                                       {Vec3(0, 0, 3), true},
                                       {Vec3(-2.4f, 0, 1.2f), false},
                                       {Vec3(0, 0, -4.2f), false}}) {
        tree.Replenish();
        Stand(foot + where);
        EXPECT_EQ(Works(tree), works) << "tree " << where.x << ", " << where.z;
    }
    tree.Object().SetActive(false);

    // A pine 2.1 m wide, from its lower left, where the figure meets the shadow of its trunk.
    auto& pine = Put("templates/sources/pine", foot);
    for (const auto& [where, works] :
         {std::pair(Vec3(-1.6f, 0, -1.8f), true), {Vec3(-2.4f, 0, -1.8f), false}}) {
        pine.Replenish();
        Stand(foot + where);
        EXPECT_EQ(Works(pine), works) << "pine " << where.x << ", " << where.z;
    }
    pine.Object().SetActive(false);

    // A low rock 1.8 m wide, aside and in front, after it came back elsewhere and turned, as rocks do.
    auto& rock = Put("test/rock", kClearing);
    rock.Object().SetPosition(foot);
    rock.Object().SetRotation(engine::Yaw(90));
    RunFor(2 * kFrame);
    for (const auto& [where, works] : {std::pair(Vec3(1.7f, 0, 0), true),
                                       {Vec3(0, 0, -2), true},
                                       {Vec3(2.4f, 0, 0), false},
                                       {Vec3(0, 0, -4.8f), false}}) {
        Stand(foot + where);
        EXPECT_EQ(Works(rock), works) << "rock " << where.x << ", " << where.z;
    }
}

TEST_F(ReachTest, ASiteIsBuiltByTheFigureWhoseHeadMeetsItsFront) {
    Launch();
    Build("CampFire1");
    // The ghost of the tent stands 1.5 m in front of the site's middle.
    EXPECT_TRUE(BuildsFrom(Find("Tent").Position() + Vec3(0, 0, -3.6f)));
}

TEST_F(ReachTest, ALaterIslandsFireIsBuiltFromWhereTheFiguresHeadMeetsItsStones) {
    BeginOnIsland(3);
    Launch();
    EXPECT_TRUE(BuildsFrom(Find("CampFire1").Position() + Vec3(0, 0, -2.4f)));
}

TEST_F(ReachTest, ABuildingOpensItsPanelToTheFigureAgainstItsFront) {
    BeginOnIsland(2);
    Launch();
    Build("Lumbermill");
    const GameObject& mill = Find("Lumbermill");
    const auto open = [&] {
        return framework::TempVars::Instance().GetVariableValue<GameObject*>("ActiveBuilding") == &mill;
    };
    // The figure's head meets the saw bench, which stands 1.5 m in front of the mill's middle.
    Stand(mill.Position() + Vec3(0.6f, 0, -3.4f));
    EXPECT_TRUE(RunUntil(open, 1.5f));
}

TEST_F(ReachTest, TheFigureBoardsWithItsFeetOnTheGangwaysRingAndNotAStrideOff) {
    // The figure comes up the pier from the shore. Its rails and the hull hold the figure on the ring's band
    // or within it on the other sides, where it is pressed against them.
    struct Case {
        int side;  ///< Of `Side`.
        bool walks;
        bool strideOff;  ///< Whether the figure can stand a stride off the rim there.
    };
    const Case cases[] = {{6, false, true},  {6, true, true},   {5, false, false},
                          {7, false, false}, {0, false, false}, {1, false, false},
                          {2, false, false}, {3, false, false}, {4, false, false}};
    // The last island's ship ends the game, which goes on playing behind the closing card.
    const auto gone = [] { return !autoplay::IsPlaying() || autoplay::IsFinished(); };
    int run = 0;
    for (int island : {1, 2, 3}) {
        for (const auto& [side, walks, strideOff] : cases) {
            // A new game for each, since boarding ends the island.
            settings.dataFolder = dataFolder / std::to_string(++run);
            Restart();
            BeginOnIsland(island);
            Launch();
            BuildEverything();
            GameObject& ring = Find("Gangway");
            auto& trigger = ring.RequireComponent<engine::Collider>();
            const Vec3 middle = engine::Flat(ring.Position());
            const Vec3 way = Side(side);
            const std::string where =
                fmt::format("island {}, side {}{}", island, side, walks ? ", walking" : "");
            trigger.SetEnabled(false);
            Stand(middle + way * 0.85f);
            RunFor(0.5f);
            const float rim = RimOf(ring, way);
            trigger.SetEnabled(true);
            ExpectDoneOnTheRim(middle, way, rim, strideOff, walks, gone, 1.5f, where);
        }
    }
}

TEST_F(ReachTest, TheFigureTakesAToolWithItsBootsOnTheRingFromEverySideAndNotAStrideOff) {
    int run = 0;
    for (int island : {1, 2, 3}) {
        for (int side = 0; side < 8; ++side) {
            // A new game for each side, since a tool that is taken is gone.
            settings.dataFolder = dataFolder / std::to_string(++run);
            Restart();
            BeginOnIsland(island);
            Launch();
            std::vector<engine::Handle<GameObject>> tools;
            for (auto* tool : engine::Scenes::FindAll<gathering::CollectableTool>())
                tools.emplace_back(tool->Object());
            ASSERT_FALSE(tools.empty()) << "island " << island;
            const Vec3 way = Side(side);
            const bool walks = side % 2 == 1;
            // One at a time, so that the figure meets no other on its way.
            for (const engine::Handle<GameObject>& tool : tools) tool->SetActive(false);
            for (const engine::Handle<GameObject>& tool : tools) {
                tool->SetActive(true);
                const std::string where = fmt::format("island {}, {}, side {}{}", island, tool->Name(), side,
                                                      walks ? ", walking" : "");
                const Vec3 middle = engine::Flat(tool->Position());
                const auto taken = [&] { return !tool; };
                auto& trigger = tool->RequireComponent<engine::Collider>();
                trigger.SetEnabled(false);
                Stand(middle + way * 0.85f);
                RunFor(0.5f);
                const float rim = RimOf(*tool->FindDescendant("Ring"), way);
                Stand(middle + way * 4.0f);
                trigger.SetEnabled(true);
                RunFor(0.2f);
                // Its boots are on the ring while its foot point is still beyond.
                ExpectDoneOnTheRim(middle, way, rim, true, walks, taken, 1, where, kBoots);
                if (tool) tool->DestroyNow();
            }
        }
    }
}

TEST_F(ReachTest, AFigureSavedStandingOnAToolsRingTakesItOnceTheGameResumes) {
    BeginOnIsland(1);
    Launch();
    const auto tools = engine::Scenes::FindAll<gathering::CollectableTool>();
    ASSERT_FALSE(tools.empty());
    GameObject& tool = tools.front()->Object();
    const std::string name = tool.Name();
    const std::string kind = tools.front()->Resource()->Key().ToString();
    const auto owned = [&] {
        return gathering::MainPlayerCharacter::Instance().Character().HasCollectorFor(
            gathering::Resource::Create(kind));
    };
    // Saved inside its trigger without having taken it.
    tool.RequireComponent<engine::Collider>().SetEnabled(false);
    Stand(engine::Flat(tool.Position()) + Vec3(0.3f, 0, 0));
    RunFor(0.5f);
    ASSERT_FALSE(owned());
    engine::Application::Quit();
    Restart();
    Launch();
    const Vec3 stood = autoplay::Figure().Position();
    EXPECT_TRUE(RunUntil(owned, 1)) << name;
    EXPECT_LT(glm::distance(autoplay::Figure().Position(), stood), 0.02f) << "the figure moved";
}

TEST_F(ReachTest, TheFigureWorksWhatItsPictureStandsBesideOnEverySide) {
    Launch();
    GiveTool("Wood");
    GiveTool("Stone");
    // Nothing else stands near, so that the figure has nothing else to turn to.
    const Vec3 spot = kGlade;
    for (const char* kind : {"Wood", "Stone", "Food"}) {
        for (auto* each : CollectableInteractableResource::GetByResource(gathering::ResourceKey(kind))) {
            if (glm::distance(each->Object().Position(), spot) < 9) each->Object().SetActive(false);
        }
    }
    struct Side {
        const char* name;
        Vec3 way;      ///< From the source's foot to the figure, which faces back.
        Vec3 aside;    ///< Of the line that the figure stands on.
        bool crowned;  ///< Only beside what has a crown.
        bool corner;   ///< Only beside what is worked from its corners as from its sides.
    };
    const float slant = std::sqrt(0.5f);
    const Side sides[] = {{"left", {-1, 0, 0}, {0, 0, 0}, false, false},
                          {"right", {1, 0, 0}, {0, 0, 0}, false, false},
                          {"right, level with the crown", {1, 0, 0}, {0, 0, 1}, true, false},
                          {"above", {0, 0, 1}, {0, 0, 0}, false, false},
                          {"below", {0, 0, -1}, {0, 0, 0}, false, false},
                          {"above right", {slant, 0, slant}, {0, 0, 0}, false, true},
                          {"above left", {-slant, 0, slant}, {0, 0, 0}, false, true},
                          {"below left", {-slant, 0, -slant}, {0, 0, 0}, false, true},
                          {"below right", {slant, 0, -slant}, {0, 0, 0}, false, true}};
    struct Source {
        const char* name;
        bool crowned;
        bool cornered;  ///< A palm's crown leans out over its right, and is met closer from above left.
    };
    for (const auto& [source, crowned, cornered] : {Source{"templates/sources/tree", true, true},
                                                    {"templates/sources/pine", true, true},
                                                    {"templates/sources/palm", true, false},
                                                    {"test/oldTree", true, true},
                                                    {"templates/sources/bush", false, true},
                                                    {"test/rock", false, true},
                                                    {"test/crystalRock", false, true}}) {
        auto& made = Put(source, spot);
        for (const Side& side : sides) {
            if ((side.crowned && !crowned) || (side.corner && !cornered)) continue;
            const Vec3 line = spot + side.aside;
            const auto away = [&] {
                // Until the last swing is over, and the figure stands as it does when it arrives.
                Stand(line + side.way * 6.0f);
                autoplay::Figure().Face(-side.way);
                RunFor(1);
                made.Replenish();
            };
            made.Replenish();
            const float beside = WhereGapIs(made.Object(), line, side.way, kBeside);
            const float apart = WhereGapIs(made.Object(), line, side.way, kApart);
            for (const auto& [metres, works] : {std::pair(beside, true), {apart, false}}) {
                away();
                PlaceFigure(line + side.way * metres);
                autoplay::Figure().Face(-side.way);
                EXPECT_EQ(Works(made, 1.5f), works)
                    << source << " from the " << side.name << ", " << metres << " m off";
            }
        }
        made.Object().DestroyNow();
    }
}

TEST_F(ReachTest, ASiteTakesNothingFromTheFigureWalkingPastItsEdgeAndTakesWhereItStops) {
    BeginOnIsland(3);
    Launch();
    Build("Tent");
    Build("Lumbermill");
    GiveTool("Construction");
    const Vec3 middle = Find("FoodMarket1").Position();
    ASSERT_TRUE(Find("FoodMarket1").IsActive());
    // The thumb holds the joystick up the screen, past the market's right side, where the figure could build
    // it. It sets out from beside the stone market's site, and passes that too.
    const Vec2 thumb(270, 300);
    PlaceFigure(middle + Vec3(2.3f, 0, -5.5f));
    RunFor(0.5f);
    Hold("Wood", 100);
    engine::Touch::Press(0, thumb);
    Step();
    engine::Touch::Move(0, thumb + Vec2(0, 54));
    bool inReach = false;
    const bool passed = RunUntil(
        [&] {
            inReach |= autoplay::InReach(Find("FoodMarket1"));
            return autoplay::Figure().Position().z > middle.z + 5.5f;
        },
        6);
    engine::Touch::Release(0);
    EXPECT_TRUE(passed && inReach);
    EXPECT_EQ(autoplay::Stock("Wood"), 100);
    Stand(middle + Vec3(2.3f, 0, 0));
    EXPECT_TRUE(RunUntil([] { return autoplay::Stock("Wood") < 100; }, 1.5f));
}

TEST_F(ReachTest, OfASiteAndABuildingInReachTheFigureUsesTheOneItFacesAndKeepsToIt) {
    const GameObject& fire = BeginBetweenTheFireAndTheTent();
    auto& tent = Get<buildings::Building>("Tent");
    ASSERT_TRUE(tent.Object().IsActive() && !tent.Built());
    int opened = 0;
    engine::UiEvents::Observe().Subscribe(fire.Lifetime(), [&](const std::string& event) {
        if (event.starts_with("OnOpen")) ++opened;
    });
    const auto& vars = framework::TempVars::Instance();
    const Vec3 between = kBetweenFireAndTent;
    struct Case {
        const char* what;
        Vec3 facing;
        bool builds;  ///< The tent, else the fire's panel opens.
    };
    for (const Case& each : {Case{"the fire", {1, 0, 0}, false}, Case{"the tent", {-1, 0, 1}, true},
                             Case{"the fire again", {1, 0, -0.2f}, false}}) {
        WalkUp(between, each.facing, [&] {
            Hold("Wood", 1000);
            Hold("Stone", 1000);
            opened = 0;
        });
        ASSERT_TRUE(autoplay::InReach(fire) && autoplay::InReach(tent.Object())) << each.what;
        // Long enough for several payments, each of which is a new choice.
        RunFor(3);
        const bool paid = autoplay::Stock("Wood") < 1000 || autoplay::Stock("Stone") < 1000;
        EXPECT_EQ(paid, each.builds) << "facing " << each.what;
        EXPECT_EQ(opened > 0, !each.builds) << "facing " << each.what;
        if (!each.builds) {
            EXPECT_EQ(vars.GetVariableValue<GameObject*>("ActiveBuilding"), &fire) << each.what;
        }
    }
}

TEST_F(ReachTest, AFigureThatTurnsWhileAPanelIsOpenUsesWhatItThenFaces) {
    const GameObject& fire = BeginBetweenTheFireAndTheTent();
    const auto& vars = framework::TempVars::Instance();
    // Facing the fire.
    const Vec3 between = kBetweenFireAndTent;
    // A nudge of the thumb towards the tent's site turns the figure and takes it a few centimetres. After
    // the shorter one it stands again before its next choice, while the fire's panel is still open.
    for (int frames : {3, 4}) {
        SCOPED_TRACE(frames);
        WalkUp(between, {1, 0, 0}, [] {});
        ASSERT_TRUE(
            RunUntil([&] { return vars.GetVariableValue<GameObject*>("ActiveBuilding") == &fire; }, 2));
        Hold("Wood", 1000);
        Hold("Stone", 1000);
        const Vec2 thumb(270, 600);
        engine::Touch::Press(0, thumb);
        Step();
        engine::Touch::Move(0, thumb + Vec2(-1, 1) * 30.0f);
        Step(frames);
        engine::Touch::Release(0);
        RunFor(3);
        ASSERT_LT(glm::length(engine::Flat(autoplay::Figure().Position() - between)), 0.5f);
        EXPECT_TRUE(autoplay::Stock("Wood") < 1000 || autoplay::Stock("Stone") < 1000) << "the tent is built";
    }
}

TEST_F(ReachTest, OfATreeAndABuildingInReachTheFigureUsesTheOneItFaces) {
    BeginOnIsland(3);
    Launch();
    Build("CampFire1");
    GiveTool("Wood");
    const GameObject& fire = Find("CampFire1");
    const Vec3 middle = engine::Flat(fire.Position());
    int opened = 0;
    engine::UiEvents::Observe().Subscribe(fire.Lifetime(), [&](const std::string& event) {
        if (event.starts_with("OnOpen")) ++opened;
    });
    // North of the fire, where the figure meets it, with a pine at the figure's right.
    const Vec3 spot = middle + Vec3(0, 0, WhereGapIs(Find("CampFire1"), middle, {0, 0, 1}, kBeside));
    auto& pine = Put("templates/sources/pine", spot + Vec3(1.1f, 0, 0));
    struct Case {
        const char* what;
        Vec3 facing;
        bool chops;  ///< The pine, else the fire's panel opens.
    };
    for (const Case& each : {Case{"the pine", {1, 0, 0}, true}, Case{"the fire", {0, 0, -1}, false},
                             Case{"the pine again", {1, 0, 0.2f}, true}}) {
        pine.Replenish();
        WalkUp(spot, each.facing, [&] { opened = 0; });
        ASSERT_TRUE(autoplay::InReach(fire) && autoplay::InReach(pine.Object())) << each.what;
        // The first that it does; a felled pine leaves only the fire.
        const int before = pine.CurrentAmount();
        const auto chopped = [&] { return pine.CurrentAmount() < before; };
        EXPECT_TRUE(RunUntil([&] { return chopped() || opened > 0; }, 3)) << "facing " << each.what;
        EXPECT_EQ(chopped(), each.chops) << "facing " << each.what;
        EXPECT_EQ(opened > 0, !each.chops) << "facing " << each.what;
    }
}

TEST_F(ReachTest,
       TheTowersSiteTakesNothingFromBesideTheUpperHalfOfItsSidesWhereMoreThanTheFiguresWidthShows) {
    MakeSitesDear();
    BeginOnIsland(2);
    Launch();
    Build("WoodMarket");
    Build("Lumbermill");
    GiveTool("Construction");
    GameObject& tower = Find("Tower1");
    const Vec3 middle = tower.Position();
    // A third of the way up its sides, towards the legs, where the picture is narrower than its foot; and
    // beside its platform up-left, which the box is cut back from.
    for (const float degrees : {30.0f, 125.0f, 150.0f}) {
        const float turn = glm::radians(degrees);
        const Vec3 way(std::cos(turn), 0, std::sin(turn));
        for (const auto& [pixels, works] : {std::pair(kBeside, true), {kApart, false}}) {
            const float metres = WhereGapIs(tower, middle, way, pixels);
            WalkUp(middle + way * metres, -way, [] {
                Hold("Wood", 1000);
                Hold("Stone", 1000);
            });
            const bool paid =
                RunUntil([] { return autoplay::Stock("Wood") < 1000 || autoplay::Stock("Stone") < 1000; }, 3);
            EXPECT_EQ(paid, works) << degrees << " degrees, " << pixels << " px, " << metres << " m off";
        }
    }
}

/// Where the figure can stand: on ground that it can walk to from `from`.
bool Walkable(Vec3 from, Vec3 spot) {
    const engine::NavigationSurface& surface = *engine::NavigationSurface::Find();
    const auto ground = surface.NearestPoint(spot);
    if (!ground || glm::distance(engine::Flat(*ground), engine::Flat(spot)) > 0.1f) return false;
    const std::vector<Vec3> way = surface.FindPath(from, *ground);
    return !way.empty() && glm::distance(engine::Flat(way.back()), engine::Flat(spot)) < 0.1f;
}

/// Whether the figure meets `thing` at its corners as at its sides. Walls, doors and bridges stand in a line
/// with their neighbours, or over the water, and are met at their corners by those instead.
bool StandsAlone(const GameObject& thing) {
    const bool turned = std::abs((thing.Rotation() * Vec3(1, 0, 0)).x) < 0.999f;
    return !turned && !thing.Name().starts_with("WoodenDoor");
}

struct EachIslandReachTest : ReachTest, testing::WithParamInterface<int> {
    /// From each side of `thing` that the figure can walk up to, and from each corner too if `corners`,
    /// whether it is `used` within 3 s of the figure stopping where 24 px of ground show between their
    /// pictures, and not where 48 px show. `ready` comes just before the figure arrives.
    void ExpectUsedFromBeside(GameObject& thing, const std::string& what, bool corners,
                              const std::function<void()>& ready, const std::function<bool()>& used) {
        struct Side {
            const char* name;
            Vec3 way;  ///< From the thing's middle to the figure, which faces back.
            bool corner;
        };
        const Vec3 middle = thing.Position();
        const float slant = std::sqrt(0.5f);
        for (const Side& side : {Side{"left", {-1, 0, 0}, false},
                                 {"right", {1, 0, 0}, false},
                                 {"above", {0, 0, 1}, false},
                                 {"below", {0, 0, -1}, false},
                                 {"above right", {slant, 0, slant}, true},
                                 {"above left", {-slant, 0, slant}, true},
                                 {"below left", {-slant, 0, -slant}, true},
                                 {"below right", {slant, 0, -slant}, true}}) {
            if (side.corner && !corners) continue;
            const float beside = WhereGapIs(thing, middle, side.way, kBeside);
            const float apart = WhereGapIs(thing, middle, side.way, kApart);
            if (!Walkable(landing, middle + side.way * beside) ||
                !Walkable(landing, middle + side.way * apart))
                continue;
            ++sides;
            for (const auto& [metres, works] : {std::pair(beside, true), {apart, false}}) {
                WalkUp(middle + side.way * metres, -side.way, ready);
                EXPECT_EQ(RunUntil(used, 3), works)
                    << what << " from the " << side.name << ", " << metres << " m off";
            }
        }
    }

    Vec3 landing{0};
    int sides = 0;  ///< That were walkable.
};

TEST_P(EachIslandReachTest, TheFigureBuildsAndOpensWhatItsPictureStandsBesideOnEverySide) {
    MakeSitesDear();
    BeginOnIsland(GetParam());
    Launch();
    GiveTool("Construction");
    landing = autoplay::Figure().Position();
    auto& vars = framework::TempVars::Instance();
    for (auto stage = autoplay::OpenSites(); !stage.empty(); stage = autoplay::OpenSites()) {
        for (buildings::Building* site : stage) {
            GameObject& thing = site->Object();
            // The ship is built from its pier. A bridge that asks for a better hammer than the figure has
            // refuses it, and has the reach of the other bridges.
            if (!thing.FindDescendant("Volume") || site->RequiredToolLevel() > 0) continue;
            const auto left = [site] {
                int sum = 0;
                for (const auto& each : site->Requirements()) sum += each->CurrentAmount();
                return sum;
            };
            int before = 0;
            ExpectUsedFromBeside(
                thing, thing.Name() + "'s site", StandsAlone(thing),
                [&] {
                    for (const auto& each : site->Requirements()) Hold(each->Key().ToString(), 1000);
                    before = left();
                },
                [&] { return left() < before; });
            ASSERT_FALSE(site->Built()) << thing.Name() << "'s cost is paid up by the checks";
        }
        for (buildings::Building* site : stage) site->Complete();
        RunFor(1);
        for (buildings::Building* site : stage) {
            GameObject& thing = site->Object();
            if (!thing.GetComponent<buildings::UIBasedInteractable>()) continue;
            // A panel opens with an event, and then names its building. A fire cooks first what the figure
            // holds.
            const auto* merchant = thing.GetComponent<buildings::Merchant>();
            int opened = 0;
            // Ends before `opened` does.
            engine::Subscription listening;
            engine::UiEvents::Observe().Subscribe(listening.Begin(), [&](const std::string& event) {
                if (event.starts_with("OnOpen")) ++opened;
            });
            ExpectUsedFromBeside(
                thing, thing.Name(), StandsAlone(thing),
                [&] {
                    opened = 0;
                    if (merchant) Hold(merchant->DemandedResource()->Key().ToString(), 0);
                },
                [&] { return opened > 0 && vars.GetVariableValue<GameObject*>("ActiveBuilding") == &thing; });
        }
    }
    EXPECT_GT(sides, 0);
}

INSTANTIATE_TEST_SUITE_P(Islands, EachIslandReachTest, testing::Values(1, 2, 3));

}  // namespace
