/*
 * Opens kinds and amounts to the schema and checks keys against the loaded list of resources.
 */
#include "gathering/resources/Resource.h"

#include "engine/data/Assets.h"
#include "engine/data/Schema.h"

namespace gathering {

void IResource::Describe(engine::Schema<IResource>& schema) {
    // The plus turns the lambda into a plain function pointer, and the kind goes out as text.
    schema.Method(
        "KindOf", +[](const IResource& resource) { return resource.Key().ToString(); });
    schema.Method("SetAmount", &IResource::SetAmount);
    schema.Method("CurrentAmount", &IResource::CurrentAmount);
    schema.Method("ObserveAmount", &IResource::ObserveAmount);
}

void Resource::Describe(engine::Schema<Resource>& schema) {
    schema.Base<IResource>();
}

bool Resource::IsKind(std::string_view key) {
    const engine::Json* kinds = engine::Assets::Find("resources");
    // An empty key, an absent list or one that is not an object all give false. The order matters,
    // as `kinds` may be null.
    return !key.empty() && kinds && kinds->IsObject() && kinds->Find(key);
}

std::string Resource::ToString() const {
    return fmt::format("{} (Resource), key: {}", Name(), key.ToString());
}

ResourceNotFound::ResourceNotFound(const IResource& resource)
    : Error("Resource does not owned by player - {}", resource.Key().ToString()) {}

}  // namespace gathering
