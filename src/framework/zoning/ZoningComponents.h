#pragma once

#include <functional>
#include <string>

#include "engine/data/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class Signal;
struct SignalRaise;
}  // namespace engine

namespace framework {

class Zoning;

/// Keeps its object active only while its own zone is the one applied.
class ZonedProp final : public engine::Component {
public:
    static void Describe(engine::Schema<ZonedProp>& schema);

    void Init(const Zoning& zoning);

private:
    std::string ownerZoneTag;
};

/// Lets every `ZonedProp` on and under its object follow a zoning.
class PropActivator final : public engine::Component {
public:
    static void Describe(engine::Schema<PropActivator>& schema);

private:
    void Awake() override;

    engine::Asset<Zoning> zoning;
};

/// Applies a zone at every so many signals, which all appliers count together. Its object also needs a
/// `SingletonSceneObject` and a `KeepAcrossSceneLoads`.
class ZoningApplier final : public engine::Component {
public:
    static void Describe(engine::Schema<ZoningApplier>& schema);

private:
    void Awake() override;
    void OnCounted(const engine::Asset<engine::Signal>& signal,
                   std::function<void(const engine::SignalRaise&)> apply);
    bool Count() const;
    void ApplyIndexed(const engine::SignalRaise& raise) const;

    engine::Asset<engine::Signal> applyOrderedZoning;
    engine::Asset<engine::Signal> applyIndexedZoning;
    engine::Asset<engine::Signal> applyRandomZoning;
    engine::Asset<Zoning> zoning;
    int signalCountToApply = 3;
};

}  // namespace framework
