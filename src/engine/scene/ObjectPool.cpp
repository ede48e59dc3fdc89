/*
 * Reuses copies of templates: despawning switches a copy off and keeps it as a spare, and spawning
 * takes a spare before it makes a new copy.
 */
#include "engine/scene/ObjectPool.h"

#include "engine/data/Schema.h"

namespace engine {

namespace {

using Spares = std::map<const Template*, std::vector<Handle<GameObject>>>;

/// Marks a copy as the pool's.
struct Pooled final : Component {
    const Template* source = nullptr;
    bool spare = false;
};

}  // namespace

void ObjectPool::Describe(Schema<ObjectPool>& schema) {
    schema.Method("Spawn", &ObjectPool::Spawn);
}

GameObject& ObjectPool::Spawn(const Template& source, Vec3 position) {
    auto& spares = Slot<Spares>()[&source];
    // Spares may have been destroyed meanwhile; their handles then read as null and have to go
    // before one is used.
    std::erase(spares, nullptr);
    if (spares.empty()) {
        GameObject& copy = source.Instantiate(position);
        copy.AddComponent<Pooled>().source = &source;
        return copy;
    }
    GameObject& copy = *spares.back();
    spares.pop_back();
    copy.RequireComponent<Pooled>().spare = false;
    copy.SetPosition(position);
    copy.SetActive(true);
    return copy;
}

void ObjectPool::Despawn(GameObject& object) {
    Pooled* pooled = object.GetComponent<Pooled>();
    if (!pooled) return object.Destroy();
    // A second despawn ends here, or the same object would be listed twice and handed out to two
    // users.
    if (std::exchange(pooled->spare, true)) return;
    object.SetActive(false);
    Slot<Spares>()[pooled->source].emplace_back(object);
}

}  // namespace engine
