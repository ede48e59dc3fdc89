#pragma once

#include <string>

#include "engine/data/Event.h"
#include "engine/scene/Component.h"
#include "gathering/resources/Resource.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace interface {

class ResourceIconsRepository;

/// One line of a panel: the icon and the live amount of one resource.
class ResourceEntry final : public engine::Component {
public:
    static void Describe(engine::Schema<ResourceEntry>& schema);

    void Bind(gathering::IResource& resource);
    /// False for an entry with neither a bound nor a manual resource.
    bool IsOfResource(const gathering::IResource& resource) const;
    void SetTextColor(engine::Color color);
    void SetText(std::string text);

    bool DestroyWhenZero() const { return destroyWhenZero; }
    void SetDestroyWhenZero(bool destroy) { destroyWhenZero = destroy; }

private:
    void OnNext(int value);

    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Label> amountText;
    engine::Asset<ResourceIconsRepository> iconsRepo;
    /// The kind of a preset entry, which is never bound.
    engine::Asset<gathering::Resource> manualResource;
    /// Each new amount after the first, for a bounce.
    engine::Event<> onChanged;

    engine::Handle<gathering::IResource> boundResource;
    bool destroyWhenZero = false;
};

}  // namespace interface
