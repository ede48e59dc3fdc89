/*
 * Looks up sprites for resources in two authored lists, one of icon assets and one of inline tool
 * pairs. Both lookups walk their list in order and compare keys, and both end in ReportMissing
 * when nothing matches. Nothing is cached, so a lookup takes time in proportion to the list.
 */
#include "interface/hud/ResourceIcons.h"

#include "engine/core/Faults.h"
#include "engine/data/Schema.h"
#include "engine/render/Sprite.h"

namespace interface {
namespace {

// Turns a miss into a report and an empty asset instead of an exception, so the caller carries on
// and must cope with having no sprite.
engine::Asset<engine::Sprite> ReportMissing(const engine::DataAsset& repository,
                                            const gathering::IResource& resource) {
    engine::Faults::Report(&repository, fmt::format("there is no icon for {}", resource.Key().ToString()));
    return {};
}

}  // namespace

void ResourceIcon::Describe(engine::Schema<ResourceIcon>& schema) {
    schema.Required("resource", &ResourceIcon::resource);
    schema.Required("icon", &ResourceIcon::icon);
}

void ResourceIconsRepository::Describe(engine::Schema<ResourceIconsRepository>& schema) {
    schema.Required("icons", &ResourceIconsRepository::icons);
    schema.Method("GetIcon", &ResourceIconsRepository::GetIcon);
}

engine::Asset<engine::Sprite> ResourceIconsRepository::GetIcon(const gathering::IResource& resource) const {
    for (const auto& icon : icons) {
        // The first match wins, so a second icon for the same key is never returned.
        if (icon->Resource()->Key() == resource.Key()) return icon->Icon();
    }
    return ReportMissing(*this, resource);
}

void ToolIconsRepository::ToolIconPair::Describe(engine::Schema<ToolIconPair>& schema) {
    schema.Required("toolResource", &ToolIconPair::toolResource);
    schema.Required("Icon", &ToolIconPair::Icon);
}

void ToolIconsRepository::Describe(engine::Schema<ToolIconsRepository>& schema) {
    schema.Required("toolIcons", &ToolIconsRepository::toolIcons);
    schema.Method("GetIcon", &ToolIconsRepository::GetIcon);
}

engine::Asset<engine::Sprite> ToolIconsRepository::GetIcon(const gathering::IResource& resource) const {
    for (const ToolIconPair& pair : toolIcons) {
        if (pair.toolResource->Key() == resource.Key()) return pair.Icon;
    }
    return ReportMissing(*this, resource);
}

}  // namespace interface
