/*
 * Enters the render components, two asset types for variables and one shorthand key into the given
 * registry.
 */
#include "engine/render/Register.h"

#include "engine/data/Types.h"
#include "engine/render/Camera.h"
#include "engine/render/Island.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

void RegisterRender(Types& types) {
    types.Add<BarRenderer>();
    types.Add<Camera>();
    types.Add<Island>();
    types.Add<Light>();
    types.Add<MeshRenderer>();
    types.Add<Outline>();
    types.Add<Renderer>();
    types.Add<RendererGroup>();
    types.Add<SpriteRenderer>();
    types.Add<VirtualCamera>();
    types.AddVariableType<Asset<Material>>("Material");
    types.AddVariableType<Asset<Sprite>>("Sprite");
    // The field "model" must match the name declared in `MeshRenderer::Describe`, so rename both
    // together.
    types.AddShorthand({"model", "MeshRenderer", "model"});
}

}  // namespace engine
