/*
 * Keeps the player's stock as a list of entries, built from the data's kinds on the first call
 * that needs it. Reading one amount, spending and adding all go through one lookup by key, which
 * throws for a kind outside that list. Saving flattens the entries into a map from key text to
 * amount, and loading feeds such a map back through the ordinary addition.
 */
#include "gathering/characters/Player.h"

#include <algorithm>
#include <map>

#include "engine/core/Faults.h"
#include "framework/blackboards/Accessors.h"
#include "gathering/persistence/Persistency.h"

namespace gathering {

using SavedAmounts = std::map<std::string, int>;

void Player::Describe(engine::Schema<Player>& schema) {
    schema.Field("playerResources", &Player::playerResources);
    schema.Method("Instance", &Player::Instance);
    // There is one stock, so data need not say which.
    schema.Method(
        "GetAmount", +[](const Resource& kind) { return Instance().GetAmount(kind); });
    schema.Method(
        "ObserveAmount", +[](const Resource& kind) { return Instance().Entry(kind.Key()).ObserveAmount(); });
    schema.Method(
        "ObserveResourceChange", +[] { return Instance().ObserveResourceChange(); });
    schema.Method(
        "HasResource",
        +[](const Resource& kind, int amount) { return Instance().HasResource(kind, amount); });
    schema.Method(
        "AddResource", +[](const Resource& kind, int amount) { Instance().AddResource(kind, amount); });
    schema.Method(
        "Spend", +[](const Resource& kind, int amount) { Instance().Spend(kind.Key(), amount); });
}

// Entries are made from the key alone, so an amount on the data's template is not carried over. A
// deque keeps its elements in place as it grows at the end, so the references that `Entry` hands
// out stay valid.
std::deque<Resource>& Player::Resources() const {
    if (resources.empty()) {
        for (const auto& kind : playerResources) resources.emplace_back(kind->Key());
    }
    return resources;
}

Resource* Player::FindEntry(const ResourceKey& key) const {
    std::deque<Resource>& entries = Resources();
    const auto found = std::ranges::find(entries, key, &Resource::Key);
    return found == entries.end() ? nullptr : &*found;
}

Resource& Player::Entry(const ResourceKey& key) const {
    Resource* entry = FindEntry(key);
    if (!entry) throw ResourceNotFound(Resource(key));
    return *entry;
}

// The stock is not checked here: with 5 in stock, spending 8 passes -3 to `SetAmount`.
// `HasResource` and `ClampAmountWithResource` answer beforehand what can be paid.
void Player::Spend(const ResourceKey& key, int amount) {
    Resource& entry = Entry(key);
    entry.SetAmount(engine::SaturatingSubtract(entry.CurrentAmount(), amount));
}

void Player::AddResource(const IResource& resource) {
    Resource& entry = Entry(resource.Key());
    entry.SetAmount(engine::SaturatingAdd(entry.CurrentAmount(), resource.CurrentAmount()));
}

void Player::AddResource(const Resource& kind, int amount) {
    AddResource(Resource(kind.Key(), amount));
}

// An amount of 0 is met even by an empty stock, where the overload without an amount says false.
bool Player::HasResource(const IResource& resource, int amount) const {
    return GetAmount(resource) >= amount;
}

int Player::ClampAmountWithResource(const IResource& resource, int amount) const {
    return std::min(GetAmount(resource), amount);
}

ResourceList Player::OwnedResources() const {
    return {Resources().begin(), Resources().end()};
}

engine::Stream<engine::Handle<IResource>> Player::ObserveResourceChange() const {
    std::vector<engine::Stream<engine::Handle<IResource>>> changes;
    for (const auto& entry : OwnedResources())
        changes.push_back(entry->ObserveAmount().Map([entry] { return entry; }));
    return engine::Merge(changes);
}

void Player::SaveResources(const std::string& key) const {
    SavedAmounts amounts;
    for (const Resource& entry : Resources()) amounts[entry.Key().ToString()] = entry.CurrentAmount();
    Persistency::Save(key, amounts);
}

// With 10 present and 50 saved the entry ends at 60, so a second call with the same key would add
// the 50 again.
void Player::LoadResources(const std::string& key) {
    if (framework::TempVars::Instance().GetVariableValue<bool>("PlayerDied")) return;
    for (const auto& [kind, amount] : Persistency::Load(key, SavedAmounts())) {
        // Caught for each kind separately, so one unknown kind does not keep the later ones from
        // loading.
        try {
            AddResource(Resource(ResourceKey(kind), amount));
        } catch (const ResourceNotFound& error) {
            engine::Faults::Notice(error.what());
        }
    }
}

}  // namespace gathering
