/*
 * Adds the graph types to the given registry: blackboard, owner and signal directly, then the node
 * types through one function for each group of nodes.
 */
#include "engine/graph/Register.h"

#include "engine/data/Types.h"
#include "engine/graph/Blackboard.h"
#include "engine/graph/GeneralNodes.h"
#include "engine/graph/GraphOwner.h"
#include "engine/graph/Signal.h"

namespace engine {

void RegisterGraph(Types& types) {
    types.Add<GlobalBlackboard>();
    types.Add<GraphOwner>();
    types.Add<Signal>();
    types.AddVariableType<Asset<Signal>>("Signal");

    RegisterEventNodes(types);
    RegisterFlowNodes(types);
    RegisterMemberNodes(types);
    RegisterValueNodes(types);
}

}  // namespace engine
