#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/data/Asset.h"
#include "engine/data/Json.h"
#include "engine/data/Recipe.h"

namespace engine {

/// How to make an asset of one class; `LoadAsset` in Schema.h fills it in.
struct AssetKind {
    const std::type_info& type;
    Matcher matches;
    std::unique_ptr<Tracked> (*create)();  ///< Null for an abstract class: the data then gives a "type".
    Compiler compile;
};

/// The asset folder. The name "a/b/c" is the file a/b/c.json, or else the member "c" of the asset "a/b", so
/// that small assets can share a file. Each file is parsed once.
class Assets {
public:
    /// Null when there is no such asset.
    static const Json* Find(std::string_view name);
    /// The asset that the text `name` names; its absence is an error at that place.
    static const Json& Get(const Json& name);
    /// Stands in for a file; for tests and tools.
    static void Define(const std::string& name, std::string_view text);

    /// `json` is a name, or the asset itself.
    static DataAsset& Load(const Json& json, const AssetKind& kind);

private:
    static std::unique_ptr<DataAsset> Make(const Json& json, std::string_view name, const AssetKind& kind);
};

}  // namespace engine
