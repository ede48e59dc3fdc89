/*
 * Files a material's properties into three maps by type and turns the ones that drawing knows into
 * a `Look`. `Decode` picks the map from the value and the name and goes through the setters, so a
 * name set twice keeps its last value. `ToLook` goes through the getters and fills in a default
 * for each property that is unset.
 */
#include "engine/render/Material.h"

#include "engine/data/Schema.h"

namespace engine {
namespace {

template <class T>
std::optional<T> Lookup(const std::map<std::string, T, std::less<>>& values, std::string_view name) {
    // The maps compare with `std::less<>`, so `find` takes the string_view as it is and a read
    // builds no string.
    const auto found = values.find(name);
    return found == values.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace

void Material::SetFloat(std::string_view property, float value) {
    floats[std::string(property)] = value;
}

void Material::SetColor(std::string_view property, Color value) {
    colors[std::string(property)] = value;
}

void Material::SetTexture(std::string_view property, Asset<Sprite> value) {
    textures[std::string(property)] = value;
}

std::optional<float> Material::GetFloat(std::string_view property) const {
    return Lookup(floats, property);
}

std::optional<Color> Material::GetColor(std::string_view property) const {
    return Lookup(colors, property);
}

Asset<Sprite> Material::GetTexture(std::string_view property) const {
    return Lookup(textures, property).value_or(nullptr);
}

Look Material::ToLook() const {
    return {.tint = GetColor("_Color").value_or(kWhite),
            .coat = GetColor("_Coat").value_or(Color()),
            .cutoutHeight = GetFloat("_CutoutHeight").value_or(Look::kUncut),
            .unlit = unlit};
}

void Decode(const Json& json, Material& out) {
    for (const auto& [name, value] : json.AsObject()) {
        // Without this the key would reach the last branch and be read as a colour.
        if (name == "type") continue;
        if (name == "unlit") {
            out.unlit = value.AsBool();
        } else if (value.IsNumber()) {
            // The value is tested before the name, so a number under a name that ends in "Tex" is
            // still a float.
            out.SetFloat(name, value.AsFloat());
        } else if (name.ends_with("Tex")) {
            out.SetTexture(name, Read<Asset<Sprite>>(value));
        } else {
            out.SetColor(name, Read<Color>(value));
        }
    }
}

}  // namespace engine
