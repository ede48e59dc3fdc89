/*
 * Keeps a table from identifier to live object, so that a second object with the same identifier
 * removes itself on waking.
 */
#include "framework/state/Singletons.h"

#include "engine/core/Log.h"
#include "engine/data/Schema.h"

namespace framework {

namespace {

struct Holders {
    std::map<std::string, engine::Handle<engine::GameObject>> byIdentifier;
};

}  // namespace

void SingletonSceneObject::Describe(engine::Schema<SingletonSceneObject>& schema) {
    schema.Field("identifier", &SingletonSceneObject::identifier);
}

void SingletonSceneObject::Cancel() const {
    engine::Slot<Holders>().byIdentifier.erase(identifier);
}

void SingletonSceneObject::Prepare() {
    // Runs before Awake uses the identifier as its key.
    if (identifier.empty()) identifier = Object().Name();
}

void SingletonSceneObject::Awake() {
    const auto [entry, isNew] = engine::Slot<Holders>().byIdentifier.try_emplace(identifier, Object());
    if (isNew) return;
    // An entry can outlast its object. Only a live holder makes the newcomer go; a dead one is
    // replaced below.
    if (entry->second) return Object().DestroyNow();
    engine::Log::Info("[SingletonSceneObject - {}] Found an instance that's missing. Update with the new one",
                      identifier);
    entry->second = Object();
}

}  // namespace framework
