#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"

namespace engine {

class Json;

/// Colours along a scale, in rising order: [[0, "night"], [0.3, "#ffe9c4"], [1, "night"]].
class Gradient {
public:
    /// The ends hold beyond the first and the last key. Without keys it is white.
    Color Evaluate(float time) const;

    friend void Decode(const Json& json, Gradient& out);

private:
    std::vector<std::pair<float, Color>> keys;
};

/// The light that comes from everywhere, and the haze in the distance.
class Lighting {
public:
    static Color AmbientColor();
    static void SetAmbientColor(Color color);
    static Color FogColor();
    static void SetFogColor(Color color);

    /// With the sun of the `Light` that was enabled last.
    static Daylight Current();
};

/// The sun, which shines along its object's forward direction. Being enabled sets the scene's `Lighting`.
class Light final : public Component {
public:
    static void Describe(Schema<Light>& schema);

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }

    /// The way the light is drawn to travel, within the limits below.
    Vec3 Direction() const;

private:
    friend class Lighting;
    void OnEnable() override;

    Color color{1, 0.95f, 0.83f, 1};
    float intensity = 0.4f;
    Color ambient = Daylight().ambient;
    Color fog = Daylight().fog;
    float fogStart = Daylight().fogStart;
    float fogEnd = Daylight().fogEnd;

    /// Keeps shadows calm while the object turns: the light comes from this rotation, and the object's own
    /// only leans it by up to `sway` degrees.
    std::optional<Quat> rest;
    float sway = 0;
    /// Degrees. A lower sun, or one below the horizon, is drawn at this height.
    float minElevation = 35;
    /// Keeps the night readable: ambient light whose strongest channel is weaker is raised to this.
    float minAmbient = 0.55f;
};

}  // namespace engine
