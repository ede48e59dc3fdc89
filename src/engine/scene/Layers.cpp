/*
 * Reads layers from data, given as numbers or names, and gathers them into bit masks.
 */
#include "engine/scene/Layers.h"

#include "engine/data/Assets.h"

namespace engine {

int ReadLayer(const Json& json) {
    const Json* number = json.IsString() ? Assets::Find("project/layers/" + json.AsString()) : &json;
    if (!number) json.Fail("unknown layer \"{}\"", json.AsString());
    if (number->AsInt() < 0 || number->AsInt() > 31) json.Fail("layers run from 0 to 31");
    return number->AsInt();
}

void Decode(const Json& json, LayerMask& out) {
    if (json.IsInteger()) {
        out.bits = static_cast<std::uint32_t>(json.AsInt());
        return;
    }
    out.bits = 0;
    // Layers 0 and 3 give 1 | 8 = 9; an empty list leaves no bits set.
    for (const Json& layer : json.AsArray()) out.bits |= 1u << ReadLayer(layer);
}

}  // namespace engine
