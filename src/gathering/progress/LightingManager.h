#pragma once

#include "engine/data/Asset.h"
#include "engine/render/Light.h"
#include "framework/blackboards/HybridVariable.h"

namespace gathering {

/// The colours of a day, from midnight (0) to midnight (1).
class LightingPreset final : public engine::DataAsset {
public:
    static void Describe(engine::Schema<LightingPreset>& schema);

    engine::Gradient AmbientColor;
    engine::Gradient DirectionalColor;
    engine::Gradient FogColor;
};

/// Runs the day and night over the scene's lighting, whether or not a game runs.
class LightingManager final : public engine::Component {
public:
    static void Describe(engine::Schema<LightingManager>& schema);

    /// Hours, from 0 up to 24.
    float TimeOfDay() const { return timeOfDay; }

private:
    void Start() override;
    void Update() override;
    /// `t` is the share of the day that has passed.
    void UpdateLighting(float t) const;

    engine::Handle<engine::Light> directionalLight;  ///< Unset: the scene's first.
    engine::Asset<LightingPreset> preset;            ///< Without one, time stands still.
    float timeOfDay = 0;
    /// Seconds for a whole day; at the default an hour passes each second.
    framework::HybridVariable<float> dayLength{24.0f};
};

}  // namespace gathering
