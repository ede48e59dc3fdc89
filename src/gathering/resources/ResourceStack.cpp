/*
 * Keeps a pile of items in step with the load found on or above the object. Each new amount
 * becomes a difference from the last one, which Add or Remove spreads over the stack sets. Adding
 * runs forwards through the sorted sets and removing runs backwards, so the last set filled is the
 * first emptied.
 */
#include "gathering/resources/ResourceStack.h"

#include <algorithm>

#include "agents/servants/ServantBehaviour.h"
#include "engine/data/Schema.h"

namespace gathering {

// SpawnedItems and MaxSize are left out, being runtime state that the stack fills in itself.
void ResourceStack::StackSet::Describe(engine::Schema<StackSet>& schema) {
    schema.Field("FillPriorityIndex", &StackSet::FillPriorityIndex);
    schema.Required("Transform", &StackSet::Transform);
}

void ResourceStack::Registrations::Describe(engine::Schema<Registrations>& schema) {
    schema.Required("StackItemTemplate", &Registrations::StackItemTemplate);
    schema.Required("StackSets", &Registrations::StackSets);
}

void ResourceStack::Settings::Describe(engine::Schema<Settings>& schema) {
    schema.Required("MaxStackSize", &Settings::MaxStackSize);
    schema.Field("GapBetweenItems", &Settings::GapBetweenItems);
    schema.Field("Rotation", &Settings::Rotation);
    schema.Field("Scale", &Settings::Scale);
}

void ResourceStack::Describe(engine::Schema<ResourceStack>& schema) {
    schema.Required("registrations", &ResourceStack::registrations);
    schema.Required("settings", &ResourceStack::settings);
    schema.Method("Add", &ResourceStack::Add);
    schema.Method("Remove", &ResourceStack::Remove);
}

void ResourceStack::Awake() {
    // Sorting and sizing must precede the subscription, which delivers the current load at once:
    // with MaxSize still 0 each set would count as full. Sets of equal priority keep their
    // configured order.
    std::ranges::stable_sort(registrations.StackSets, {}, &StackSet::FillPriorityIndex);
    for (StackSet& set : registrations.StackSets) set.MaxSize = settings.MaxStackSize;

    const auto* load = Object().GetComponentInParents<agents::AICollectedResource>();
    if (!load) throw engine::Error("there is no AICollectedResource on or above the object");
    load->ObserveAmount().Subscribe(Lifetime(), [this](int amount) {
        // From 5 to 8 this calls Add(3) and Remove(-3); a count of 0 or less does nothing, so at
        // most one of the two acts.
        const int before = std::exchange(currentAmount, amount);
        Add(engine::SaturatingSubtract(amount, before));
        Remove(engine::SaturatingSubtract(before, amount));
    });
}

void ResourceStack::Add(int count) {
    for (StackSet& set : registrations.StackSets) {
        // The count carries over to the next set. Two empty sets of 4 take 8 of 10, and the other
        // 2 are dropped.
        for (; count > 0 && !set.IsFull(); --count) Push(set);
    }
}

void ResourceStack::Push(StackSet& set) const {
    engine::GameObject& item = registrations.StackItemTemplate->Instantiate(&*set.Transform);
    // Uses the size before this item is added: with a gap of 0.2 the first item is raised by 0 and
    // the third by 0.4, on top of the template's own position.
    const float height = settings.GapBetweenItems * static_cast<float>(set.SpawnedItems.size());
    item.SetLocalRotation(engine::Euler(settings.Rotation));
    item.SetLocalScale(item.LocalScale() * settings.Scale);
    item.SetLocalPosition(item.LocalPosition() + engine::kUp * height);
    set.SpawnedItems.emplace_back(item);
}

void ResourceStack::Remove(int count) {
    for (auto set = registrations.StackSets.rbegin(); set != registrations.StackSets.rend(); ++set) {
        for (; count > 0 && !set->IsEmpty(); --count) {
            // An item may already be gone; its entry is still removed and counted.
            if (const auto top = set->SpawnedItems.back()) top->Destroy();
            set->SpawnedItems.pop_back();
        }
    }
}

}  // namespace gathering
