#pragma once

#include "engine/scene/Component.h"
#include "framework/blackboards/HybridVariable.h"
#include "gathering/resources/Resource.h"

namespace gathering {

/// Eats from the player's stock once a second while a game runs, down to nothing and never below.
class FoodConsumption final : public engine::Component {
public:
    static void Describe(engine::Schema<FoodConsumption>& schema);

private:
    void Awake() override;
    void Eat() const;

    engine::Asset<Resource> food;
    framework::HybridVariable<int> playerConsumption;   ///< Units per second.
    framework::HybridVariable<int> servantConsumption;  ///< Units per second for each living servant.
};

}  // namespace gathering
