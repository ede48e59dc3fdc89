/*
 * Marks the nearest walkable source of each listed resource. Start makes one hidden marker per
 * resource and pairs the two in `indicators`; a throttled game update then runs OnNext, which
 * places the markers and shows or hides them. The game end hides them and OnDestroy removes them.
 * Marker handles are tested before use in all of these later steps, as a marker may be gone before
 * this component.
 */
#include "agents/indicators/WaypointIndicatorController.h"

#include "engine/reactive/Timers.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/ui/WaypointMarker.h"
#include "framework/state/GameStateObservables.h"
#include "gathering/characters/MainPlayerCharacter.h"
#include "gathering/resources/CollectableInteractableResource.h"
#include "interface/hud/ResourceIcons.h"

namespace agents {

namespace {

constexpr float kSecondsBetweenUpdates = 0.2f;

}  // namespace

void WaypointIndicatorController::Describe(engine::Schema<WaypointIndicatorController>& schema) {
    schema.Required("resourcesThatHaveIndicator", &WaypointIndicatorController::resourcesThatHaveIndicator);
    schema.Required("markerTemplate", &WaypointIndicatorController::markerTemplate);
    schema.Required("resourceIconsRepository", &WaypointIndicatorController::resourceIconsRepository);
    schema.Field("reach", &WaypointIndicatorController::reach);
}

void WaypointIndicatorController::Start() {
    // A resource that is listed twice gets two markers; an empty list leaves the updates with
    // nothing to do.
    for (const auto& resource : resourcesThatHaveIndicator) {
        engine::GameObject& marker = markerTemplate->Instantiate();
        // Hidden until OnNext has found a source, or it would be seen at the place where the
        // template put it.
        marker.SetActive(false);
        indicators.push_back({resource, marker});
        auto& pin = marker.RequireComponent<engine::WaypointMarker>();
        pin.SetSprite(resourceIconsRepository->GetIcon(*resource));
        pin.SetCaption(resource->Name());
    }
    const auto& game = framework::GameStateObservables::Instance();
    // At 0.2 seconds this makes about five rounds a second, each with one search per resource,
    // instead of a round on every frame.
    game.ObserveGameUpdate().Throttle(engine::Timer(kSecondsBetweenUpdates)).Subscribe(Lifetime(), [this] {
        OnNext();
    });
    // Updates stop with the game, and nothing is left to fetch once the ship has cast off or the player fell.
    game.ObserveGameEnd().Subscribe(Lifetime(), [this] {
        for (const Indicator& indicator : indicators) {
            if (indicator.marker) indicator.marker->SetActive(false);
        }
    });
}

void WaypointIndicatorController::OnDestroy() {
    // Start creates the markers without naming a parent, so they are removed here explicitly and
    // do not stay behind in the scene.
    for (const Indicator& indicator : indicators) {
        if (indicator.marker) indicator.marker->Destroy();
    }
}

void WaypointIndicatorController::OnNext() const {
    // Fetched anew in each round, so the search starts from wherever the player's character now
    // stands.
    const gathering::Character& player = gathering::MainPlayerCharacter::Instance().Character();
    for (const auto& [resource, marker] : indicators) {
        if (!marker) continue;
        const auto* source = gathering::CollectableInteractableResource::GetNearestWalkableByResource(
            resource->Key(), player.Object().Position(), reach, false);
        // The marker is moved before it is shown, so it does not appear at its old spot first.
        // Without a source it keeps that spot, and the next line hides it.
        if (source) marker->SetPosition(source->Object().Position());
        // Both conditions must hold: a source that the player has no collector for stays unmarked,
        // and the collector is looked up only when a source was found.
        marker->SetActive(source && player.HasCollectorFor(*resource));
    }
}

}  // namespace agents
