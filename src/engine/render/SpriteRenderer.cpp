/*
 * Turns flat objects in the world into billboards in screen pixels. `FlatRenderer::Draw` drops
 * what is out of view, projects the centre and size, and passes a rectangle and a depth to
 * `DrawAt`. The two subclasses there add an icon or a health bar to the draw list, with looks
 * taken from the current material if there is one.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/data/Schema.h"
#include "engine/scene/GameObject.h"

namespace engine {

void FlatRenderer::Describe(Schema<FlatRenderer>& schema) {
    schema.Base<Renderer>();
    schema.Field("size", &FlatRenderer::size);
}

Bounds FlatRenderer::WorldBounds() const {
    // Half the diagonal covers the rectangle however the camera turns it: 3 by 4 metres reach 2.5.
    const float reach = glm::length(size * Vec2(Object().Scale())) / 2;
    return {Object().Position() - reach, Object().Position() + reach};
}

void FlatRenderer::Draw(DrawList& list) const {
    const Bounds bounds = WorldBounds();
    if (!list.frustum.Touches(bounds)) return;
    const Vec3 middle = list.viewpoint.ToScreen(bounds.Center());
    // A mirrored object has a negative scale, which must not give a negative size.
    const Vec2 pixels =
        size * glm::abs(Vec2(Object().Scale())) * list.viewpoint.PixelsPerMetre(bounds.Center());
    // Brought forward, so that the ground it lies on does not cut it.
    DrawAt(list, {Vec2(middle) - pixels / 2.0f, pixels}, middle.z - bounds.HalfExtents().y);
}

void SpriteRenderer::Describe(Schema<SpriteRenderer>& schema) {
    schema.Base<FlatRenderer>();
    schema.Field("sprite", &SpriteRenderer::sprite);
}

void SpriteRenderer::DrawAt(DrawList& list, const Rect& rect, float depth) const {
    OverlayIcon icon{.rect = rect, .sprite = sprite.Get()};
    if (const Material* worn = CurrentMaterial()) {
        icon.tint = worn->ToLook().tint;
        // The material's texture wins over the component's own sprite, which stays in use when
        // there is none.
        if (const Asset<Sprite> texture = worn->GetTexture("_MainTex")) icon.sprite = texture.Get();
    }
    list.billboards.push_back({icon, depth});
}

void BarRenderer::Describe(Schema<BarRenderer>& schema) {
    schema.Base<FlatRenderer>();
    schema.Field("color", &BarRenderer::color);
}

void BarRenderer::DrawAt(DrawList& list, const Rect& rect, float /*depth*/) const {
    constexpr Color kTrough{0.17f, 0.13f, 0.18f, 0.9f};
    const Material* worn = CurrentMaterial();
    // Taken from the height for all four sides: a bar 50 pixels high has a border of 9 and a
    // filling 32 high.
    const float border = rect.size.y * 0.18f;
    // With no material, or none that sets "_health", the bar shows full.
    const OverlayBox filling{.rect = {rect.position + border, rect.size - 2 * border},
                             .color = Mix(color, kWhite, 0.3f),
                             .bottomColor = color,
                             .radius = rect.size.y,
                             .fill = worn ? worn->GetFloat("_health").value_or(1) : 1};
    // Depth 0 replaces the bar's real distance for both boxes, and the trough goes into the list
    // ahead of the filling.
    list.billboards.push_back({OverlayBox{.rect = rect, .color = kTrough, .radius = rect.size.y}, 0});
    list.billboards.push_back({filling, 0});
}

}  // namespace engine
