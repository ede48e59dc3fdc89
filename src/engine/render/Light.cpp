/*
 * Works out the daylight for a picture. Enabling a light stores its ambient and fog colours in the
 * shared Daylight, where the setters may later change them. Current fills a copy with the last
 * light's sun and fog distances, so the stored colours stay as they were set.
 */
#include "engine/render/Light.h"

#include <algorithm>
#include <cmath>

#include "engine/data/Schema.h"
#include "engine/reactive/Roster.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

Color Times(const Color& color, float factor) {
    return {color.r * factor, color.g * factor, color.b * factor, color.a};
}

}  // namespace

Color Gradient::Evaluate(float time) const {
    if (keys.empty()) return kWhite;
    // Finds the first key after the time, so the divisor below is above 0 and of keys with equal
    // times the last one counts. With keys at 0, 0.3 and 1, a time of 0.65 mixes the last two half
    // and half.
    const auto next = std::ranges::upper_bound(keys, time, {}, &std::pair<float, Color>::first);
    if (next == keys.begin()) return next->second;
    const auto& [start, color] = *std::prev(next);
    return next == keys.end() ? color : Mix(color, next->second, (time - start) / (next->first - start));
}

void Decode(const Json& json, Gradient& out) {
    out.keys.clear();
    for (const Json& key : json.AsArray()) {
        if (key.AsArray().size() != 2) key.Fail("expected [time, colour]");
        const float time = key.AsArray()[0].AsFloat();
        // Evaluate's binary search needs this order. Equal times pass and make a hard step.
        if (!out.keys.empty() && time < out.keys.back().first) key.Fail("the times must rise");
        out.keys.emplace_back(time, Read<Color>(key.AsArray()[1]));
    }
}

Color Lighting::AmbientColor() {
    return Slot<Daylight>().ambient;
}

void Lighting::SetAmbientColor(Color color) {
    Slot<Daylight>().ambient = color;
}

Color Lighting::FogColor() {
    return Slot<Daylight>().fog;
}

void Lighting::SetFogColor(Color color) {
    Slot<Daylight>().fog = color;
}

Daylight Lighting::Current() {
    Daylight daylight = Slot<Daylight>();
    const std::vector<Light*> lights = Roster<Light>::Members();
    if (lights.empty()) return daylight;

    const Light& sun = *lights.back();
    daylight.sunDirection = sun.Direction();
    daylight.sun = Times(sun.color, sun.intensity);
    daylight.fogStart = sun.fogStart;
    daylight.fogEnd = sun.fogEnd;
    Color& ambient = daylight.ambient;
    // All channels rise by the same amount: with a minimum of 0.55, (0.1, 0.2, 0.3) becomes (0.35,
    // 0.45, 0.55).
    const float lack = std::max(sun.minAmbient - std::max({ambient.r, ambient.g, ambient.b}), 0.0f);
    ambient = {ambient.r + lack, ambient.g + lack, ambient.b + lack, 1};
    return daylight;
}

void Light::Describe(Schema<Light>& schema) {
    schema.Field("color", &Light::color);
    schema.Field("intensity", &Light::intensity);
    schema.Field("ambient", &Light::ambient);
    schema.Field("fog", &Light::fog);
    schema.Field("fogStart", &Light::fogStart);
    schema.Field("fogEnd", &Light::fogEnd);
    schema.Field("rest", &Light::rest);
    schema.Field("sway", &Light::sway);
    schema.Field("minElevation", &Light::minElevation);
    schema.Field("minAmbient", &Light::minAmbient);
}

Vec3 Light::Direction() const {
    Vec3 direction = Object().Forward();
    // Adding a vector as long as the sine of the sway to one of length 1 leans it by at most that
    // angle.
    if (rest) direction = Normalized(*rest * kForward + direction * std::sin(glm::radians(sway)));
    // Light that travels upwards counts as elevation 0 and is lifted to the minimum; the compass
    // heading is kept.
    const float elevation = std::max(Asin(Clamp01(-direction.y)), glm::radians(minElevation));
    return Euler({glm::degrees(elevation), glm::degrees(Atan2(direction.x, direction.z)), 0}) * kForward;
}

void Light::OnEnable() {
    Roster<Light>::Join(*this, WhileEnabled());
    Lighting::SetAmbientColor(ambient);
    Lighting::SetFogColor(fog);
}

}  // namespace engine
