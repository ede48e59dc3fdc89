/*
 * Follows objects and components through their life, from data to destruction. A Probe component
 * writes each of its callbacks into a diary kept in a Slot, and Told hands the diary over and
 * empties it, so an expectation sees only what happened since the last one. Further tests cover
 * templates, error messages, scene loads, parenting and pooling. Several of them check both before
 * and after Step, because starting, destroying and scene loading wait for the frame.
 */
#include "engine/data/Event.h"
#include "engine/data/Types.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/Scenes.h"
#include "support/GameTest.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

using Diary = std::vector<std::string>;

struct Probe final : Component {
    // These strings are the names by which JSON reaches the members. "Add" is listed as a method
    // so that an event in the data can call it.
    static void Describe(Schema<Probe>& schema) {
        schema.Field("number", &Probe::number);
        schema.Field("other", &Probe::other);
        schema.Field("made", &Probe::made);
        schema.Field("OnPoked", &Probe::poked);
        schema.Method("Add", &Probe::Add);
    }
    void Add(int amount) { number += amount; }
    // The object's name goes first, so one shared diary shows the order across objects as well as
    // within one.
    void Note(const char* step) const { Slot<Diary>().push_back(Object().Name() + step); }
    void Awake() override { Note(".awake"); }
    void OnEnable() override { Note(".enable"); }
    void Start() override { Note(".start"); }
    void Update() override { Note(".update"); }
    void OnDisable() override { Note(".disable"); }
    void OnDestroy() override { Note(".destroy"); }

    int number = 0;
    Handle<Probe> other;
    Asset<Template> made;
    Event<int> poked;
};

struct SceneTest : GameTest {
    // The type must be registered before a test parses JSON that names "Probe".
    SceneTest() { Slot<Types>().Add<Probe>(); }
    static Diary Told() { return std::exchange(Slot<Diary>(), {}); }
};

TEST_F(SceneTest, ComponentsLiveInOrder) {
    Add(R"({ "name": "a", "components": ["Probe"], "children": [
               { "name": "off", "components": [{ "type": "Probe", "enabled": false }] },
               { "name": "hidden", "active": false, "components": ["Probe"] } ] })");
    // A disabled component on an active object is awoken but not enabled. One on an inactive
    // object is not even awoken until the object becomes active.
    EXPECT_THAT(Told(), ElementsAre("a.awake", "a.enable", "off.awake"));
    Step();
    EXPECT_THAT(Told(), ElementsAre("a.start", "a.update"));

    Find("hidden").SetActive(true);
    EXPECT_THAT(Told(), ElementsAre("hidden.awake", "hidden.enable"));

    const Handle<Probe> handle = Get<Probe>("hidden");
    const Lifespan lifetime = handle->Lifetime();
    Find("a").Destroy();
    // Destroy only marks the object. The handle holds until the coming frame has run, and that
    // frame still starts and updates the doomed objects.
    EXPECT_TRUE(handle);
    Step();
    // The disables come before the destroys, parents before children. "off" was never enabled, so
    // it has no disable but is still destroyed.
    EXPECT_THAT(Told(), ElementsAre("hidden.start", "a.update", "hidden.update", "a.disable",
                                    "hidden.disable", "a.destroy", "off.destroy", "hidden.destroy"));
    EXPECT_FALSE(handle);
    EXPECT_FALSE(lifetime.Alive());
    // A handle to a destroyed component throws on use instead of reaching freed memory.
    EXPECT_THROW(handle->Add(1), Error);
}

TEST_F(SceneTest, TemplatesExtendTakeParametersAndLinkWithinEachCopy) {
    Define("templates/t", R"({ "name": "t", "with": { "n": 1 },
        "components": [{ "type": "Probe", "other": "inner", "OnPoked": ["inner:Probe.Add", { "call": "Probe.Add", "args": [100] }] }],
        "children": [{ "name": "inner", "position": [0, 0, 1], "components": [{ "type": "Probe", "number": "${n}" }] }] })");
    Add(R"({ "extends": "templates/t", "copies": [ { "name": "first" }, { "name": "second", "with": { "n": 2 }, "rotation": 90 } ],
             "components": [{ "type": "Probe", "number": 7 }] })");

    // The event's 10 goes to the inner Probe, as its entry gives no arguments: 2 + 10 = 12. The
    // other entry has its own argument and calls the outer Probe: 7 + 100 = 107. The first copy's
    // inner Probe stays at 1, so the links do not cross between copies.
    Get<Probe>("second").poked.Invoke(10);
    EXPECT_EQ(Get<Probe>("first").other->number, 1);
    EXPECT_EQ(Get<Probe>("second").other->number, 12);
    EXPECT_EQ(Get<Probe>("second").number, 107);
    // The quarter turn of the second copy carries the child's offset from z to x.
    EXPECT_NEAR(Find("second/inner").Position().x, 1, 1e-5);
}

TEST_F(SceneTest, FaultyDataNamesItsFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("components": ["Nonsense"])", "unknown type \"Nonsense\""},
        {R"("components": ["Signal"])", "Signal is no component"},
        {R"("colour": 1)", "unknown field \"colour\""},
        {R"("components": [{ "type": "Probe", "numbr": 1 }])", "Probe has no field \"numbr\""},
        {R"("components": [{ "type": "Probe", "number": 1.5 }])", "expected a whole number"},
        {R"("components": [{ "type": "Probe", "other": "nobody" }])", "there is no object \"nobody\""},
        {R"("components": [{ "type": "Probe", "OnPoked": ["Probe.Nope"] }])", "Probe has no member \"Nope\""},
        {R"("components": [{ "type": "Probe", "OnPoked": ["GameObject.SetPosition"] }])",
         "GameObject.SetPosition takes a vector"},
        {R"("components": [{ "type": "Probe", "made": "bad" }])", "\"bad\" refers to itself in a loop"},
        {R"("extends": "bad")", "\"bad\" extends itself in a loop"},
        {R"("extends": "../secret")", "there is no asset"},
        {R"("name": "${missing}")", "no \"with\" gives the parameter \"missing\""},
    };
    for (const auto& [body, message] : cases) {
        Define("bad", fmt::format("{{\n{} }}", body));
        EXPECT_THAT([] { LoadAsset<Template>("bad"); },
                    ThrowsMessage<DataError>(HasSubstr(std::string("bad.json:2: ") + message)));
    }
    EXPECT_THAT([] { Json::Parse("[1,\n2,,]", "f"); }, ThrowsMessage<DataError>(HasSubstr("f:2:")));
    // Deep nesting has to end in an error of the parser's own and not exhaust the stack.
    EXPECT_THAT([] { Json::Parse(std::string(100'000, '['), "f"); },
                ThrowsMessage<DataError>(HasSubstr("too deeply")));
}

TEST_F(SceneTest, ScenesLoadBetweenFramesAndKeepWhatAsksToStay) {
    Define("scenes/Next", R"({ "children": [{ "name": "new", "components": ["Probe"] }] })");
    LoadFirst(R"({ "name": "kept", "components": ["KeepAcrossSceneLoads"] }, { "name": "old" })");
    Scenes::ObserveLoaded().Subscribe(Lifespan::OfRuntime(),
                                      [](const SceneLoad& load) { Slot<Diary>().push_back(load.name); });

    Scenes::Load("Missing", LoadMode::Single);
    Scenes::Load("Next", LoadMode::Additive);
    // Load only queues the scene; nothing of it exists before the next frame.
    EXPECT_FALSE(Scenes::Find("new"));
    Step();
    // The missing scene is recorded as a fault and does not keep the load queued after it from
    // happening.
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("scenes/Missing")));
    // The scene's objects are awake and enabled by the time that its load is announced.
    EXPECT_THAT(Told(), ElementsAre("new.awake", "new.enable", "Next"));
    EXPECT_TRUE(Scenes::Find("old"));

    Scenes::Load("Next", LoadMode::Single);
    Step();
    EXPECT_FALSE(Scenes::Find("old"));
    EXPECT_TRUE(Scenes::Find("kept"));
    // The Probe of the additive load went with the old scene, so only the newly loaded one is
    // left.
    EXPECT_EQ(Scenes::FindAll<Probe>().size(), 1u);
}

TEST_F(SceneTest, ReparentingKeepsThePoseInTheWorld) {
    Add(R"({ "name": "a", "position": [1, 2, 3], "rotation": 90, "scale": 2 }, { "name": "b", "position": [5, 0, 0] })");
    GameObject& b = Find("b");
    b.SetParent(&Find("a"));
    // Under a parent that is moved, turned and scaled by 2, the local pose has to be recomputed
    // for the world pose to stay. Afterwards b follows its parent: one unit in x takes it from 5
    // to 6.
    EXPECT_LT(glm::distance(b.Position(), Vec3(5, 0, 0)), 1e-5);
    EXPECT_LT(glm::distance(b.Forward(), kForward), 1e-5);
    Find("a").SetPosition({2, 2, 3});
    EXPECT_LT(glm::distance(b.Position(), Vec3(6, 0, 0)), 1e-5);
    // b is a child of a, so this would close a circle in the hierarchy.
    EXPECT_THROW(Find("a").SetParent(&b), Error);
}

TEST_F(SceneTest, ThePoolReusesACopyOnce) {
    Define("spark", "{}");
    const Template& spark = *LoadAsset<Template>("spark");
    GameObject& first = ObjectPool::Spawn(spark, {});
    ObjectPool::Despawn(first);
    // The second Despawn must have no effect. If the copy entered the pool twice, both spawns
    // below would hand out the same object.
    ObjectPool::Despawn(first);
    EXPECT_EQ(&ObjectPool::Spawn(spark, {}), &first);
    EXPECT_NE(&ObjectPool::Spawn(spark, {}), &first);
}

}  // namespace
}  // namespace engine
