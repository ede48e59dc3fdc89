/*
 * Collects the persistent parts on an object, gives each a key, and ties its save stream to the
 * store. `Awake` must fill the list before `Start` goes through it. `Start` subscribes the savers
 * first and loads one frame later; until `loaded` is set, save requests are dropped.
 */
#include "gathering/persistence/Persistent.h"

#include "engine/core/Faults.h"
#include "engine/reactive/Timers.h"
#include "framework/state/GameStateObservables.h"
#include "gathering/persistence/Persistency.h"

namespace gathering {

void Persistent::Describe(engine::Schema<Persistent>& schema) {
    schema.Field("onSaved", &Persistent::onSaved);
}

void Persistent::Awake() {
    for (IPersistent* part : Object().GetComponents<IPersistent>()) persistents.emplace_back(part);
}

// The part may be destroyed while its subscription lives on with the owner, hence the check.
void Persistent::PersistentSaver::operator()() const {
    if (!persistent) return;
    persistent->Save(key);
    if (persistent->ShowSaveNotification() && owner->onSaved) owner->onSaved->RaiseFrom(owner->Object());
}

void PersistentWithId::Describe(engine::Schema<PersistentWithId>& schema) {
    schema.Base<Persistent>();
    schema.Required("id", &PersistentWithId::id);
}

std::string PersistentWithId::Key() const {
    return Persistency::LevelPrefix() + id;
}

void PersistentWithId::Start() {
    for (const auto& part : persistents) {
        if (!part) continue;
        // A save before the load would put the default over what is stored.
        part->ObserveSave()
            .SkipUntil(framework::GameStateObservables::Instance().ObserveGameStart())
            .Filter([this] { return loaded; })
            .Subscribe(Lifetime(), PersistentSaver{this, part, KeyOf(*part)});
    }
    engine::NextFrame().Subscribe(Lifetime(), [this] { LoadParts(); });
}

void PersistentWithId::LoadParts() {
    for (const auto& part : persistents) {
        if (!part) continue;
        const std::string key = KeyOf(*part);
        // A part with nothing stored keeps its defaults. The guard lets the later parts load and
        // `loaded` become true even if one part throws.
        if (engine::SaveStore::Has(key)) engine::Guard(this, [&] { part->Load(key); });
    }
    loaded = true;
}

// With id "Well" on the first island the key is "Level1Well", then the part's class name, then its
// suffix.
std::string PersistentWithId::KeyOf(const IPersistent& part) const {
    return Key() + engine::TypeName(typeid(part)) + part.KeySuffix();
}

}  // namespace gathering
