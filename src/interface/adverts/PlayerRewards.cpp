/*
 * Gives the player a resource or a faster or slower animation once an advert has paid for it. The
 * resource is added with no undo, while the speed goes through EndBonusLater and returns to 1.
 */
#include "interface/adverts/PlayerRewards.h"

#include "gathering/characters/MainPlayerCharacter.h"
#include "gathering/characters/Player.h"

namespace interface {

void AddResourceToPlayerWithAd::Describe(engine::Schema<AddResourceToPlayerWithAd>& schema) {
    schema.Base<AdButton>();
    schema.Required("resource", &AddResourceToPlayerWithAd::resource);
    schema.Required("amount", &AddResourceToPlayerWithAd::amount);
}

void AddResourceToPlayerWithAd::Reward() {
    // The amount is read when the reward arrives, not when the button is pressed.
    gathering::Player::Instance().AddResource(*resource, amount.Value());
}

void SetAnimationSpeedMultiplier::Describe(engine::Schema<SetAnimationSpeedMultiplier>& schema) {
    schema.Base<TimedReward>();
    schema.Required("parameterName", &SetAnimationSpeedMultiplier::parameterName);
    schema.Required("value", &SetAnimationSpeedMultiplier::value);
}

void SetAnimationSpeedMultiplier::Reward() {
    // A handle, because the undo below may run after this figure has gone.
    const engine::Handle figure(gathering::MainPlayerCharacter::Instance());
    figure->SetAnimationSpeed(parameterName.Value(), value.Value());
    // The figure of a later island never had the bonus.
    EndBonusLater([figure, name = parameterName.Value()] {
        if (figure) figure->SetAnimationSpeed(name, 1);
    });
}

}  // namespace interface
