/*
 * Runs servants that gather one kind of resource and carry it to a storage. Awake prepares the
 * roster entry, the storage lookup and the tool that the other methods rely on. The base class's
 * periodic check fills `target` through CheckTarget, and StartBehaviour opens a round:
 * GoForCollecting walks to sources until the load is full, then GoForStoring walks to a storage.
 * Another call to StartBehaviour begins the next round.
 */
#include "agents/servants/ServantBehaviour.h"

#include <algorithm>

#include "buildings/usable/Storage.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/reactive/Roster.h"
#include "engine/reactive/Timers.h"
#include "gathering/characters/Character.h"
#include "gathering/characters/Player.h"
#include "gathering/characters/Tool.h"

namespace agents {

using buildings::Storage;
using engine::Stream;
using Servants = engine::Roster<ServantBehaviour>;

namespace {
/// Seconds into a round after which a servant picks another spot, in case its first was a bad one.
constexpr float kStuckDelay = 3;
constexpr float kStorageSearchInterval = 2;
}  // namespace

void AICollectedResource::Describe(engine::Schema<AICollectedResource>& schema) {
    schema.Base<LimitedResourceBehaviour>();
    schema.Field("resourceTemplate", &AICollectedResource::resourceTemplate);
}

void AICollectedResource::Prepare() {
    // A template set in data wins. Otherwise the servant's own target resource is used, which
    // requires a ServantBehaviour on the same object.
    if (!resourceTemplate) resourceTemplate = Object().RequireComponent<ServantBehaviour>().targetResource;
}

Storage* ServantStorage::Get() {
    // The storage found is kept, and the scene is searched again only while none is held or after
    // the held one is destroyed. The first that accepts the resource is taken, not the nearest,
    // and acceptance is not tested again later.
    if (storage) return storage.Get();
    for (Storage* candidate : engine::Scenes::FindAll<Storage>()) {
        if (candidate->AcceptsResource(*resource)) return (storage = candidate).Get();
    }
    return nullptr;
}

void ServantBehaviour::Describe(engine::Schema<ServantBehaviour>& schema) {
    schema.Base<agents::BaseBehaviour>();
    schema.Required("targetResource", &ServantBehaviour::targetResource);
    schema.Field("targetRandomizationAmount", &ServantBehaviour::targetRandomizationAmount);
    schema.Method("Count", &ServantBehaviour::Count);
    schema.Method("CountOfResource", &ServantBehaviour::CountOfResource);
    schema.Method("StorageEmpty", &ServantBehaviour::StorageEmpty);
    schema.Method("StorageFull", &ServantBehaviour::StorageFull);
}

std::vector<ServantBehaviour*> ServantBehaviour::All() {
    return Servants::Members();
}

int ServantBehaviour::Count() {
    return Servants::Count();
}

int ServantBehaviour::CountOfResource(const gathering::IResource& resource) {
    // Servants are matched by resource key: with three servants on keys A, B and A, asking for A
    // gives 2.
    return static_cast<int>(std::ranges::count(All(), resource.Key(), &ServantBehaviour::TargetResourceType));
}

// Without a storage this is true, and so is StorageFull, so the one does not rule out the other.
// Both need `servantStorage`, which Awake fills.
bool ServantBehaviour::StorageEmpty() {
    const Storage* storage = servantStorage.value().Get();
    return !storage || storage->IsEmpty();
}

bool ServantBehaviour::StorageFull() {
    const Storage* storage = servantStorage.value().Get();
    return !storage || storage->IsFull();
}

void ServantBehaviour::Awake() {
    // Bound to the component's lifetime and not to its being enabled, so a disabled servant still
    // counts in Count and CountOfResource.
    Servants::Join(*this, Lifetime());
    servantStorage.emplace(targetResource);
    auto& character = Object().RequireComponent<gathering::Character>();
    character.SetOwner(gathering::Player::Instance());
    // The character must have a tool for the target resource, as the next line and CheckTarget use
    // it without a test.
    tool = character.GetToolFor(*targetResource);
    tool->SetIsEnabled(true);
}

ServantBehaviour::Source* ServantBehaviour::CheckTarget() {
    // The tool's level is read at each check, so a change of level affects the choice from the
    // next check on.
    Source* source =
        Source::GetClosestByResource(TargetResourceType(), Object().Position(), *this, tool->CurrentLevel());
    engine::Log::Info("[{}] Servant updating target", Object().Name());
    if (source) engine::Log::Info("[{}] New Target", Object().Name());
    return source;
}

void ServantBehaviour::StartBehaviour() {
    // Renewing `round` ends whatever is left of the previous one, so two rounds never steer the
    // agent at once. Collecting and storing share this span and end together when it is renewed.
    const engine::Lifespan span = round.Renew(Lifetime());
    const Stream<> full = Object().RequireComponent<AICollectedResource>().ObserveFull();
    // The full load completes the collecting stream, and its completion callback starts the
    // storing. GoForStoring is called only at that point, so its search for a storage begins after
    // the collecting.
    GoForCollecting().TakeUntil(full).Subscribe(
        span, [] {}, [this, span] { GoForStoring().Subscribe(span, [] {}); });
}

Stream<> ServantBehaviour::GoForCollecting() {
    // The assignment changes inside the map, ahead of the filter below, so that losing a target
    // also takes the servant off the old source's list.
    const Stream<> changes = target.Observe().Map([this](const engine::Handle<Source>& source) {
        JoinTarget(source);
        return engine::Unit();
    });
    // The timer fires once and repeats the walk towards the same target with a new random spot;
    // SwitchMap drops the walk before it. The filter is needed because WalkToTarget dereferences
    // the target.
    return Merge(changes, engine::Timer(kStuckDelay))
        .Filter([this] { return static_cast<bool>(target.Get()); })
        .SwitchMap([this] { return WalkToTarget(); });
}

void ServantBehaviour::JoinTarget(const engine::Handle<Source>& source) {
    // Removal comes before the addition: going from source A to source B, the servant leaves A's
    // list and then enters B's. With no new source it stops after leaving.
    if (prevTarget) prevTarget->AssignedServants().Remove(*this);
    if (!source) return;
    source->AssignedServants().Add(*this);
    prevTarget = source;
}

Stream<> ServantBehaviour::WalkToTarget() {
    // Drawn once per walk, so servants that share a source head for different spots. With an
    // amount of 2 the spot lies at most 2 metres from the source, and with 0 it is the source
    // itself.
    const engine::Vec3 offset = engine::Random::Shared().InsideUnitSphere() * targetRandomizationAmount;
    randomTarget = target.Get()->Object().Position() + offset;
    // At the source it stands, and others walk around it.
    const Stream<> arrival = ObserveReachedTarget().Map([this] {
        // Steer reverses both switches when the next walk begins.
        agent->SetEnabled(false);
        obstacle->SetEnabled(true);
        return engine::Unit();
    });
    // Subscribing to `arrival` here is what makes its switches run, so the event that ends the
    // walk also makes the servant stand. `stop` ends the walk without them.
    return Seek(TargetPosition()).TakeUntil(Merge(arrival, stop.Observe()));
}

// The search runs at once and then every two seconds until a storage turns up; First ends the
// polling and SwitchMap starts the walk. `stop` is applied last, so it ends the search as well as
// the walk.
Stream<> ServantBehaviour::GoForStoring() {
    // Serves as the test in the filter, the goal of the walk and the storage that must be reached,
    // so touching a different storage on the way does not count as arriving.
    const auto storage = [this] { return servantStorage.value().Get(); };
    // Without a storage it waits where it is and keeps looking.
    return engine::Interval(kStorageSearchInterval)
        .StartWith()
        .Filter(storage)
        .First()
        .SwitchMap(
            [this, storage] { return Seek(storage()->Object()).TakeUntil(ObserveReached<Storage>(storage)); })
        .TakeUntil(stop.Observe());
}

}  // namespace agents
