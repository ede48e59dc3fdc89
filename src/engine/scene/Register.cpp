/*
 * Registers three scene classes and nine variable types with `Types`. The name of a variable type
 * need not match the C++ one: a `Handle<Tracked>` goes by "Object" and a `std::vector<int>` by
 * "List<int>".
 */
#include "engine/scene/Register.h"

#include "engine/data/Types.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/Scenes.h"

namespace engine {

void RegisterScene(Types& types) {
    types.Add<GameObject>();
    types.Add<ObjectPool>();
    types.Add<Scenes>();

    types.AddVariableType<bool>("bool");
    types.AddVariableType<int>("int");
    types.AddVariableType<float>("float");
    types.AddVariableType<std::string>("string");
    types.AddVariableType<Vec3>("Vec3");
    types.AddVariableType<Color>("Color");
    types.AddVariableType<std::vector<int>>("List<int>");
    types.AddVariableType<Handle<Tracked>>("Object");
    types.AddVariableType<Asset<Template>>("Template");
}

}  // namespace engine
