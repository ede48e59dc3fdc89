#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "interface/hud/IRequirementPanelOwner.h"

namespace engine {
class RectTransform;
class Template;
}  // namespace engine

namespace interface {

class ResourceEntry;
class ResourceIconsRepository;

/// A panel with one entry for each resource.
class ResourcePanel : public engine::Component {
public:
    static void Describe(engine::Schema<ResourcePanel>& schema);

    void BuildPanel();
    /// The first entry of that kind, or null.
    ResourceEntry* GetEntry(const gathering::IResource& resource) const;

protected:
    /// With none, the old entries stay.
    virtual std::optional<gathering::ResourceList> Resources() const = 0;
    virtual bool DestroyWhenZero() const = 0;
    /// Destroys every child of the entry parent.
    void DestroyCurrent();

private:
    engine::Asset<engine::Template> resourceEntryTemplate;
    engine::Handle<engine::GameObject> entryParent;
    std::vector<engine::Handle<ResourceEntry>> entries;
};

/// The player's stock, and the landing place of poured pieces.
class PlayerResourcesPanel final : public ResourcePanel {
public:
    static void Describe(engine::Schema<PlayerResourcesPanel>& schema);

    /// The one that woke last; none once that is destroyed.
    static engine::Handle<PlayerResourcesPanel> Instance();

    /// A flying icon at the pixel `screenPos`. Its anchored position is in the space of `InverseTransform`,
    /// and it is drawn 100 x `size` x `scale` units large.
    engine::RectTransform& CreateSlidingResource(engine::Vec2 screenPos, engine::Vec2 size,
                                                 const gathering::IResource& resource, engine::Vec3 scale);
    /// A pixel as units from the panel's pivot.
    engine::Vec2 InverseTransform(engine::Vec2 position) const;
    /// Half of the panel's size, in pixels.
    engine::Vec2 Offset() const;

private:
    void Awake() override;
    void OnEnable() override { BuildPanel(); }
    std::optional<gathering::ResourceList> Resources() const override;
    bool DestroyWhenZero() const override { return false; }

    engine::Asset<engine::Template> slidingResourceTemplate;
    engine::Asset<ResourceIconsRepository> resourceIconsRepository;
    engine::Handle<engine::RectTransform> rectTransform;
};

/// What a site or an upgrade still costs; an entry goes when it is paid.
class ResourceConsumerRequirementsPanel final : public ResourcePanel {
public:
    /// The panel destroys its object when the owner closes it.
    void Init(IRequirementPanelOwner& newOwner);

private:
    void Start() override;
    std::optional<gathering::ResourceList> Resources() const override;
    bool DestroyWhenZero() const override { return true; }

    engine::Handle<IRequirementPanelOwner> owner;
};

}  // namespace interface
