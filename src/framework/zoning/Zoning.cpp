/*
 * Applies one of several looks by writing colours and textures into shared materials. A call on
 * the zoning picks a zone, which passes down through its materials to their single properties;
 * then the zone is announced to subscribers. The random and ordered variants only choose an index
 * and go through the same checked path.
 */
#include "framework/zoning/Zoning.h"

#include "engine/core/Random.h"
#include "engine/data/Schema.h"
#include "engine/render/Material.h"

namespace framework {

void ZonedProperty::Describe(engine::Schema<ZonedProperty>& schema) {
    schema.Required("name", &ZonedProperty::name);
    schema.Field("propertyType", &ZonedProperty::propertyType);
    schema.Field("color", &ZonedProperty::color);
    schema.Field("texture", &ZonedProperty::texture);
}

void ZonedProperty::Apply(engine::Material& material) const {
    // The other property types fall through both tests and leave the material unchanged.
    if (propertyType == PropertyType::Texture) material.SetTexture(Name(), texture);
    if (propertyType == PropertyType::Color) material.SetColor(Name(), color);
}

void ZonedMaterial::Describe(engine::Schema<ZonedMaterial>& schema) {
    schema.Required("material", &ZonedMaterial::material);
    schema.Field("zonedProperties", &ZonedMaterial::zonedProperties);
}

void ZonedMaterial::Apply() const {
    for (const ZonedProperty& property : zonedProperties) property.Apply(*material);
}

void Zone::Describe(engine::Schema<Zone>& schema) {
    schema.Field("materials", &Zone::materials);
    schema.Field("tag", &Zone::tag);
}

void Zone::Apply() const {
    // Nothing is reset first, so a property that this zone doesn't list keeps the value an earlier
    // zone gave it.
    for (const ZonedMaterial& material : materials) material.Apply();
}

void Zoning::Describe(engine::Schema<Zoning>& schema) {
    schema.Field("zones", &Zoning::zones);
    schema.Method("ZoneCount", &Zoning::ZoneCount);
    schema.Method("ObserveZoneApplied", &Zoning::ObserveZoneApplied);
    schema.Method("Apply", &Zoning::Apply);
    schema.Method("ApplyRandom", &Zoning::ApplyRandom);
    schema.Method("ApplyOrdered", &Zoning::ApplyOrdered);
}

void Zoning::Apply(int index) {
    if (index >= ZoneCount()) throw engine::Error("Index is bigger than zone count");
    if (index < 0) throw engine::Error("the zone index {} is out of range", index);
    // Recorded before the zone is announced, so a subscriber that asks for the next zone continues
    // from this one.
    current = index;
    const Zone& zone = zones[static_cast<std::size_t>(index)];
    zone.Apply();
    zoneApplied.Emit(zone);
}

void Zoning::ApplyRandom() {
    if (!zones.empty()) Apply(engine::Random::Shared().Below(ZoneCount()));
}

void Zoning::ApplyOrdered() {
    // With three zones, current 2 wraps to 0. A fresh asset starts at 0, so the first call applies
    // zone 1, or zone 0 if it is the only one. The empty check also prevents a remainder by zero.
    if (!zones.empty()) Apply((current + 1) % ZoneCount());
}

}  // namespace framework
