#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/data/Asset.h"
#include "engine/reactive/Subject.h"

namespace engine {
class Material;
class Sprite;
template <class T>
class Schema;
}  // namespace engine

namespace framework {

enum class PropertyType { Color, Vector, Float, Range, Texture };
constexpr auto EnumNames(PropertyType) {
    return std::array{"Color", "Vector", "Float", "Range", "Texture"};
}

/// The value that a zone gives one property of a material. Only colours and textures are set.
struct ZonedProperty {
    static void Describe(engine::Schema<ZonedProperty>& schema);
    const std::string& Name() const { return name; }
    ZonedProperty Clone() const { return *this; }
    void Apply(engine::Material& material) const;

    std::string name;
    PropertyType propertyType = PropertyType::Color;
    engine::Color color;
    engine::Asset<engine::Sprite> texture;
};

/// Changes a shared material in place, and so every renderer that uses it.
struct ZonedMaterial {
    static void Describe(engine::Schema<ZonedMaterial>& schema);
    void Apply() const;

    engine::Asset<engine::Material> material;
    std::vector<ZonedProperty> zonedProperties;
};

/// One look of a scene.
struct Zone {
    static void Describe(engine::Schema<Zone>& schema);
    const std::string& Tag() const { return tag; }
    void Apply() const;

    std::vector<ZonedMaterial> materials;
    std::string tag;
};

/// Interchangeable looks. The current zone is shared by everything that names the asset.
class Zoning final : public engine::DataAsset {
public:
    static void Describe(engine::Schema<Zoning>& schema);

    int ZoneCount() const { return static_cast<int>(zones.size()); }
    engine::Stream<Zone> ObserveZoneApplied() const { return zoneApplied.Observe(); }

    /// Throws for an index that has no zone.
    void Apply(int index);
    void ApplyRandom();
    /// The zone after the current one, which at first is zone 0.
    void ApplyOrdered();

private:
    std::vector<Zone> zones;
    engine::Subject<Zone> zoneApplied;
    int current = 0;
};

}  // namespace framework
