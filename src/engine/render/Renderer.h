#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/data/Asset.h"
#include "engine/reactive/Stream.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"

namespace engine {

/// Something with a material and a place in the world.
class Renderer : public Drawable {
public:
    static void Describe(Schema<Renderer>& schema);

    /// An asset, which every renderer that names it shares; drops the renderer's own copy.
    void SetMaterial(Asset<Material> shared);
    /// The renderer's own copy of its material, made on first use: changing it changes no other renderer.
    Material& OwnMaterial();
    /// The material that is drawn, or null.
    const Material* CurrentMaterial() const { return ownMaterial ? ownMaterial.get() : material.Get(); }

    virtual Bounds WorldBounds() const = 0;
    /// Enabled, active and within the main camera's view. It needs no display.
    bool IsVisible() const;
    /// Each frame in which `IsVisible` has ceased to hold.
    Stream<> ObserveBecameInvisible() const;

private:
    Asset<Material> material;
    std::unique_ptr<Material> ownMaterial;
};

/// Makes one renderer of the meshes on and under its object, such as the limbs of a figure: those without a
/// material of their own wear the group's. It is the first renderer of an object that has no model itself.
class RendererGroup final : public Renderer {
public:
    static void Describe(Schema<RendererGroup>& schema);

    Bounds WorldBounds() const override;
    void Draw(DrawList&) const override {}

    /// With any alpha, the meshes show in this colour through whatever hides them.
    Color silhouette;
};

/// While enabled, draws a line around the meshes on and under its object.
class Outline final : public Component {
public:
    static void Describe(Schema<Outline>& schema);

    Color color = kWhite;
};

}  // namespace engine
