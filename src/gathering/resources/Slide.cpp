/*
 * Brings a poured item to the player by one of two routes. Towards a character, the item itself
 * moves on each game update. Towards the interface, the item is hidden while an icon flies to its
 * entry in the resource panel, and it is activated on arrival. Both routes are components whose
 * fields are filled in as they are added, so that Start can rely on them.
 */
#include "gathering/resources/Slide.h"

#include "engine/animation/Tween.h"
#include "engine/core/Clock.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "framework/blackboards/Accessors.h"
#include "framework/state/GameStateObservables.h"
#include "gathering/resources/PouredResource.h"
#include "interface/hud/ResourceEntry.h"
#include "interface/hud/ResourcePanel.h"

namespace gathering {

using framework::GameConfigs;
using interface::PlayerResourcesPanel;

namespace {

/// The size of the icon of an item that is a model, as a sprite's would be given.
constexpr engine::Vec2 kModelIconSize{0.44f, 0.44f};

// The camera named in the scene references wins over the main one. The result may be null, which
// the caller has to check.
const engine::Camera* PouredResourceCamera() {
    const auto* camera =
        framework::SceneReferences::Instance().GetVariableValue<engine::Camera*>("PouredResourceCamera");
    return camera ? camera : engine::Camera::Main();
}

}  // namespace

SlideType Slide::ConfiguredType() {
    return GameConfigs::Instance().GetVariableValue<SlideType>("ResourcePouring_SlideType");
}

void Slide::Create(engine::GameObject& objectToSlide, engine::GameObject* target) {
    Create(ConfiguredType(), objectToSlide, target);
}

void Slide::Create(SlideType slideType, engine::GameObject& objectToSlide, engine::GameObject* target) {
    // Each named type returns from the switch, so the throw is reached only by a number outside
    // the enumeration. The interface route ignores the target.
    switch (slideType) {
        case SlideType::SlideToCharacter: return SlideToCharacter::Create(objectToSlide, target);
        case SlideType::SlideToUI: return SlideToUI::Create(objectToSlide);
    }
    throw engine::Error("[{}] - Invalid slide type: {}", "Slide", static_cast<int>(slideType));
}

void SlideToCharacter::Create(engine::GameObject& objectToSlide, engine::GameObject* target) {
    objectToSlide.AddComponent<SlideToCharacter>([&](SlideToCharacter& slide) {
        slide.target = target;
        slide.speed = GameConfigs::Instance().GetVariableValue<float>("ResourcePouring_Speed");
    });
}

void SlideToCharacter::Start() {
    framework::GameStateObservables::Instance().ObserveGameUpdate().Subscribe(Lifetime(), [this] {
        if (!target) return;
        // A share of the remaining way, so the item slows down as it gets closer. At speed 5, a
        // frame of 0.02 s covers a tenth; a frame of 0.3 s would give 1.5, and the clamp to 1 puts
        // the item on the target instead of beyond it.
        const float share = engine::Clamp01(engine::Clock::DeltaTime() * speed);
        Object().SetPosition(glm::mix(Object().Position(), target->Position(), share));
    });
}

void SlideToUI::Create(engine::GameObject& objectToSlide) {
    auto& item = objectToSlide.RequireComponent<PouredResource>();
    const auto panel = PlayerResourcesPanel::Instance();
    const interface::ResourceEntry* entry = panel ? panel->GetEntry(item.Resource()) : nullptr;
    const engine::Camera* camera = PouredResourceCamera();
    // Without a panel the entry is null too, so this check also covers the uses of the panel
    // below. It returns before any icon is made.
    if (!entry || !camera) return item.Activate();

    const engine::Rect landing = entry->Object().RequireComponent<engine::RectTransform>().ScreenRect();
    // Converted from screen to panel coordinates, and taken once: the icon does not follow an
    // entry that moves during the flight.
    const engine::Vec2 target = panel->InverseTransform(landing.Center());
    engine::RectTransform& icon = CreateSlidingResourceOnUI(objectToSlide, *camera, item.OriginalResource());
    // The component sits on the icon, not on the item, because Start deactivates the item's
    // object.
    icon.Object().AddComponent<SlideToUI>([&](SlideToUI& slide) {
        slide.pouredResource = item;
        slide.slidingResource = icon;
        slide.target = target;
        slide.speed = GameConfigs::Instance().GetVariableValue<float>("ResourcePouring_SlideToUiSpeed");
    });
}

// Needs an existing panel, which Create has established by finding an entry. An item with a sprite
// passes on that sprite's position, size and scale; a model uses its own position, the fixed size
// and a scale of 1.
engine::RectTransform& SlideToUI::CreateSlidingResourceOnUI(const engine::GameObject& objectToSlide,
                                                            const engine::Camera& pouredResourceCam,
                                                            const IResource& resource) {
    const auto* sprite = objectToSlide.GetComponentInChildren<engine::SpriteRenderer>();
    const engine::GameObject& shown = sprite ? sprite->Object() : objectToSlide;
    return PlayerResourcesPanel::Instance()->CreateSlidingResource(
        engine::Vec2(pouredResourceCam.WorldToScreen(shown.Position())),
        sprite ? sprite->Size() : kModelIconSize, resource, sprite ? shown.LocalScale() : engine::Vec3(1));
}

void SlideToUI::Start() {
    if (pouredResource) pouredResource->Object().SetActive(false);
    const engine::Vec2 from = slidingResource->AnchoredPosition();
    // 300 units at a speed of 600 take 0.5 s. A speed of 0 or less gives 0 seconds instead of a
    // division by zero.
    const float seconds = speed > 0 ? glm::distance(from, target) / speed : 0;
    engine::Tween({seconds, engine::Ease::InOutQuad}, [this, from](float progress) {
        // Interpolates from the captured start, not from the current position, so that the easing
        // alone shapes the flight.
        slidingResource->SetAnchoredPosition(glm::mix(from, target, progress));
    }).Subscribe(Lifetime(), [this] { Arrive(); });
}

void SlideToUI::Arrive() const {
    Object().Destroy();
    // The item may have gone during the flight; then only the icon is removed.
    if (pouredResource) pouredResource->Activate();
}

}  // namespace gathering
