/*
 * Feeds the labels, bars and buttons of building views from game data. The storage bar is live:
 * after a game start it redraws at each change of amount or capacity. The two binders read their
 * variable in OnEnable alone, so a later change shows at the next enabling. The trade button
 * passes calls on to its widgets and decides nothing about the trade.
 */
#include "interface/views/BuildingWidgets.h"

#include <algorithm>

#include "buildings/usable/Storage.h"
#include "engine/core/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "framework/state/GameStateObservables.h"
#include "interface/hud/ResourceEntry.h"

namespace interface {

using RequirementsBinder = BindToHybridVariable_RequirementPairCollection;

void StorageCapacityBar::Describe(engine::Schema<StorageCapacityBar>& schema) {
    schema.Required("text", &StorageCapacityBar::text);
    schema.Required("progressor", &StorageCapacityBar::progressor);
    schema.Field("fullColor", &StorageCapacityBar::fullColor);
}

void StorageCapacityBar::Awake() {
    storedResource = Object().GetComponentInParents<buildings::StoredResource>();
    // Taken in Awake, before Start can paint the bar in its full colour; read later, that colour
    // could be kept as the normal one.
    color = progressor->GetColor();
}

void StorageCapacityBar::Start() {
    UpdateBar();
    // SwitchMap drops the earlier pair of streams at a new game start, so one change doesn't
    // redraw the bar several times.
    framework::GameStateObservables::Instance()
        .ObserveGameStart()
        .SwitchMap(
            [this] { return Merge(storedResource->ObserveCapacity(), storedResource->ObserveAmount()); })
        .Subscribe(Lifetime(), [this] { UpdateBar(); });
}

void StorageCapacityBar::UpdateBar() const {
    const int amount = storedResource->CurrentAmount();
    const int capacity = storedResource->Capacity();
    // Nothing more goes in until the player takes some.
    const bool full = capacity > 0 && amount >= capacity;
    // At a capacity of 10, an amount of 7 reads "7 / 10" and 10 reads "Full: 10". A capacity of 0
    // never counts as full and reads "0 / 0" when empty.
    text->SetText(full ? fmt::format("Full: {0}", amount) : fmt::format("{0} / {1}", amount, capacity));
    progressor->SetColor(full ? fullColor.value_or(color) : color);
    progressor->SetMax(static_cast<float>(capacity));
    progressor->SetValue(static_cast<float>(amount));
}

void BindToHybridVariable_Int::Describe(engine::Schema<BindToHybridVariable_Int>& schema) {
    schema.Required("variable", &BindToHybridVariable_Int::variable);
    schema.Required("text", &BindToHybridVariable_Int::text);
    schema.Field("format", &BindToHybridVariable_Int::format);
    schema.Field("formatText", &BindToHybridVariable_Int::formatText);
}

void BindToHybridVariable_Int::OnEnable() {
    const std::string digits = std::to_string(variable.Value());
    // With formatting on, a pattern of "x{0}" and a value of 5 give "x5".
    text->SetText(format ? engine::FillPattern(formatText, digits) : digits);
}

void RequirementsBinder::Describe(engine::Schema<RequirementsBinder>& schema) {
    schema.Required("requirements", &RequirementsBinder::requirements);
    schema.Required("entries", &RequirementsBinder::entries);
}

void RequirementsBinder::OnEnable() {
    // All are hidden first, so that a kind which the cost no longer names doesn't keep its old
    // number on screen.
    for (const auto& entry : entries) entry->Object().SetActive(false);
    for (const buildings::RequirementPair& pair : requirements.Value().ToArray()) {
        // The entries are presets, so they match by their manual resource, and the amount is
        // written once instead of being followed.
        const auto entry = std::ranges::find_if(
            entries, [&](const auto& preset) { return preset->IsOfResource(pair.Resource()); });
        if (entry == entries.end()) throw engine::Error("there is no entry for {}", pair.ResourceKey);
        (*entry)->SetText(std::to_string(pair.Amount));
        (*entry)->Object().SetActive(true);
    }
}

void TradeButton::Describe(engine::Schema<TradeButton>& schema) {
    schema.Required("sourceResourceAmount", &TradeButton::sourceResourceAmount);
    schema.Required("button", &TradeButton::button);
    schema.Method("SetSourceColor", &TradeButton::SetSourceColor);
    schema.Method("Interactive", &TradeButton::Interactive);
    schema.Method("SetInteractive", &TradeButton::SetInteractive);
}

void TradeButton::SetSourceColor(engine::Color color) const {
    sourceResourceAmount->SetColor(color);
}

bool TradeButton::Interactive() const {
    return button->Interactable();
}

void TradeButton::SetInteractive(bool interactive) const {
    button->SetInteractable(interactive);
}

}  // namespace interface
