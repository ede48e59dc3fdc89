#pragma once

#include "framework/blackboards/HybridVariable.h"
#include "interface/adverts/AdButton.h"

/// Rewards that change a blackboard variable, to which their first field must be bound.
namespace interface {

/// Base of the rewards that are undone after a while. They stack: each grant has its own timer.
class TimedReward : public AdButton {
public:
    static void Describe(engine::Schema<TimedReward>& schema);

    float Duration() const override { return duration.Value(); }

private:
    framework::HybridVariable<float> duration;
};

class AddToFloat final : public TimedReward {
public:
    static void Describe(engine::Schema<AddToFloat>& schema);

private:
    void Reward() override;

    framework::HybridVariable<float> variableToAdd;
    framework::HybridVariable<float> amountToAdd;
};

class AddToInt final : public TimedReward {
public:
    static void Describe(engine::Schema<AddToInt>& schema);

private:
    void Reward() override;

    framework::HybridVariable<int> variableToAdd;
    framework::HybridVariable<int> amountToAdd;
};

class MultiplyFloat final : public TimedReward {
public:
    static void Describe(engine::Schema<MultiplyFloat>& schema);

private:
    void Reward() override;

    framework::HybridVariable<float> variableToAdd;
    framework::HybridVariable<float> multiplier;
};

class SetBooleanWithAd final : public AdButton {
public:
    static void Describe(engine::Schema<SetBooleanWithAd>& schema);

private:
    void Reward() override;

    framework::HybridVariable<bool> variableToSet;
    bool setValue = false;
};

/// The completion event is the whole reward.
class RaiseEventAfterAd final : public AdButton {
    void Reward() override {}
};

}  // namespace interface
