/*
 * Connects signals and scene objects to a zoning asset. The applier counts signal raises and, when
 * enough have come, has the zoning apply an ordered, indexed or random zone. The zoning then
 * announces that zone, and each prop initialised by an activator shows or hides its object by
 * comparing tags.
 */
#include "framework/zoning/ZoningComponents.h"

#include "engine/data/Schema.h"
#include "engine/graph/Signal.h"
#include "framework/state/Singletons.h"
#include "framework/zoning/Zoning.h"

namespace framework {
namespace {

// One count for all appliers and all three of their signals, held in a slot outside any component.
struct SharedCount {
    int signalCount = 0;
};

}  // namespace

void ZonedProp::Describe(engine::Schema<ZonedProp>& schema) {
    schema.Field("ownerZoneTag", &ZonedProp::ownerZoneTag);
    schema.Method("Init", &ZonedProp::Init);
}

void ZonedProp::Init(const Zoning& zoning) {
    zoning.ObserveZoneApplied().Subscribe(
        Lifetime(), [this](const Zone& zone) { Object().SetActive(zone.Tag() == ownerZoneTag); });
}

void PropActivator::Describe(engine::Schema<PropActivator>& schema) {
    schema.Required("zoning", &PropActivator::zoning);
}

void PropActivator::Awake() {
    // Inactive children are included, or a prop that starts hidden would never subscribe and no
    // zone could show it.
    for (ZonedProp* prop : Object().GetComponentsInChildren<ZonedProp>(engine::Search::IncludeInactive)) {
        prop->Init(*zoning);
    }
}

void ZoningApplier::Describe(engine::Schema<ZoningApplier>& schema) {
    schema.Field("applyOrderedZoning", &ZoningApplier::applyOrderedZoning);
    schema.Field("applyIndexedZoning", &ZoningApplier::applyIndexedZoning);
    schema.Field("applyRandomZoning", &ZoningApplier::applyRandomZoning);
    schema.Required("zoning", &ZoningApplier::zoning);
    schema.Field("signalCountToApply", &ZoningApplier::signalCountToApply);
}

void ZoningApplier::Awake() {
    // The applier's object must carry both components, which keep it unique by identifier and
    // alive across scene loads.
    Object().RequireComponent<SingletonSceneObject>();
    Object().RequireComponent<KeepAcrossSceneLoads>();
    OnCounted(applyOrderedZoning, [this](const auto&) { zoning->ApplyOrdered(); });
    OnCounted(applyIndexedZoning, [this](const auto& raise) { ApplyIndexed(raise); });
    OnCounted(applyRandomZoning, [this](const auto&) { zoning->ApplyRandom(); });
}

void ZoningApplier::OnCounted(const engine::Asset<engine::Signal>& signal,
                              std::function<void(const engine::SignalRaise&)> apply) {
    // The filter has a side effect: each raise that reaches it advances the count. A signal that
    // isn't assigned is skipped.
    if (signal) signal->Observe().Filter([this] { return Count(); }).Subscribe(Lifetime(), std::move(apply));
}

bool ZoningApplier::Count() const {
    int& count = engine::Slot<SharedCount>().signalCount;
    // With a threshold of 3, two raises are swallowed and the third applies and resets the count.
    // As the count is shared, two ordered raises followed by a random one apply a random zone. A
    // threshold of 1 or less lets every raise through.
    if (++count < signalCountToApply) return false;
    count = 0;
    return true;
}

void ZoningApplier::ApplyIndexed(const engine::SignalRaise& raise) const {
    // Runs only for the raise that completes the count, so arguments of swallowed raises are not
    // checked. The range of the index is checked by the zoning.
    if (raise.Args.empty() || raise.Args.front().Kind() != engine::ValueKind::Int) {
        throw engine::Error("the signal's first argument must be the index of a zone");
    }
    zoning->Apply(raise.Args.front().As<int>());
}

}  // namespace framework
