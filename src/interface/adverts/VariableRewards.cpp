#include "interface/adverts/VariableRewards.h"

#include "engine/core/Faults.h"

namespace interface {

using framework::HybridVariable;

namespace {

/// Combines the variable with the operand, and returns what undoes that with the operand's value of that
/// time. A variable that was loaded anew in between never had the bonus, and is left alone.
template <class T, class Apply, class Undo>
std::function<void()> Grant(const HybridVariable<T>& target, const HybridVariable<T>& operand, Apply apply,
                            Undo undo) {
    const engine::Handle<engine::Variable> variable = target.BlackboardVariable().RequireVariable();
    const T granted = operand.Value();
    variable->Set(apply(variable->As<T>(), granted));
    return [=] {
        // Between two islands the operand's own blackboard may be missing.
        const T current = operand.BlackboardVariable().GetVariable() ? operand.Value() : granted;
        if (variable) variable->Set(undo(variable->As<T>(), current));
    };
}

}  // namespace

void TimedReward::Describe(engine::Schema<TimedReward>& schema) {
    schema.Base<AdButton>();
    schema.Required("duration", &TimedReward::duration);
}

void AddToFloat::Describe(engine::Schema<AddToFloat>& schema) {
    schema.Base<TimedReward>();
    schema.Required("variableToAdd", &AddToFloat::variableToAdd);
    schema.Required("amountToAdd", &AddToFloat::amountToAdd);
}

void AddToFloat::Reward() {
    EndBonusLater(Grant(variableToAdd, amountToAdd, std::plus(), std::minus()));
}

void AddToInt::Describe(engine::Schema<AddToInt>& schema) {
    schema.Base<TimedReward>();
    schema.Required("variableToAdd", &AddToInt::variableToAdd);
    schema.Required("amountToAdd", &AddToInt::amountToAdd);
}

void AddToInt::Reward() {
    EndBonusLater(Grant(variableToAdd, amountToAdd, &engine::SaturatingAdd, &engine::SaturatingSubtract));
}

void MultiplyFloat::Describe(engine::Schema<MultiplyFloat>& schema) {
    schema.Base<TimedReward>();
    schema.Required("variableToAdd", &MultiplyFloat::variableToAdd);
    schema.Required("multiplier", &MultiplyFloat::multiplier);
}

void MultiplyFloat::Reward() {
    const float granted = multiplier.Value();
    if (granted == 0) {
        engine::Faults::Report(this, "a multiplier of 0 could not be undone, and is not applied");
        // Whoever waits for the end of the bonus must still hear of it.
        return EndBonusLater([] {});
    }
    const auto divide = [granted](float value, float by) { return value / (by != 0 ? by : granted); };
    EndBonusLater(Grant(variableToAdd, multiplier, std::multiplies(), divide));
}

void SetBooleanWithAd::Describe(engine::Schema<SetBooleanWithAd>& schema) {
    schema.Base<AdButton>();
    schema.Required("variableToSet", &SetBooleanWithAd::variableToSet);
    schema.Field("setValue", &SetBooleanWithAd::setValue);
}

void SetBooleanWithAd::Reward() {
    variableToSet.BlackboardVariable().RequireVariable().Set(setValue);
}

}  // namespace interface
