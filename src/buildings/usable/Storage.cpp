/*
 * Keeps a building's stock in step with deliveries, withdrawals, the building's level and the
 * save. `Storage` takes influences and handles saving, while the amount itself lives in the
 * `StoredResource` on the same object, which `Awake` must find before the other methods can use
 * it. Only the amount is saved; the capacity comes back through the level.
 */
#include "buildings/usable/Storage.h"

#include "buildings/costs/CostBlackboards.h"
#include "buildings/usable/LoadOrder.h"
#include "buildings/usable/UpgradeBuilding.h"
#include "gathering/influence/Refusals.h"
#include "gathering/persistence/Persistency.h"

namespace buildings {

using gathering::Persistency;

void StoredResource::Describe(engine::Schema<StoredResource>& schema) {
    schema.Base<LimitedResourceBehaviour>();
    schema.Method("ObserveCapacity", &StoredResource::ObserveCapacity);
}

void StoredResource::UpgradeStats(const IUpgradable& upgradable) {
    CurrentBuildingStats::Instance().UpdateStat(upgradable.CurrentLevel(), capacity);
    // Sent after the update so that listeners get the new capacity, and sent even if the level
    // left it unchanged.
    capacityChanged.Emit(Capacity());
}

void StoredResource::Withdraw(gathering::IInfluencer& influencer) {
    // The amount is noted before the store is reduced. With 12 inside, listeners receive a packet
    // of 12 and already find the store emptied.
    gathering::Resource packet(Key(), CurrentAmount());
    Reduce(packet.CurrentAmount());
    OnEveryInfluenced.Invoke({influencer, packet, nullptr});
}

void Storage::Describe(engine::Schema<Storage>& schema) {
    schema.Base<BaseInteractableBuilding>();
    schema.Field("servantCapacityVariable", &Storage::servantCapacityVariable);
    schema.Method("StoredResource", &Storage::StoredResource);
    schema.Method("IsFull", &Storage::IsFull);
    schema.Method("IsEmpty", &Storage::IsEmpty);
    schema.Method("RefuseIfEmpty", &Storage::RefuseIfEmpty);
    schema.Method("AcceptsResource", &Storage::AcceptsResource);
}

void Storage::RefuseIfEmpty() const {
    if (IsEmpty()) throw gathering::StorageIsEmptyException();
}

bool Storage::AcceptsResource(const gathering::IResource& resource) const {
    return storedResource->SameWithResource(resource);
}

engine::Stream<> Storage::ObserveSave() {
    return Persistency::ObserveSave();
}

void Storage::Save(const std::string& key) {
    Persistency::Save(key, storedResource->CurrentAmount());
}

void Storage::Load(const std::string& key) {
    // A key that was never saved counts as an empty store.
    storedResource->SetAmount(Persistency::Load(key, 0));
}

void Storage::UpgradeStats(const IUpgradable& upgradable) {
    CurrentBuildingStats::Instance().UpdateStat(upgradable.CurrentLevel(), servantCapacityVariable);
}

void Storage::Awake() {
    BaseInteractableBuilding::Awake();
    storedResource = Object().RequireComponent<buildings::StoredResource>();
    // Fails on waking if the data lists the two the wrong way round, rather than letting the
    // amount load against the capacity of an unraised level.
    RequireLoadedAfter<UpgradeBuilding>(*this);
}

void Storage::OnInternalInfluenced(gathering::IInfluencer&, gathering::IResource* change) {
    // An influence may come without a resource; it then leaves the stock alone.
    if (change) storedResource->Increase(change->CurrentAmount());
}

}  // namespace buildings
