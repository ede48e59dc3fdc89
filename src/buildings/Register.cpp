#include "buildings/Register.h"

#include "buildings/costs/RequirementPair.h"
#include "engine/data/Types.h"

namespace buildings {

void Register(engine::Types& types) {
    types.AddVariableType<RequirementPairCollection>("RequirementPairCollection");
    types.AddVariableType<std::vector<RequirementPairCollection>>("List<RequirementPairCollection>");
}

}  // namespace buildings
