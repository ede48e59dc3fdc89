/*
 * Holds what renderers share: the choice of material and the test for being in view. `OwnMaterial`
 * copies the shared material once, and that copy is drawn until `SetMaterial` drops it.
 * `ObserveBecameInvisible` repeats `IsVisible` in each layout phase and reports the change from
 * true to false.
 */
#include "engine/render/Renderer.h"

#include <utility>

#include "engine/data/Schema.h"
#include "engine/reactive/Timers.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace engine {

void Renderer::Describe(Schema<Renderer>& schema) {
    schema.Field("material", &Renderer::material);
    schema.Method("SetMaterial", &Renderer::SetMaterial);
}

void Renderer::SetMaterial(Asset<Material> shared) {
    material = shared;
    // References handed out by `OwnMaterial` end here.
    ownMaterial.reset();
}

Material& Renderer::OwnMaterial() {
    // Later changes to the shared asset do not reach the copy. Without a material the copy starts
    // empty.
    if (!ownMaterial)
        ownMaterial = material ? std::make_unique<Material>(*material) : std::make_unique<Material>();
    return *ownMaterial;
}

bool Renderer::IsVisible() const {
    const Camera* camera = Camera::Main();
    return camera && Enabled() && Object().IsActive() && Frustum(camera->View()).Touches(WorldBounds());
}

Stream<> Renderer::ObserveBecameInvisible() const {
    // Only renderers that someone listens to are watched. The layout phase follows the cameras'.
    return Every(Phase::Layout)
        .Filter([self = Handle<const Renderer>(this), wasVisible = IsVisible()]() mutable {
            // The stream can outlive the renderer, so it holds a handle and stays silent once that
            // is empty.
            if (!self) return false;
            const bool visible = self->IsVisible();
            // The exchange stands first so that it runs each time. Visible, visible, hidden,
            // hidden gives one event, at the third.
            return std::exchange(wasVisible, visible) && !visible;
        });
}

void RendererGroup::Describe(Schema<RendererGroup>& schema) {
    schema.Base<Renderer>();
    schema.Field("silhouette", &RendererGroup::silhouette);
}

Bounds RendererGroup::WorldBounds() const {
    // Starts at the object's position, so a group without meshes still has a place.
    Bounds all{Object().Position(), Object().Position()};
    for (const MeshRenderer* member : Object().GetComponentsInChildren<MeshRenderer>()) {
        const Bounds bounds = member->WorldBounds();
        all = {glm::min(all.min, bounds.min), glm::max(all.max, bounds.max)};
    }
    return all;
}

void Outline::Describe(Schema<Outline>& schema) {
    schema.Field("color", &Outline::color);
}

}  // namespace engine
