#pragma once

#include <string>

#include "gathering/resources/Resource.h"
#include "interface/adverts/VariableRewards.h"

/// Rewards that go to the player's stock or figure.
namespace interface {

class AddResourceToPlayerWithAd final : public AdButton {
public:
    static void Describe(engine::Schema<AddResourceToPlayerWithAd>& schema);

private:
    void Reward() override;

    engine::Asset<gathering::Resource> resource;
    framework::HybridVariable<int> amount;
};

/// Sets a speed parameter of the player's animator, and puts it back to 1 afterwards.
class SetAnimationSpeedMultiplier final : public TimedReward {
public:
    static void Describe(engine::Schema<SetAnimationSpeedMultiplier>& schema);

private:
    void Reward() override;

    framework::HybridVariable<std::string> parameterName;
    framework::HybridVariable<float> value;
};

}  // namespace interface
