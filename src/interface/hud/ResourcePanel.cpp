/*
 * Fills panels with one live entry per resource, from a list that each subclass supplies.
 * BuildPanel asks Resources and DestroyWhenZero, and the entries then follow the amounts by
 * themselves until the next build. The player's panel builds when enabled and registers itself in
 * a shared slot, through which other code can ask it for flying icons. The requirements panel
 * needs Init before a game start can fill it.
 */
#include "interface/hud/ResourcePanel.h"

#include "engine/data/Schema.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "framework/state/GameStateObservables.h"
#include "gathering/characters/Player.h"
#include "interface/hud/ResourceEntry.h"
#include "interface/hud/ResourceIcons.h"

namespace interface {
namespace {

/// A poured piece's size is in metres.
constexpr float kUnitsPerMetre = 100;

}  // namespace

void ResourcePanel::Describe(engine::Schema<ResourcePanel>& schema) {
    schema.Required("resourceEntryTemplate", &ResourcePanel::resourceEntryTemplate);
    schema.Required("entryParent", &ResourcePanel::entryParent);
    schema.Method("BuildPanel", &ResourcePanel::BuildPanel);
    schema.Method("GetEntry", &ResourcePanel::GetEntry);
}

void ResourcePanel::BuildPanel() {
    const std::optional<gathering::ResourceList> resources = Resources();
    // Leaves before anything is destroyed, so a missing list keeps the panel as it was, while an
    // empty list clears it.
    if (!resources) return;
    DestroyCurrent();
    entries.clear();
    for (const auto& resource : *resources) {
        // A paid cost has to be skipped here: Bind delivers the current amount before the flag
        // below is set, so an entry bound at 0 would stay and show "0".
        if (DestroyWhenZero() && resource->CurrentAmount() == 0) continue;
        auto& entry = resourceEntryTemplate->Instantiate(entryParent.Get()).RequireComponent<ResourceEntry>();
        entry.Bind(*resource);
        entry.SetDestroyWhenZero(DestroyWhenZero());
        entries.emplace_back(entry);
    }
}

ResourceEntry* ResourcePanel::GetEntry(const gathering::IResource& resource) const {
    for (const auto& entry : entries) {
        // An entry that reached zero may have destroyed its object, which leaves an empty handle
        // in the list; the test steps over it.
        if (entry && entry->IsOfResource(resource)) return entry.Get();
    }
    return nullptr;
}

void ResourcePanel::DestroyCurrent() {
    for (engine::GameObject* child : entryParent->Children()) {
        child->SetActive(false);  // Or it would be drawn once more, beside its replacement.
        child->Destroy();
    }
}

void PlayerResourcesPanel::Describe(engine::Schema<PlayerResourcesPanel>& schema) {
    schema.Base<ResourcePanel>();
    schema.Required("slidingResourceTemplate", &PlayerResourcesPanel::slidingResourceTemplate);
    schema.Required("resourceIconsRepository", &PlayerResourcesPanel::resourceIconsRepository);
    schema.Method("Instance", &PlayerResourcesPanel::Instance);
}

engine::Handle<PlayerResourcesPanel> PlayerResourcesPanel::Instance() {
    return engine::Slot<engine::Handle<PlayerResourcesPanel>>();
}

engine::RectTransform& PlayerResourcesPanel::CreateSlidingResource(engine::Vec2 screenPos, engine::Vec2 size,
                                                                   const gathering::IResource& resource,
                                                                   engine::Vec3 scale) {
    auto& image = slidingResourceTemplate->Instantiate(&Object()).RequireComponent<engine::Image>();
    // Beneath the entries, so that it never hides a number; it slips under its own on arrival.
    image.Object().SetSiblingIndex(0);
    image.SetSprite(resourceIconsRepository->GetIcon(resource));
    // The rect keeps its size in metres and the scale does the conversion: a size of 0.4 at scale
    // 1 is drawn 40 units wide.
    image.Object().SetLocalScale(scale * kUnitsPerMetre);

    engine::RectTransform& rect = image.Transform();
    rect.SetIgnoreLayout(true);
    // An anchored position counts from the anchors. Placing both on the panel's pivot makes it
    // agree with InverseTransform, which counts from that pivot too; other anchors would shift the
    // icon.
    rect.SetAnchors(rectTransform->Pivot(), rectTransform->Pivot());
    rect.SetAnchoredPosition(InverseTransform(screenPos));
    rect.SetSizeDelta(size);
    return rect;
}

engine::Vec2 PlayerResourcesPanel::InverseTransform(engine::Vec2 position) const {
    return rectTransform->ScreenToLocal(position);
}

engine::Vec2 PlayerResourcesPanel::Offset() const {
    return rectTransform->ScreenRect().size * 0.5f;
}

void PlayerResourcesPanel::Awake() {
    engine::Slot<engine::Handle<PlayerResourcesPanel>>() = this;
    // InverseTransform, Offset and CreateSlidingResource use this rect, so they need Awake to have
    // run.
    rectTransform = Object().RequireComponent<engine::RectTransform>();
}

std::optional<gathering::ResourceList> PlayerResourcesPanel::Resources() const {
    return gathering::Player::Instance().OwnedResources();
}

void ResourceConsumerRequirementsPanel::Init(IRequirementPanelOwner& newOwner) {
    owner = newOwner;
    // The destruction hangs on completion, not on the value: First completes after one value or
    // when the stream ends empty, so one handler serves both.
    newOwner.ObserveClose().First().Subscribe(
        Lifetime(), [] {}, [this] { Object().Destroy(); });
}

void ResourceConsumerRequirementsPanel::Start() {
    // Each game start rebuilds the panel; one that comes before Init finds no owner and changes
    // nothing.
    framework::GameStateObservables::Instance().ObserveGameStart().Subscribe(Lifetime(),
                                                                             [this] { BuildPanel(); });
}

std::optional<gathering::ResourceList> ResourceConsumerRequirementsPanel::Resources() const {
    return owner ? std::optional(owner->Requirements()) : std::nullopt;
}

}  // namespace interface
