/*
 * Advances a clock by the frame time and turns it into light. `Update` keeps the time in hours,
 * then hands `UpdateLighting` the share of the day, with which it samples the preset's three
 * gradients and turns the sun. The day's length is read anew each frame, so a change alters the
 * speed but not the hour.
 */
#include "gathering/progress/LightingManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/data/Schema.h"
#include "engine/scene/Scenes.h"

namespace gathering {

namespace {

constexpr float kHoursPerDay = 24;
constexpr float kSunYaw = 170;
constexpr float kShortestDay = 1;  ///< Seconds.

}  // namespace

void LightingPreset::Describe(engine::Schema<LightingPreset>& schema) {
    schema.Required("AmbientColor", &LightingPreset::AmbientColor);
    schema.Required("DirectionalColor", &LightingPreset::DirectionalColor);
    schema.Required("FogColor", &LightingPreset::FogColor);
}

void LightingManager::Describe(engine::Schema<LightingManager>& schema) {
    schema.Field("DirectionalLight", &LightingManager::directionalLight);
    schema.Field("Preset", &LightingManager::preset);
    schema.Field("TimeOfDay", &LightingManager::timeOfDay);
    schema.Field("DayLength", &LightingManager::dayLength);
    schema.Method("TimeOfDay", &LightingManager::TimeOfDay);
}

void LightingManager::Start() {
    if (!directionalLight) directionalLight = engine::Scenes::FindFirst<engine::Light>();
}

void LightingManager::Update() {
    if (!preset) return;
    // A length of 0 or less would stop or reverse the sun: a day lasts at least a second.
    const float hoursPerSecond = kHoursPerDay / std::max(dayLength.Value(), kShortestDay);
    // With a day of 48 seconds an hour takes 2 seconds. At 23.9, a frame of 0.4 seconds adds 0.2
    // and wraps to 0.1, so the time stays below 24.
    timeOfDay = std::fmod(timeOfDay + engine::Clock::DeltaTime() * hoursPerSecond, kHoursPerDay);
    UpdateLighting(timeOfDay / kHoursPerDay);
}

void LightingManager::UpdateLighting(float t) const {
    engine::Lighting::SetAmbientColor(preset->AmbientColor.Evaluate(t));
    engine::Lighting::SetFogColor(preset->FogColor.Evaluate(t));
    // Ambient and fog colours need no light, so they are set before this check.
    if (!directionalLight) return;
    directionalLight->SetColor(preset->DirectionalColor.Evaluate(t));
    // The pitch runs from -90 degrees at midnight through 0 at six and 90 at noon to 180 at
    // eighteen hours.
    directionalLight->Object().SetLocalRotation(engine::Euler({t * 360 - 90, kSunYaw, 0}));
}

}  // namespace gathering
