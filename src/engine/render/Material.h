#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/Asset.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

namespace engine {

/// Named properties that change how a renderer looks: { "_Color": "leaf", "_CutoutHeight": 0, "unlit": true
/// }. In data a number is a float, a name that ends in "Tex" a texture, and anything else a colour. Drawing
/// reads
/// "_Color", "_Coat" and "_CutoutHeight" (see `Look`), "_MainTex" (`SpriteRenderer`) and "_health"
/// (`BarRenderer`).
class Material final : public DataAsset {
public:
    void SetFloat(std::string_view property, float value);
    void SetColor(std::string_view property, Color value);
    void SetTexture(std::string_view property, Asset<Sprite> value);

    std::optional<float> GetFloat(std::string_view property) const;
    std::optional<Color> GetColor(std::string_view property) const;
    Asset<Sprite> GetTexture(std::string_view property) const;

    Look ToLook() const;

    friend void Decode(const Json& json, Material& out);

private:
    std::map<std::string, float, std::less<>> floats;
    std::map<std::string, Color, std::less<>> colors;
    std::map<std::string, Asset<Sprite>, std::less<>> textures;
    bool unlit = false;
};

}  // namespace engine
