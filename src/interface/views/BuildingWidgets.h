#pragma once

#include <optional>
#include <string>
#include <vector>

#include "buildings/costs/RequirementPair.h"
#include "framework/blackboards/HybridVariable.h"

namespace engine {
class Button;
class Label;
class ProgressBar;
}  // namespace engine

namespace buildings {
class StoredResource;
}

namespace interface {

class ResourceEntry;

/// How full the storage above it is. A full one says so, in its own colour, until it is emptied.
class StorageCapacityBar final : public engine::Component {
public:
    static void Describe(engine::Schema<StorageCapacityBar>& schema);

private:
    void Awake() override;
    void Start() override;
    void UpdateBar() const;

    engine::Handle<engine::Label> text;
    engine::Handle<engine::ProgressBar> progressor;
    engine::Handle<buildings::StoredResource> storedResource;
    std::optional<engine::Color> fullColor;  ///< Of the bar while full; unset, it keeps its colour.
    engine::Color color;                     ///< Of the bar otherwise.
};

/// Writes a tuning value into a label each time it is enabled.
class BindToHybridVariable_Int final : public engine::Component {
public:
    static void Describe(engine::Schema<BindToHybridVariable_Int>& schema);

private:
    void OnEnable() override;

    framework::HybridVariable<int> variable;
    engine::Handle<engine::Label> text;
    bool format = false;
    std::string formatText;  ///< "{0}" stands for the value.
};

/// Shows a cost in preset entries each time it is enabled. A kind without an entry is a fault.
class BindToHybridVariable_RequirementPairCollection final : public engine::Component {
public:
    static void Describe(engine::Schema<BindToHybridVariable_RequirementPairCollection>& schema);

private:
    void OnEnable() override;

    framework::HybridVariable<buildings::RequirementPairCollection> requirements;
    std::vector<engine::Handle<ResourceEntry>> entries;
};

/// What a trade panel's graph can change of one trade's button.
class TradeButton final : public engine::Component {
public:
    static void Describe(engine::Schema<TradeButton>& schema);

    void SetSourceColor(engine::Color color) const;
    bool Interactive() const;
    void SetInteractive(bool interactive) const;

private:
    engine::Handle<engine::Label> sourceResourceAmount;  ///< What the player gives.
    engine::Handle<engine::Button> button;
};

}  // namespace interface
