/*
 * Stores servants as one entry per template, each with a kind and the positions of its servants,
 * and spawns new ones from the matching templates on load. The kind is not configured separately:
 * both directions read it from the servant component inside the template, so a saved entry finds
 * its template by comparing keys.
 */
#include "gathering/persistence/ServantPersister.h"

#include <algorithm>

#include "agents/servants/ServantBehaviour.h"
#include "engine/core/Faults.h"
#include "engine/core/Random.h"
#include "gathering/persistence/Persistency.h"

namespace gathering {

using agents::ServantBehaviour;

namespace {

// Throws when a template has no servant component, which ends the whole save or load that asked.
const ResourceKey& KindOf(const engine::Asset<engine::Template>& source) {
    const auto* servant = source->Peek<ServantBehaviour>();
    if (!servant) throw engine::Error("the template {} is no servant", source->Name());
    return servant->TargetResourceType();
}

}  // namespace

void ServantPersister::ServantData::Describe(engine::Schema<ServantData>& schema) {
    schema.Required("key", &ServantData::key);
    schema.Required("positions", &ServantData::positions);
}

void ServantPersister::Describe(engine::Schema<ServantPersister>& schema) {
    schema.Field("onSaved", &ServantPersister::onSaved);
    schema.Field("servantTemplates", &ServantPersister::servantTemplates);
}

void ServantPersister::Save(const std::string& key) const {
    const std::vector<ServantBehaviour*> servants = ServantBehaviour::All();
    std::vector<ServantData> saved;
    for (const auto& source : servantTemplates) {
        const ResourceKey& kind = KindOf(source);
        // A kind without living servants still gets an entry, with no positions. The reference
        // stays valid because `saved` grows only on the next round.
        ServantData& entry = saved.emplace_back(ServantData{kind.ToString()});
        for (const ServantBehaviour* servant : servants) {
            if (servant->TargetResourceType() == kind)
                entry.positions.push_back(servant->Object().Position());
        }
    }
    Persistency::Save(key, saved);
    if (onSaved) onSaved->RaiseFrom(Object());
}

// Adds servants and removes none, so a second call would double them. With nothing stored the list
// is empty and nothing is spawned.
void ServantPersister::Load(const std::string& key) const {
    for (const ServantData& entry : Persistency::Load(key, std::vector<ServantData>())) {
        // `KindOf` is the projection: it turns each template into its kind before the comparison.
        const auto source = std::ranges::find(servantTemplates, ResourceKey(entry.key), KindOf);
        if (source == servantTemplates.end()) {
            engine::Faults::Notice(
                fmt::format("the save has servants of the unknown kind \"{}\"", entry.key));
            continue;
        }
        // The facing is not saved, so each servant gets a random one.
        for (const engine::Vec3& position : entry.positions) {
            (*source)->Instantiate(position,
                                   engine::Yaw(static_cast<float>(engine::Random::Shared().Below(180))));
        }
    }
}

}  // namespace gathering
