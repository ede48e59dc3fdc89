/*
 * Puts a model's mesh into the draw list with a look gathered from its own material and from the
 * group and outline found through its parents. Without a model it draws nothing and has default
 * bounds and no triangles. The look is worked out anew for each draw, so changed materials show at
 * once.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/data/Schema.h"
#include "engine/scene/GameObject.h"

namespace engine {

void MeshRenderer::Describe(Schema<MeshRenderer>& schema) {
    schema.Base<Renderer>();
    schema.Field("model", &MeshRenderer::model);
    schema.Field("castsShadow", &MeshRenderer::castsShadow);
}

Bounds MeshRenderer::LocalBounds() const {
    return model ? model->Geometry().bounds : Bounds();
}

Bounds MeshRenderer::WorldBounds() const {
    return LocalBounds().Transformed(Object().Matrix());
}

std::vector<Vec3> MeshRenderer::Triangles() const {
    return model ? model->Geometry().Triangles(Mat4(1)) : std::vector<Vec3>();
}

void MeshRenderer::Draw(DrawList& list) const {
    if (model && list.Concerns(WorldBounds())) list.Add(model->Geometry(), Object().Matrix(), CurrentLook());
}

Look MeshRenderer::CurrentLook() const {
    const auto* group = Object().GetComponentInParents<RendererGroup>();
    const Material* own = CurrentMaterial();
    const Material* worn = own || !group ? own : group->CurrentMaterial();
    Look look = worn ? worn->ToLook() : Look();
    look.castsShadow = castsShadow;
    // The silhouette reaches members with their own material too, but the cut is shifted only for
    // those that wear the group's. With the group at height 1 and a member at 2.5, a cut of 2
    // becomes 0.5 for that member.
    if (group) look.silhouette = group->silhouette;
    // A group is cut at one height, wherever its members sit.
    if (group && !own) look.cutoutHeight += group->Object().Position().y - Object().Position().y;
    if (const auto* outline = Object().GetComponentInParents<Outline>(); outline && outline->Enabled()) {
        look.outline = outline->color;
    }
    return look;
}

}  // namespace engine
