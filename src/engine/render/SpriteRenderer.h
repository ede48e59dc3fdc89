#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

/// Something flat in the world that always faces the camera, centred on its object.
class FlatRenderer : public Renderer {
public:
    static void Describe(Schema<FlatRenderer>& schema);

    /// Metres, before the object's scale.
    Vec2 Size() const { return size; }
    Bounds WorldBounds() const override;
    void Draw(DrawList& list) const final;

protected:
    explicit FlatRenderer(Vec2 size) : size(size) {}
    /// `rect` is in pixels; `depth` is in metres from the camera.
    virtual void DrawAt(DrawList& list, const Rect& rect, float depth) const = 0;

private:
    Vec2 size;
};

/// An icon in the world. A material's "_Color" tints it, and its "_MainTex" takes the sprite's place.
class SpriteRenderer final : public FlatRenderer {
public:
    static void Describe(Schema<SpriteRenderer>& schema);
    SpriteRenderer() : FlatRenderer({1, 1}) {}

    Asset<Sprite> GetSprite() const { return sprite; }
    void SetSprite(Asset<Sprite> shown) { sprite = shown; }

private:
    void DrawAt(DrawList& list, const Rect& rect, float depth) const override;

    Asset<Sprite> sprite;
};

/// A health bar that nothing hides, filled as far as its material's "_health" says, from 0 to 1.
class BarRenderer final : public FlatRenderer {
public:
    static void Describe(Schema<BarRenderer>& schema);
    BarRenderer() : FlatRenderer({1.2f, 0.24f}) {}

private:
    void DrawAt(DrawList& list, const Rect& rect, float depth) const override;

    Color color{0.96f, 0.3f, 0.26f, 1};
};

}  // namespace engine
