#include "gathering/characters/FoodConsumption.h"

#include "agents/servants/ServantBehaviour.h"
#include "engine/reactive/Timers.h"
#include "framework/state/GameStateObservables.h"
#include "gathering/characters/Player.h"

namespace gathering {

using framework::GameStateObservables;

void FoodConsumption::Describe(engine::Schema<FoodConsumption>& schema) {
    schema.Required("food", &FoodConsumption::food);
    schema.Field("playerConsumption", &FoodConsumption::playerConsumption);
    schema.Field("servantConsumption", &FoodConsumption::servantConsumption);
}

void FoodConsumption::Awake() {
    GameStateObservables::Instance()
        .ObserveGameStart()
        .SwitchMap(
            [] { return engine::Interval(1).TakeUntil(GameStateObservables::Instance().ObserveGameEnd()); })
        .Subscribe(Lifetime(), [this] { Eat(); });
}

void FoodConsumption::Eat() const {
    const int forServants =
        engine::SaturatingMultiply(agents::ServantBehaviour::Count(), servantConsumption.Value());
    Player::Instance().Spend(food->Key(), engine::SaturatingAdd(playerConsumption.Value(), forServants));
}

}  // namespace gathering
