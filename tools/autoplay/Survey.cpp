/*
 * Answers questions about the running game by reading its singletons, blackboards, sensors and
 * navigation surface afresh at each call. No answer is stored here, so one holds only for the
 * moment it was asked. What concerns the player goes through the main character, so the scene must
 * be loaded first. CenterOf and WayTo share one notion of a thing's volume, so the point that the
 * bot aims at and the test for having arrived agree.
 */
#include "autoplay/Survey.h"

#include "buildings/sites/Building.h"
#include "engine/navigation/NavigationSurface.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Sensor.h"
#include "engine/ui/Button.h"
#include "framework/blackboards/Accessors.h"
#include "framework/blackboards/Persistents.h"
#include "gathering/characters/Character.h"
#include "gathering/characters/MainPlayerCharacter.h"
#include "gathering/characters/Player.h"
#include "gathering/characters/Tool.h"

namespace autoplay {

using engine::GameObject;
using engine::Vec3;
using gathering::MainPlayerCharacter;
using gathering::Resource;

namespace {

const engine::RangeSensor& SensorNamed(std::string_view name) {
    return engine::Handle(Figure().FindDescendant(name))->RequireComponent<engine::RangeSensor>();
}

/// The box around the volume in which `thing` is worked on or touched.
engine::Bounds VolumeOf(const GameObject& thing) {
    // The first active trigger wins. Solid colliders are passed over, because they tell where a
    // thing blocks the way, not where it is used.
    for (const auto* collider : thing.GetComponentsInChildren<engine::Collider>()) {
        if (collider->IsTrigger() && collider->IsActiveAndEnabled()) return collider->WorldBounds();
    }
    // Without a trigger, a cube of two metres stands in: a thing at (5, 0, 5) gets the box from
    // (4, -1, 4) to (6, 1, 6).
    return {thing.Position() - Vec3(1), thing.Position() + Vec3(1)};
}

}  // namespace

int Island() {
    return framework::Persistents::Instance().GetVariableValue<int>("CurrentLevelIndex");
}

bool IsPlaying() {
    return framework::GameState::Instance().GetVariableValue<std::string>("Current") == "Playing";
}

bool IsFinished() {
    return framework::Persistents::Instance().GetVariableValue<bool>("CompletedGame");
}

bool WaveIsOn() {
    return framework::TempVars::Instance().GetVariableValue<bool>("ActiveEnemyWave");
}

bool CardIsOpen() {
    return engine::Handle(engine::Scenes::Find("ClosingCard"))->IsActive();
}

GameObject& Figure() {
    return MainPlayerCharacter::Instance().Object();
}

int Stock(const std::string& kind) {
    return gathering::Player::Instance().GetAmount(Resource::Create(kind));
}

const gathering::Tool* OwnedTool(const std::string& kind) {
    return MainPlayerCharacter::Instance().Character().GetEnabledToolFor(Resource::Create(kind));
}

bool InReach(const GameObject& thing) {
    return SensorNamed("Reach").Detects(thing);
}

GameObject* InBowshot(std::string_view tag) {
    // The first match is the nearest only because the sensor lists what it detects by distance.
    for (GameObject* seen : SensorNamed("Aim").DetectedByDistance()) {
        if (seen->Tag() == tag) return seen;
    }
    return nullptr;
}

Vec3 CenterOf(const GameObject& thing) {
    return VolumeOf(thing).Center();
}

std::optional<std::vector<Vec3>> WayTo(const GameObject& thing) {
    constexpr float kArm = 0.85f;
    const engine::Bounds volume = VolumeOf(thing);
    std::vector<Vec3> way =
        engine::NavigationSurface::Find()->FindPath(Figure().Position(), engine::Flat(volume.Center()));
    if (way.empty() ||
        glm::length(engine::Flat(glm::clamp(way.back(), volume.min, volume.max) - way.back())) > kArm)
        return {};
    return way;
}

float Length(const std::vector<Vec3>& way) {
    float length = 0;
    // Starting at 1 makes an empty way, or one of a single corner, measure 0. Corners (0, 0, 0),
    // (3, 0, 0) and (3, 0, 4) give 3 + 4 = 7.
    for (std::size_t i = 1; i < way.size(); ++i) length += glm::distance(way[i - 1], way[i]);
    return length;
}

std::vector<buildings::Building*> OpenSites() {
    auto sites = engine::Scenes::FindAll<buildings::Building>();
    std::erase_if(sites, [](const auto* site) { return site->Built(); });
    return sites;
}

bool IsBuilt(const engine::Component& use) {
    return use.Object().RequireComponent<buildings::Building>().Built();
}

const engine::Button* Touchable(std::string_view path) {
    const GameObject* object = engine::Scenes::Find(path);
    const auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
    // No object, no button on it and a button that a tap would not reach all end in null, so
    // callers need a single check.
    return button && button->CanBeTouched() ? button : nullptr;
}

}  // namespace autoplay
