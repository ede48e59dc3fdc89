#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string_view>
#include <typeinfo>

#include "engine/core/Handle.h"

/// Data is read in two steps. Compiling checks it and resolves its names, once for each file; the recipe
/// that comes of it fills a value, once for each instance.
namespace engine {

class Json;

/// The things of the instance being made, under the indexes that the `Scope` gave them.
struct Links {
    std::span<Tracked* const> objects;  ///< Objects and components.
    std::span<Tracked* const> nodes;    ///< The nodes of the graph being made.
};

/// Fills the value at `out`, whose type is the one that the recipe was compiled for.
using Recipe = std::function<void(void* out, const Links& links)>;

/// What the names in a piece of data can refer to. This base knows no objects.
class Scope {
public:
    virtual ~Scope() = default;

    /// The index in `Links::objects` of the object or component of the wanted type at `path`.
    virtual std::size_t Resolve(std::string_view path, const Json& place, Matcher wanted,
                                const std::type_info& type) const;
};

using Compiler = Recipe (*)(const Json& json, const Scope& scope);

}  // namespace engine
