#pragma once

#include <vector>

#include "gathering/resources/Resource.h"

namespace engine {
class Sprite;
}

namespace interface {

/// The picture of one resource kind.
class ResourceIcon final : public engine::DataAsset {
public:
    static void Describe(engine::Schema<ResourceIcon>& schema);

    const engine::Asset<gathering::Resource>& Resource() const { return resource; }
    const engine::Asset<engine::Sprite>& Icon() const { return icon; }

private:
    engine::Asset<gathering::Resource> resource;
    engine::Asset<engine::Sprite> icon;
};

class ResourceIconsRepository final : public engine::DataAsset {
public:
    static void Describe(engine::Schema<ResourceIconsRepository>& schema);

    /// A kind that it lacks is reported as a fault, and gets none.
    engine::Asset<engine::Sprite> GetIcon(const gathering::IResource& resource) const;

private:
    std::vector<engine::Asset<ResourceIcon>> icons;
};

/// The pictures of the tools, by the kind that each gathers.
class ToolIconsRepository final : public engine::DataAsset {
public:
    struct ToolIconPair {
        static void Describe(engine::Schema<ToolIconPair>& schema);

        engine::Asset<gathering::Resource> toolResource;
        engine::Asset<engine::Sprite> Icon;
    };

    static void Describe(engine::Schema<ToolIconsRepository>& schema);

    /// A kind that it lacks is reported as a fault, and gets none.
    engine::Asset<engine::Sprite> GetIcon(const gathering::IResource& resource) const;

private:
    std::vector<ToolIconPair> toolIcons;
};

}  // namespace interface
