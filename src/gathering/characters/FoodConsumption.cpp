/*
 * Charges the player's stock for food once a second between game start and game end. Each new
 * start replaces the previous interval, so two never run side by side.
 */
#include "gathering/characters/FoodConsumption.h"

#include <algorithm>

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

// With 2 for the player and 1 for each of 3 servants the upkeep is 5; if 4 are held, 4 are spent.
// The saturating arithmetic keeps huge settings from wrapping to a negative upkeep, which would
// stop the eating.
void FoodConsumption::Eat() const {
    const int forServants =
        engine::SaturatingMultiply(agents::ServantBehaviour::Count(), servantConsumption.Value());
    const int upkeep = engine::SaturatingAdd(playerConsumption.Value(), forServants);
    // Only what is there is eaten: an empty larder is no debt that a later harvest, or the next island, pays
    // off.
    Player& stock = Player::Instance();
    const int held = stock.GetAmount(*food);
    if (upkeep > 0 && held > 0) stock.Spend(food->Key(), std::min(upkeep, held));
}

}  // namespace gathering
