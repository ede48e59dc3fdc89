#pragma once

#include <cstdint>

namespace engine {

class Json;

/// A set of the 32 layers. In data it is a number, or a list of layers.
struct LayerMask {
    std::uint32_t bits = ~0u;

    bool Contains(int layer) const { return (bits >> layer & 1) != 0; }
};

/// A layer's number, or its name in the asset "project/layers".
int ReadLayer(const Json& json);
void Decode(const Json& json, LayerMask& out);

}  // namespace engine
