#include "engine/data/Assets.h"

#include <map>
#include <typeindex>

#include "engine/core/Files.h"
#include "engine/core/Runtime.h"
#include "engine/data/Types.h"

namespace engine {

namespace {

struct Library {
    std::map<std::string, std::optional<Json>, std::less<>> files;
    /// Null while the asset is being loaded.
    std::map<std::pair<std::string, std::type_index>, DataAsset*> named;
    std::vector<std::unique_ptr<DataAsset>> owned;
};

std::optional<Json> ReadFile(std::string_view name) {
    // A name never leads out of the asset folder.
    if (name.starts_with('/') || name.find("..") != std::string_view::npos) return std::nullopt;
    const std::string file = std::string(name) + ".json";
    const auto text = ReadWholeFile(Runtime::Current().Settings().assetFolder / file);
    if (!text) return std::nullopt;
    return Json::Parse(*text, file);
}

}  // namespace

const Json* Assets::Find(std::string_view name) {
    constexpr std::size_t kLongestName = 255;
    if (name.size() > kLongestName) return nullptr;
    auto& files = Slot<Library>().files;
    auto file = files.find(name);
    if (file == files.end()) file = files.emplace(name, ReadFile(name)).first;
    if (file->second) return &*file->second;

    const std::size_t slash = name.rfind('/');
    const Json* outer = slash == std::string_view::npos ? nullptr : Find(name.substr(0, slash));
    return outer ? outer->Find(name.substr(slash + 1)) : nullptr;
}

const Json& Assets::Get(const Json& name) {
    const Json* json = Find(name.AsString());
    if (!json) name.Fail("there is no asset \"{}\"", name.AsString());
    return *json;
}

void Assets::Define(const std::string& name, std::string_view text) {
    Slot<Library>().files[name] = Json::Parse(text, name + ".json");
}

DataAsset& Assets::Load(const Json& json, const AssetKind& kind) {
    auto& library = Slot<Library>();
    if (!json.IsString()) return *library.owned.emplace_back(Make(json, "", kind));

    const std::string& name = json.AsString();
    const Json& content = Get(json);
    // An asset that gives its own type is one asset, whichever base it is asked for as.
    const std::type_info& type = content.Find("type") ? typeid(DataAsset) : kind.type;
    const auto [entry, isNew] = library.named.try_emplace({name, type}, nullptr);
    if (isNew) {
        try {
            auto asset = Make(content, std::string_view(name).substr(name.rfind('/') + 1), kind);
            entry->second = library.owned.emplace_back(std::move(asset)).get();
        } catch (...) {
            library.named.erase(entry);
            throw;
        }
    }
    if (!entry->second) json.Fail("\"{}\" refers to itself in a loop", name);
    if (!kind.matches(*entry->second)) json.Fail("\"{}\" is no {}", name, TypeName(kind.type));
    return *entry->second;
}

std::unique_ptr<DataAsset> Assets::Make(const Json& json, std::string_view name, const AssetKind& kind) {
    const ClassInfo* named =
        json.Find("type") || !kind.create ? &Slot<Types>().Creatable(json.At("type")) : nullptr;
    std::unique_ptr<Tracked> made = named ? named->create() : kind.create();
    if (!kind.matches(*made)) json.Fail("expected a {}", TypeName(kind.type));

    std::unique_ptr<DataAsset> asset(&dynamic_cast<DataAsset&>(*made.release()));
    asset->name = name;
    (named ? named->compile : kind.compile)(json, Scope())(dynamic_cast<void*>(asset.get()), Links());
    asset->OnLoaded();
    return asset;
}

}  // namespace engine
